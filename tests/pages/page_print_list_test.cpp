// The print list page with real mouse and key events: every kind of request
// opened from a calling page, leafing, copies, the fit buttons and their
// preference, Page Up / Page Down, the scroll bar and wheel, the closed page
// tabs, the return to the calling page, and "Alle til PDF" held against
// kavalto-cli pdf.
#include <gtest/gtest.h>

#include <QWheelEvent>
#include <filesystem>
#include <string>

#include "app/cp1252.h"
#include "app/preferences.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "print_request_page.h"
#include "printing/gui/preview_target.h"
#include "printing/gui/print_list_run.h"
#include "printing/print_run.h"
#include "rules/start_order.h"
#include "support/cli_runner.h"
#include "support/pdf_reader.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;
constexpr int kTeamSmall = 24;

constexpr int32_t kPrintThis = 4084;
constexpr int32_t kPrintAll = 4085;
constexpr int32_t kCopies = 4088;
constexpr int32_t kPdfThis = 4089;
constexpr int32_t kPdfAll = 4090;
constexpr int32_t kFirst = 4091;
constexpr int32_t kPrevious = 4092;
constexpr int32_t kNext = 4093;
constexpr int32_t kLast = 4094;
constexpr int32_t kFitWidth = 4096;
constexpr int32_t kFitHeight = 4097;
constexpr int32_t kExit = 4067;
constexpr int32_t kResultsButton = 4060;     // every class's results list: three items
constexpr int32_t kPageTabs[] = {4011, 4012, 4013, 4015, 4006, 4007};

// A club meet of one run: Hopp Small 1 with three dogs judged by "Dommer A",
// Agility Small 1 with 92 (two preview pages and more), and a team of three.
void MakePrintListMeet(MeetState& meet) {
    meet.info.meetForm = 1;
    meet.info.singleRun = 1;
    meet.info.currentRun = 0;
    CopyText(meet.info.meetId, "4711");
    CopyText(meet.info.meetName, Utf8ToCp1252("Vårstevnet på Øya"));
    CopyText(meet.info.organiser, Utf8ToCp1252("Bærum Hundeklubb"));
    CopyText(meet.info.meetDate, "1. mai 2026");
    CopyText(meet.classes[kHoppSmall1].judge, "Dommer A");
    for (int i = 0; i < 3; ++i) {
        test::AddEquipage(meet, "Hund" + std::to_string(i));
        test::Enter(meet, i, kHoppSmall1, 0, 10 + i);
        test::SetRun(meet, i, kHoppSmall1, 0, 3000 + i);
    }
    for (int i : {0, 2}) {
        test::Enter(meet, i, kAgilitySmall1, 0, 20 + i);
        test::SetRun(meet, i, kAgilitySmall1, 0, 3100 + i);
    }
    for (int i = 0; i < 90; ++i) {
        const int e = test::AddEquipage(meet, "Bamse" + std::to_string(i));
        test::Enter(meet, e, kAgilitySmall1, 0, 100 + i);
        test::SetRun(meet, e, kAgilitySmall1, 0, 3200 + i);
    }
    test::AddTeam(meet, "Laget", kTeamSmall, 0, 1, 2);
    meet.teams[0].startNo = 50;
    for (int i = 0; i < 3; ++i) test::SetRun(meet, i, kTeamSmall, 0, 3300 + i);
    OrderAllClasses(meet);
    CollectJudges(meet);
}

class PrintListPage : public test::PageHarness {
protected:
    fs::path out;

    void SetUp() override {
        PageHarness::SetUp();
        const PageFunctions caller = test::PrintRequestPage();
        OpenProgram(kPageDuringMeet, &caller);
        MakePrintListMeet(meet());
        ShowPage(kPageDuringMeet);
        out = root / "utskrifter";
        fs::create_directories(out);
    }

    const PrintRequest& Request() const { return app->printRequest; }
    ListPanel& Panel() const { return view()->listPanel(); }
    bool Enabled(int32_t id) const {
        const int32_t index = FindButton(bar(), id);
        return index >= 0 && bar().buttons[static_cast<size_t>(index)].enabled != 0;
    }
    std::string Progress() { return Cp1252ToUtf8(LookupButtonText(meet(), 705)); }
    std::string Copies() { return GetText(widgets(), kCopies); }

    // The request as the test sets it, opened from the calling page.
    void Open(PrintRequest request) {
        app->printRequest = std::move(request);
        ClickButton(test::kShowTestRequest);
    }
    PreviewPage PageNow() const { return PreviewPageSize(app->prefs.printPreviewAsWidth != 0, Area().width, Area().height); }
    PreviewArea Area() const { return PreviewAreaOf(ui().grid, app->prefs.printPreviewAsWidth != 0); }

    // The pages of every item of the request as a fresh counting pass gives them.
    std::vector<int> Counted(PrintRequest request) {
        BuildPrintItems(meet(), request);
        Surface none;
        PreviewTarget target(meet(), PageNow(), none);
        PrintEngine engine;
        EXPECT_TRUE(CountPages(meet(), engine, target, request.items));
        std::vector<int> pages;
        for (const PrintItem& item : request.items) pages.push_back(item.pageCount);
        return pages;
    }

    void Wheel(int delta) {
        const QPoint p(kPictureLeft + 100, Panel().y + 100);
        QWheelEvent event(p, view()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
        Settle();
    }
    int32_t Bottom() const { return Panel().rows - Panel().visibleRows; }
};

// Each kind of request opens the list on its first item; leafing to the
// end shows every item with exactly the pages the counting pass gave it,
// drawn on the screen, and "Avslutt" returns to the calling page.
TEST_F(PrintListPage, EveryKindOfRequestShowsEachItemWithItsCountedPages) {
    for (const test::PrintButton& button : test::kPrintButtons) {
        SCOPED_TRACE("kind " + std::to_string(button.request.kind));
        ClickButton(button.id);
        ASSERT_EQ(view()->page(), kPagePrintList);
        const std::vector<int> counted = Counted(button.request);
        ASSERT_EQ(Request().count(), static_cast<int32_t>(counted.size()));
        const PreviewPage page = PageNow();
        for (int32_t i = 0; i < Request().count(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            if (i > 0) ClickButton(kNext);
            ASSERT_EQ(Request().current, i);
            EXPECT_EQ(Progress(), "Utskrift: " + std::to_string(i + 1) + " av " + std::to_string(counted.size()));
            ASSERT_TRUE(Panel().shown && Panel().pictureMode && Panel().picture != nullptr);
            const Surface& picture = *Panel().picture;
            EXPECT_EQ(picture.width, page.width);
            ASSERT_EQ(picture.height, page.height * counted[static_cast<size_t>(i)]);
            EXPECT_EQ(Panel().rows, picture.height);
            // The picture's top left is on the screen at the panel's place.
            for (const int32_t y : {10, 40, page.height / 2}) {
                for (const int32_t x : {10, page.width / 3, page.width - 20}) {
                    ASSERT_EQ(PixelAt(Screen(), kPictureLeft + x, Panel().y + y), PixelAt(picture, x, y)) << x << "," << y;
                }
            }
        }
        EXPECT_FALSE(Enabled(kNext));
        ClickButton(kExit);
        ASSERT_EQ(view()->page(), kPageDuringMeet);
    }
}

TEST_F(PrintListPage, ARequestWithoutItemsLeavesTheCallingPageAsItWas) {
    Open({.kind = kPrintResults, .classSlot = 5});  // Hopp Medium 2 does not take part
    EXPECT_EQ(view()->page(), kPageDuringMeet);
    EXPECT_EQ(Request().count(), 0);
    EXPECT_FALSE(Panel().shown);
    for (const int32_t tab : kPageTabs) EXPECT_TRUE(Enabled(tab)) << tab;
}

TEST_F(PrintListPage, LeafingGoesToTheFirstPreviousNextAndLastItem) {
    ClickButton(kResultsButton);
    ASSERT_EQ(Request().count(), 3);
    const struct {
        int32_t button;
        int32_t current;
    } steps[] = {{kNext, 1}, {kNext, 2}, {kPrevious, 1}, {kFirst, 0}, {kLast, 2}, {kPrevious, 1}};
    for (const auto& step : steps) {
        ClickButton(step.button);
        EXPECT_EQ(Request().current, step.current) << step.button;
        EXPECT_EQ(Progress(), "Utskrift: " + std::to_string(step.current + 1) + " av 3");
        EXPECT_EQ(Enabled(kFirst), step.current > 0);
        EXPECT_EQ(Enabled(kPrevious), step.current > 0);
        EXPECT_EQ(Enabled(kNext), step.current < 2);
        EXPECT_EQ(Enabled(kLast), step.current < 2);
    }
    EXPECT_TRUE(Enabled(kPrintAll));
    EXPECT_TRUE(Enabled(kPdfAll));
}

TEST_F(PrintListPage, OneItemLeavesNothingToLeafToAndNothingForAll) {
    Open({.kind = kPrintResults, .classSlot = kHoppSmall1});
    ASSERT_EQ(view()->page(), kPagePrintList);
    EXPECT_EQ(Progress(), "Utskrift: 1 av 1");
    for (const int32_t id : {kFirst, kPrevious, kNext, kLast, kPrintAll, kPdfAll}) EXPECT_FALSE(Enabled(id)) << id;
    for (const int32_t id : {kPrintThis, kPdfThis, kExit}) EXPECT_TRUE(Enabled(id)) << id;
    // A disabled button does nothing.
    ClickButton(kNext);
    EXPECT_EQ(Request().current, 0);
}

// The page tabs are closed while the list is shown; "Avslutt" opens them
// again, goes back to the page that asked and gives the picture back.
TEST_F(PrintListPage, ThePageTabsAreClosedWhileShownAndAvsluttReturns) {
    ClickButton(kResultsButton);
    for (const int32_t tab : kPageTabs) EXPECT_FALSE(Enabled(tab)) << tab;
    ClickButton(4011);
    EXPECT_EQ(view()->page(), kPagePrintList);
    const Surface* picture = Panel().picture;
    ASSERT_TRUE(picture != nullptr && !picture->empty());

    ClickButton(kExit);
    EXPECT_EQ(view()->page(), kPageDuringMeet);
    for (const int32_t tab : kPageTabs) EXPECT_TRUE(Enabled(tab)) << tab;
    EXPECT_TRUE(picture->empty());
    EXPECT_EQ(picture->pixels.capacity(), 0u);
    EXPECT_FALSE(Panel().shown);
    EXPECT_FALSE(Panel().pictureMode);

    // Opened from another page, it returns there.
    const PageFunctions caller = test::PrintRequestPage();
    view()->SetPageFunctions(kPageTeams, caller);
    ShowPage(kPageTeams);
    ClickButton(kResultsButton);
    ClickButton(kExit);
    EXPECT_EQ(view()->page(), kPageTeams);
}

// The copies field stands right of its caption in the left panel from the
// first picture of the page on.
TEST_F(PrintListPage, TheCopiesFieldIsDrawnBesideItsCaption) {
    ClickButton(kResultsButton);
    const Rect caption = ButtonRect(bar(), ui(), FindButton(bar(), kCopies));
    const Rect field = FieldRect(widgets(), ui(), *FindTextField(widgets(), kCopies));
    EXPECT_GT(field.x, caption.x + caption.width);
    EXPECT_LT(field.x + field.width, ui().grid.panelWidth);
    EXPECT_LT(std::abs(field.y - caption.y), caption.height);
    // Its frame is on the screen there, not where an unplaced caption would put it.
    int drawn = 0;
    for (int32_t x = field.x; x < field.x + field.width; ++x) {
        drawn += PixelAt(Screen(), x, field.y + field.height / 2) != PixelAt(ui().background, x, field.y + field.height / 2);
    }
    EXPECT_GT(drawn, field.width / 2);
    const int32_t topY = 2;
    for (int32_t x = field.x; x < field.x + field.width; ++x) {
        ASSERT_EQ(PixelAt(Screen(), x, topY), PixelAt(ui().background, x, topY)) << x;
    }
}

// "Ant. Kopier" holds 1 to 99; other input shows 1 again. Every visit starts at 1.
TEST_F(PrintListPage, CopiesAreOneToNinetyNineAndOneOnEveryVisit) {
    ClickButton(kResultsButton);
    EXPECT_EQ(Copies(), "1");
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"7", "7"}, {"99", "99"}, {"0", "1"}, {"100", "1"}, {"abc", "1"}, {"", "1"}, {"1", "1"}};
    for (const auto& c : cases) {
        EnterText(kCopies, c.typed);
        EXPECT_EQ(Copies(), c.shown) << '"' << c.typed << '"';
    }
    EnterText(kCopies, "12");
    ClickButton(kExit);
    ClickButton(kResultsButton);
    EXPECT_EQ(Copies(), "1");
}

// Without a default printer both print buttons tell so and print nothing;
// a refused copies count is put back to 1 by the print button too.
TEST_F(PrintListPage, WithoutAPrinterTheOperatorIsToldAndNothingIsPrinted) {
    ClickButton(kResultsButton);
    ClickItem(kCopies);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText("250");
    ClickButton(kPrintThis);
    EXPECT_EQ(Copies(), "1");
    ClickButton(kPrintAll);
    EXPECT_EQ(platform.warnings, (std::vector<std::string>{"No Printer Device", "No Printer Device"}));
    EXPECT_EQ(view()->page(), kPagePrintList);
    EXPECT_EQ(Request().current, 0);
}

// The two fit buttons: the page size follows the button, the preference
// follows it and outlives the program.
TEST_F(PrintListPage, TheFitButtonsSetTheirPreferenceAndRedrawTheItem) {
    ClickButton(kResultsButton);
    ClickButton(kNext);
    EXPECT_TRUE(IsPressed(bar(), kFitWidth));
    const PreviewArea area = PreviewAreaOf(ui().grid, true);
    const struct {
        int32_t button;
        int32_t preference;
    } cases[] = {{kFitHeight, 0}, {kFitWidth, 1}, {kFitHeight, 0}};
    for (const auto& c : cases) {
        ClickButton(c.button);
        EXPECT_EQ(app->prefs.printPreviewAsWidth, c.preference);
        EXPECT_TRUE(IsPressed(bar(), c.button));
        const PreviewPage page = PreviewPageSize(c.preference != 0, area.width, area.height);
        EXPECT_EQ(Panel().picture->width, page.width);
        EXPECT_EQ(Panel().picture->height % page.height, 0);
        EXPECT_EQ(Request().current, 1) << "the item shown stays";
    }
    // The next visit starts with the stored fit.
    ClickButton(kExit);
    ClickButton(kResultsButton);
    EXPECT_TRUE(IsPressed(bar(), kFitHeight));
    EXPECT_FALSE(IsPressed(bar(), kFitWidth));

    ClickButton(kExit);
    CloseAndExit();
    EXPECT_EQ(Stored()->value("bPrintPreviewAsWidth").toInt(), 0);
}

// Fitted to the height, Page Up and Page Down leaf and scroll only at the
// first and the last item.
TEST_F(PrintListPage, PageKeysLeafWhenFittedToTheHeight) {
    app->prefs.printPreviewAsWidth = 0;
    ClickButton(kResultsButton);
    const struct {
        Qt::Key key;
        int32_t current;
    } steps[] = {{Qt::Key_PageUp, 0},   {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2},
                 {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 0}, {Qt::Key_PageUp, 0}};
    for (const auto& step : steps) {
        PressKey(step.key);
        EXPECT_EQ(Request().current, step.current);
        EXPECT_EQ(Panel().firstRow, 0) << "a page of its own fits the view";
    }
    // One item of several pages: the keys scroll it, stopping at its ends.
    ClickButton(kExit);
    Open({.kind = kPrintResults, .classSlot = kAgilitySmall1});
    ASSERT_GE(Panel().rows, 2 * PageNow().height);
    ASSERT_TRUE(Panel().scrollable);
    for (int i = 0; i < 5; ++i) PressKey(Qt::Key_PageDown);
    EXPECT_EQ(Panel().firstRow, Bottom());
    for (int i = 0; i < 5; ++i) PressKey(Qt::Key_PageUp);
    EXPECT_EQ(Panel().firstRow, 0);
    PressKey(Qt::Key_PageDown);
    EXPECT_GE(Panel().firstRow, std::min(Panel().visibleRows, Bottom()));
    EXPECT_EQ(Request().current, 0);
}

// Fitted to the width, Page Up and Page Down scroll by a view's height, the
// arrows by 20 pixels, and neither goes past the picture.
TEST_F(PrintListPage, PageKeysAndArrowsScrollWhenFittedToTheWidth) {
    Open({.kind = kPrintResults, .all = true});
    ClickButton(kNext);  // Agility Small 1, two pages
    ASSERT_TRUE(Panel().scrollable);
    const int32_t view = Panel().visibleRows;
    ASSERT_GT(Bottom(), 2 * view) << "room for two full steps";
    // One thumb pixel may stand for more than one pixel row.
    const int32_t slack = static_cast<int32_t>(1.0f / Panel().pixelsPerRow) + 1;

    PressKey(Qt::Key_PageDown);
    EXPECT_EQ(Request().current, 1);
    EXPECT_GE(Panel().firstRow, view);
    EXPECT_LE(Panel().firstRow, view + slack);
    PressKey(Qt::Key_PageUp);
    EXPECT_EQ(Panel().firstRow, 0);
    PressKey(Qt::Key_Down);
    EXPECT_GE(Panel().firstRow, 20);
    EXPECT_LE(Panel().firstRow, 20 + slack);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Panel().firstRow, 0);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Panel().firstRow, 0);
    for (int i = 0; i < 10; ++i) PressKey(Qt::Key_PageDown);
    EXPECT_EQ(Panel().firstRow, Bottom());
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Panel().firstRow, Bottom());
    EXPECT_EQ(Request().current, 1);
    // The screen shows the picture from the row scrolled to.
    const Surface& picture = *Panel().picture;
    for (const int32_t y : {0, 50, 300}) {
        for (int32_t x = 0; x < picture.width; x += 7) {
            ASSERT_EQ(PixelAt(Screen(), kPictureLeft + x, Panel().y + y), PixelAt(picture, x, Bottom() + y)) << x;
        }
    }
}

TEST_F(PrintListPage, TheWheelAndTheScrollBarMoveThePicture) {
    Open({.kind = kPrintResults, .classSlot = kAgilitySmall1});
    ASSERT_TRUE(Panel().scrollable);
    // 20 pixel rows a notch, as near as the thumb's pixels allow.
    const int32_t slack = static_cast<int32_t>(1.0f / Panel().pixelsPerRow) + 1;
    const struct {
        int delta;
        int32_t row;
    } notches[] = {{-120, 20}, {-240, 60}, {120, 40}, {100 * 120, 0}};
    for (const auto& n : notches) {
        Wheel(n.delta);
        EXPECT_GE(Panel().firstRow, n.row) << n.delta;
        EXPECT_LE(Panel().firstRow, n.row + slack) << n.delta;
    }
    Wheel(-1000 * 120);
    EXPECT_EQ(Panel().firstRow, Bottom());
    Wheel(1000 * 120);
    EXPECT_EQ(Panel().firstRow, 0);

    // The arrows of the scroll bar.
    const int32_t x = Panel().scrollBarX + 11;
    ClickAt({x, Panel().y + Panel().height - 9});
    const int32_t afterDown = Panel().firstRow;
    EXPECT_GT(afterDown, 0);
    ClickAt({x, Panel().y + 10});
    EXPECT_LT(Panel().firstRow, afterDown);
}

// "Alle til PDF" writes what kavalto-cli pdf writes for the same request;
// "Denne til PDF" only the item shown; the name gets its ".pdf".
TEST_F(PrintListPage, AlleTilPdfWritesWhatTheCommandLineWrites) {
    const fs::path meetFile = out / "stevne.ags";
    ASSERT_TRUE(SaveMeetFile(meet(), meetFile.string()));
    const fs::path expected = out / "cli.pdf";
    const test::CliRun cli = test::RunCli({"pdf", meetFile.string(), "--form", "results", "--all", expected.string()});
    ASSERT_EQ(cli.status, 0) << cli.err;

    ClickButton(kResultsButton);
    platform.dialogAnswers.push_back((out / "alle").string());
    ClickButton(kPdfAll);
    ASSERT_TRUE(fs::exists(out / "alle.pdf"));
    EXPECT_EQ(test::PdfPageCount(out / "alle.pdf"), test::PdfPageCount(expected));
    EXPECT_EQ(test::PdfText(out / "alle.pdf"), test::PdfText(expected));
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].kind, FileKind::kPdf);
    EXPECT_EQ(app->prefs.outputPath, (out / "alle.pdf").string());

    ClickButton(kNext);
    platform.dialogAnswers.push_back((out / "denne.pdf").string());
    ClickButton(kPdfThis);
    const fs::path oneClass = out / "cli-klasse.pdf";
    ASSERT_EQ(test::RunCli({"pdf", meetFile.string(), "--form", "results", "--class", "12", oneClass.string()}).status, 0);
    EXPECT_EQ(test::PdfPageCount(out / "denne.pdf"), test::PdfPageCount(oneClass));
    EXPECT_EQ(test::PdfText(out / "denne.pdf"), test::PdfText(oneClass));

    // Cancelled: nothing is written.
    ClickButton(kPdfAll);
    EXPECT_EQ(platform.dialogs.size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator{}), 5);
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(view()->page(), kPagePrintList);
}

// Writing all items shows how far it has come over the preview while it
// runs (the window repaints at each look for Esc), and nothing after.
TEST_F(PrintListPage, WritingAllItemsShowsItsProgressOverThePreview) {
    ClickButton(kResultsButton);
    const QPoint box(kPictureLeft + 25, ui().grid.bodyTop + 35);
    const auto shown = [&] { return PixelAt(Screen(), box.x(), box.y()) == ui().skin.colours.work; };
    ASSERT_FALSE(shown());
    std::vector<bool> during;
    platform.whileBusy = [&] {
        QCoreApplication::processEvents();
        during.push_back(shown());
    };
    platform.dialogAnswers.push_back((out / "alle.pdf").string());
    ClickButton(kPdfAll);
    platform.whileBusy = nullptr;
    ASSERT_TRUE(fs::exists(out / "alle.pdf"));
    // The counting pass comes first, the writing of items 2 and 3 after.
    ASSERT_GE(during.size(), 2u);
    EXPECT_TRUE(during.back());
    Settle();
    EXPECT_FALSE(shown());
}

// Esc between two items stops the writing: the file is not made, the page stays.
TEST_F(PrintListPage, EscStopsWritingAllItems) {
    ClickButton(kResultsButton);
    platform.dialogAnswers.push_back((out / "alle.pdf").string());
    platform.escapeAfterCalls = platform.escapeCalls + 1;
    ClickButton(kPdfAll);
    EXPECT_FALSE(fs::exists(out / "alle.pdf"));
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(view()->page(), kPagePrintList);
    EXPECT_EQ(Progress(), "Utskrift: 1 av 3");
}

}  // namespace
}  // namespace kavalto
