// The print preview: one tall picture per item, its pages stacked, drawn
// with the same forms, counts and frame as the printer and the PDF.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui_support/scripted_platform.h"
#include "print_fixture.h"
#include "printing/gui/preview_target.h"
#include "printing/gui/print_list_run.h"
#include "printing/print_request.h"
#include "rules/start_order.h"

// Requests are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kavalto::test {
namespace {

// Class slots used by the fixture and tests below.
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;
constexpr int kTeamSmall = 24;
// True when any byte in rows top to bottom−1 and columns left to right−1 is not 0xFF; a right of
// −1 means the full width. Each pixel takes three bytes, hence the 3 × column offsets.
bool HasInk(const Surface& s, int top, int bottom, int left = 0, int right = -1) {
    if (right < 0) right = s.width;
    for (int y = top; y < bottom; ++y) {
        const uint8_t* row = s.Row(y);
        if (std::any_of(row + 3 * left, row + 3 * right, [](uint8_t b) { return b != 0xFF; })) return true;
    }
    return false;
}

// Counts pixels whose colour satisfies the predicate, over the whole surface.
int CountPixels(const Surface& s, bool (*wanted)(Colour)) {
    int n = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) n += wanted(PixelAt(s, x, y)) ? 1 : 0;
    }
    return n;
}

// Three dogs in Hopp Small 1 (the second in season), two of them and 90
// more in Agility Small 1, all run; a team of the first three; a judge.
class PreviewTest : public ::testing::Test {
protected:
    MeetState meet;
    PrintEngine engine;
    ScriptedPlatform platform;
    PrintRequest request;
    PrintPreview preview;
    // Same area in both fits; the page keeps 3 : 4 (930 × 4 / 3 = 1240, 510 × 4 / 3 = 680).
    const PreviewArea wide{1000, 700, true};     // pages 930 × 1240
    const PreviewArea high{1000, 700, false};    // pages 510 × 680

    void SetUp() override {
        MakePrintMeet(meet);
        meet.notifier = &platform;
        CopyText(meet.classes[kHoppSmall1].judge, "Dommer A");
        for (int i = 0; i < 3; ++i) {
            // No equipages exist before these, so the three get indices 0 to 2, the indices the
            // Enter and SetRun calls below use.
            AddEquipage(meet, "Hund" + std::to_string(i));
            Enter(meet, i, kHoppSmall1, 0, 10 + i);
            SetRun(meet, i, kHoppSmall1, 0, 3000 + i);
        }
        // Equipage 1 is in season; the marking test toggles this flag.
        meet.equipages[1].sex = 0;
        meet.equipages[1].inSeason = 1;
        for (int i : {0, 2}) {
            Enter(meet, i, kAgilitySmall1, 0, 20 + i);
            SetRun(meet, i, kAgilitySmall1, 0, 3100 + i);
        }
        for (int i = 0; i < 90; ++i) {
            const int e = AddEquipage(meet, "Bamse" + std::to_string(i));
            Enter(meet, e, kAgilitySmall1, 0, 100 + i);
            SetRun(meet, e, kAgilitySmall1, 0, 3200 + i);
        }
        AddTeam(meet, "Laget", kTeamSmall, 0, 1, 2);
        // Team start number 50, so it is shown on the start lists and cards.
        meet.teams[0].startNo = 50;
        for (int i = 0; i < 3; ++i) SetRun(meet, i, kTeamSmall, 0, 3300 + i);
        // The start order and judge lists are prepared so the start list and judge list requests
        // have items to show.
        OrderAllClasses(meet);
        CollectJudges(meet);
    }

    // The request is kept in the fixture so tests can read its items, counts and current index
    // after the call.
    bool Open(PrintRequest r, const PreviewArea& area) {
        request = std::move(r);
        return OpenPrintRequest(meet, engine, platform, request, area, preview);
    }
};

TEST_F(PreviewTest, EveryFormKindPreviewsTheCountedPagesEachDrawn) {
    const PrintRequest requests[] = {
        {.kind = kPrintEquipageEntryForm},
        {.kind = kPrintTeamEntryForms, .team = -1},
        {.kind = kPrintTeamEntryForms, .team = 0},
        {.kind = kPrintStatistics},
        {.kind = kPrintStartCards, .all = true},
        {.kind = kPrintStartCards, .team = 0},
        {.kind = kPrintScribeForms, .all = true},
        {.kind = kPrintStartLists, .all = true},
        {.kind = kPrintResults, .all = true},
        {.kind = kPrintCombined, .all = true},
        {.kind = kPrintJudgeLists, .judge = 0},
        {.kind = kPrintJudgeSheets, .all = true},
    };
    int longest = 0;
    for (const PreviewArea& area : {wide, high}) {
        for (const PrintRequest& r : requests) {
            const std::string what = "kind " + std::to_string(r.kind) + (area.fitToWidth ? " wide" : " high");
            ASSERT_TRUE(Open(r, area)) << what;
            std::vector<int> counted;
            // The counts made when the request was opened, taken before any item is shown.
            for (const PrintItem& item : request.items) counted.push_back(item.pageCount);
            for (int i = 0; i < request.count(); ++i) {
                // Open shows item 0; each later item is shown on its own.
                if (i > 0) ShowPreviewItem(meet, engine, request, i, area, preview);
                EXPECT_EQ(request.current, i);
                const std::string at = what + ", item " + std::to_string(i);
                ASSERT_EQ(preview.pageCount, counted[i]) << at;
                ASSERT_EQ(preview.pagesShown, counted[i]) << at;
                EXPECT_EQ(preview.picture.width, preview.page.width) << at;
                // The picture is one page tall for each counted page, stacked.
                ASSERT_EQ(preview.picture.height, preview.page.height * counted[i]) << at;
                for (int p = 0; p < counted[i]; ++p) {
                    // Checked page by page, so a page whose stripe is blank is caught.
                    EXPECT_TRUE(HasInk(preview.picture, p * preview.page.height, (p + 1) * preview.page.height))
                        << at << ", page " << p + 1 << " is blank";
                }
                longest = std::max(longest, counted[i]);
            }
        }
    }
    // At least one item, such as the 92-row Agility results, spans more than one page.
    EXPECT_GE(longest, 2);
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(PreviewTest, FitToWidthAndFitToHeightGiveThreeByFourPages) {
    struct Case {
        PreviewArea area;
        int width, height;
    };
    const Case cases[] = {
        {{1000, 700, true}, 930, 1240},
        {{1000, 700, false}, 510, 680},
        {{1765, 940, true}, 1695, 2260},
        {{1765, 940, false}, 690, 920},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open({.kind = kPrintStatistics}, c.area));
        EXPECT_EQ(preview.page.width, c.width) << c.area.width << (c.area.fitToWidth ? " wide" : " high");
        EXPECT_EQ(preview.page.height, c.height);
        EXPECT_EQ(preview.picture.width, c.width);
        EXPECT_EQ(preview.picture.height, c.height);
        // The frame's rules end 5 pixels inside the page on both sides.
        EXPECT_FALSE(HasInk(preview.picture, 0, c.height, 0, 5));
        EXPECT_FALSE(HasInk(preview.picture, 0, c.height, c.width - 4, c.width));
        // Column 5 is where the frame begins.
        EXPECT_TRUE(HasInk(preview.picture, 0, c.height, 5, 6));
    }
}

// A page is the first page moved down by its page height: the header,
// rule and title lie at the same place on both.
TEST_F(PreviewTest, LaterPagesAreShiftedDownByThePageHeight) {
    ASSERT_TRUE(Open({.kind = kPrintResults, .classSlot = kAgilitySmall1}, wide));
    ASSERT_GE(preview.pageCount, 2);
    const int h = preview.page.height;
    // The header is compared over its top 100 rows on both pages.
    const int titleBottom = 100;  // first line 10, two steps of L4, L2 and L7 with v = 6 end at 112
    // The rule below the header at 10 + 2 × L4, the right way up.
    for (int x = 5; x < 925; ++x) ASSERT_EQ(PixelAt(preview.picture, x, 58), (Colour{0, 0, 0})) << x;
    // Rows 61 to 65 below the rule are white, so the rule is at 58 and the header reads downwards.
    EXPECT_FALSE(HasInk(preview.picture, 61, 66));
    for (int y = 0; y < titleBottom; ++y) {
        for (int x = 0; x < preview.picture.width; ++x) {
            // Page two's band at h + y must match page one pixel for pixel.
            ASSERT_EQ(PixelAt(preview.picture, x, y), PixelAt(preview.picture, x, h + y)) << x << ", " << y;
        }
    }
    // Page two has rows of its own below the title.
    EXPECT_TRUE(HasInk(preview.picture, h + titleBottom, 2 * h));
}

TEST_F(PreviewTest, TheSponsorBannerFitsBetweenTheRulesAndUnderItsLimit) {
    struct Case {
        const char* what;
        int bannerWidth, bannerHeight;
        int width, height;
    };
    // Page 930 × 1240: the rules run from 5 to 925, the limit is 18 × 6.
    const Case cases[] = {
        {"wide", 2000, 100, 920, 46},
        {"tall", 200, 400, 54, 108},
        {"small", 460, 27, 920, 54},
    };
    const Colour green{30, 160, 60};
    for (const Case& c : cases) {
        meet.info.hasSponsor = 1;
        meet.info.sponsorWantsBanner = 1;
        meet.banner = MakeBanner(c.bannerWidth, c.bannerHeight);
        for (int y = 0; y < c.bannerHeight; ++y) {
            uint8_t* row = meet.banner->pixels.data() + y * meet.banner->stride();
            for (int x = 0; x < c.bannerWidth; ++x) {
                // Bytes are stored blue, green, red in each three-byte pixel.
                row[3 * x] = green.blue;
                row[3 * x + 1] = green.green;
                row[3 * x + 2] = green.red;
            }
        }
        Surface picture;
        // Only the scaled banner size is read here; the picture stays empty.
        const PreviewTarget target(meet, {930, 1240}, picture);
        EXPECT_EQ(target.Banner().width, c.width) << c.what;
        EXPECT_EQ(target.Banner().height, c.height) << c.what;

        ASSERT_TRUE(Open({.kind = kPrintStatistics}, wide)) << c.what;
        // Centred, its top on the line below the header (10 + L4).
        const int top = 34;
        // Centred on 930 / 2 = 465.
        const int left = 465 - c.width / 2;
        EXPECT_EQ(PixelAt(preview.picture, left + 1, top + 1), green) << c.what;
        EXPECT_EQ(PixelAt(preview.picture, left + c.width - 2, top + c.height - 2), green) << c.what;
        // Just outside the left and right edges and below the bottom edge the pixels are not
        // green.
        EXPECT_NE(PixelAt(preview.picture, left - 2, top + c.height / 2), green) << c.what;
        EXPECT_NE(PixelAt(preview.picture, left + c.width + 1, top + c.height / 2), green) << c.what;
        EXPECT_NE(PixelAt(preview.picture, 465, top + c.height + 1), green) << c.what;
    }

    // A text sponsor is drawn in pure blue.
    meet.info.sponsorWantsBanner = 0;
    CopyText(meet.info.sponsorText, "Hundefor AS");
    ASSERT_TRUE(Open({.kind = kPrintStatistics}, wide));
    EXPECT_GT(CountPixels(preview.picture, [](Colour c) { return c == Colour{0, 0, 255}; }), 0);
}

TEST_F(PreviewTest, ABitchInSeasonIsMarkedOnTheStartList) {
    // A range of pinks, so anti-aliased edges still count.
    const auto pink = [](Colour c) { return c.red > 200 && c.green < 160 && c.blue > 120 && c.blue < 230; };
    for (const bool inSeason : {true, false}) {
        meet.equipages[1].inSeason = inSeason ? 1 : 0;
        ASSERT_TRUE(Open({.kind = kPrintStartLists, .classSlot = kHoppSmall1}, wide));
        // The pink mark appears only when equipage 1 is in season.
        EXPECT_EQ(CountPixels(preview.picture, pink) > 0, inSeason) << inSeason;
    }
}

TEST_F(PreviewTest, NoItemsNothingShownAndEscStopsTheCounting) {
    // Team 5 does not exist: no items, so the preview opens nothing.
    EXPECT_FALSE(Open({.kind = kPrintTeamEntryForms, .team = 5}, wide));
    EXPECT_TRUE(preview.picture.empty());

    // Escape reported on the first check stops the page counting, and nothing is shown.
    platform.escapeAfterCalls = 1;
    EXPECT_FALSE(Open({.kind = kPrintResults, .all = true}, wide));
    EXPECT_TRUE(preview.picture.empty());

    // −1 turns the scripted Escape off again.
    platform.escapeAfterCalls = -1;
    ASSERT_TRUE(Open({.kind = kPrintResults, .all = true}, wide));
    // An index one past the last item clears the picture.
    ShowPreviewItem(meet, engine, request, request.count(), wide, preview);
    EXPECT_TRUE(preview.picture.empty());
    ShowPreviewItem(meet, engine, request, 1, wide, preview);
    EXPECT_FALSE(preview.picture.empty());
    // Releasing clears the picture and the shown-page count.
    ReleasePreview(preview);
    EXPECT_TRUE(preview.picture.empty());
    EXPECT_EQ(preview.pagesShown, 0);
}

// The printer and the PDF count the items for their own pages; an item
// shown again in the preview has its preview pages, and another fit its own.
TEST_F(PreviewTest, AnItemShownAgainHasThePagesOfThePreviewPage) {
    ASSERT_TRUE(Open({.kind = kPrintResults, .all = true}, high));
    ShowPreviewItem(meet, engine, request, 1, high, preview);
    const int previewPages = preview.pageCount;
    ASSERT_GE(previewPages, 2);
    // Overwrites every count as a different target's pass would.
    for (PrintItem& item : request.items) item.pageCount = 7;  // as another target counted them

    ShowPreviewItem(meet, engine, request, 0, high, preview);
    ShowPreviewItem(meet, engine, request, 1, high, preview);
    // Shown again, the item keeps the page count of the preview page rather than the overwritten
    // 7.
    EXPECT_EQ(preview.pageCount, previewPages);
    EXPECT_EQ(preview.picture.height, previewPages * preview.page.height);

    // Fitted to the width the item is counted for that page.
    Surface none;
    PrintRequest counted = request;
    // A page fitted to width counted on a target with an empty surface gives the expected count
    // for that fit.
    PreviewTarget target(meet, PreviewPageSize(true, wide.width, wide.height), none);
    ASSERT_TRUE(CountPages(meet, engine, target, counted.items));
    ShowPreviewItem(meet, engine, request, 1, wide, preview);
    // After switching to the wide fit the item has the count for that page.
    EXPECT_EQ(preview.pageCount, counted.items[1].pageCount);
    EXPECT_EQ(preview.picture.height, counted.items[1].pageCount * preview.page.height);
}

TEST(PreviewPages, ALongItemIsShownAsFarAsThePictureMayGrow) {
    for (const PreviewPage page : {PreviewPage{930, 1240}, PreviewPage{1695, 2260}, PreviewPage{510, 680}}) {
        // An item counted at zero pages still shows one page.
        EXPECT_EQ(PreviewPagesShown(page, 0), 1);
        EXPECT_EQ(PreviewPagesShown(page, 3), 3);
        // The most pages shown for an item counted at the largest page count.
        const int most = PreviewPagesShown(page, kMaxCountedPages);
        EXPECT_GT(most, 20);
        // The stacked picture stays within the largest side and the largest byte size.
        EXPECT_LE(int64_t{most} * page.height, kLargestSurfaceSide);
        EXPECT_LE(int64_t{most} * page.height * SurfaceStride(page.width), kLargestPreviewBytes);
        // One page more would pass one of the limits.
        EXPECT_TRUE(int64_t{most + 1} * page.height > kLargestSurfaceSide ||
                    int64_t{most + 1} * page.height * SurfaceStride(page.width) > kLargestPreviewBytes);
    }
}

}  // namespace
}  // namespace kavalto::test
