// Page 12: what "Oppdater VHX Påmeldinger" will do, before it is done.
// Page 1 reads the file into a copy of the meet and opens this page on it:
// the counts at the top, one row per change below, and what the update
// leaves alone by design (a known dog the file describes otherwise, entries
// the file no longer holds) for the operator to see to by hand. "Bruk
// oppdateringen" puts the copy in the meet's place; "Avbryt" (or Esc) drops
// it. Either way the page goes back to page 1.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "exchange/entries_review.h"
#include "exchange/file_confirmations.h"
#include "meet/class_catalogue.h"
#include "meet/journal.h"
#include "meet/replace_meet.h"
#include "meet/text_field.h"
#include "pages/list_page_kit.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "ui/list_panel.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

enum : int32_t {
    kApply = 4190,   // "Bruk oppdateringen"
    kCancel = 4066,  // "Avbryt"
    kPanelId = 12,
};

constexpr ButtonTemplate kButtons[] = {
    SideButton(kApply, kPictureImport, kStyleSideTwoLines),
    Separator(0, 2),
    SideButton(kCancel, kPictureExit),
};

constexpr PanelColumn kColumns[] = {{1, 9}, {10, 5}, {15, 12}, {27, 10}, {37, 4}, {41, 5}, {46, 5}};
constexpr const char* kHeadings[] = {"Endring", "Nr.", "Klasse", "Hund / Lag", "Felt", "I stevnet", "I filen"};
constexpr int32_t kTitleRow = 1;
constexpr int32_t kCountsRow = 4;
constexpr int32_t kHeadingRow = 8;
constexpr int32_t kPanelRow = 10;

struct State {};

const EntriesReview* Review(const PageContext& page) { return page.app.pageLinks.entriesReview.get(); }

std::string ClassNames(const MeetState& meet, const std::vector<int32_t>& slots) {
    std::string names;
    for (const int32_t slot : slots) {
        if (!IsClassSlot(slot)) continue;
        if (!names.empty()) names += ", ";
        names += FieldText(meet.classLongName[slot]);
    }
    return names;
}

// The record field and its value in the operator's words (code page 1252).
std::string FieldWord(const std::string& field) {
    static const struct {
        const char* field;
        const char* word;
    } kWords[] = {{"dogName", "Navn"},          {"handlerName", "Fører"},      {"size", "Størrelse"},
                  {"agilityLevel", "Nivå agility"}, {"hoppLevel", "Nivå hopp"}, {"club", "Klubb"}};
    for (const auto& w : kWords) {
        if (field == w.field) return Utf8ToCp1252(w.word);
    }
    return field;
}

std::string ValueText(const std::string& field, const std::string& value) {
    static const char* const kSizes[] = {"Small", "Medium", "Large"};
    if (field == "size" && value.size() == 1 && value[0] >= '0' && value[0] <= '2') return kSizes[value[0] - '0'];
    if ((field == "agilityLevel" || field == "hoppLevel") && value.size() == 1 && value[0] >= '0' && value[0] <= '2') {
        return std::string(1, static_cast<char>(value[0] + 1));
    }
    return value;
}

// "8 nye hunder, 5 nye påmeldinger, 1 nytt lag, 0 poster hoppet over" and
// what the update leaves alone.
std::vector<std::string> CountLines(const EntriesReview& review) {
    const auto count = [&review](EntriesChange kind) {
        return std::count_if(review.rows.begin(), review.rows.end(),
                             [kind](const EntriesReviewRow& row) { return row.kind == kind; });
    };
    return {EntriesUpdateCountsText(review),
            std::to_string(count(EntriesChange::kChanged)) + " endringer i filen som ikke blir oppdatert, " +
                std::to_string(count(EntriesChange::kNotInFile)) + " påmeldinger i stevnet som ikke er i filen"};
}

void FillRow(PageContext& page, int32_t index) {
    BeginRow(page, kColumns);
    const EntriesReview* review = Review(page);
    if (review == nullptr || index < 0 || index >= static_cast<int32_t>(review->rows.size())) return;
    const EntriesReviewRow& row = review->rows[static_cast<size_t>(index)];
    SetCellText(page, 0, Utf8ToCp1252(EntriesChangeText(row.kind)));
    SetCellText(page, 1, row.number);
    SetCellText(page, 2, ClassNames(page.app.meet, row.classes));
    SetCellText(page, 3, row.name);
    if (row.kind != EntriesChange::kChanged) return;
    SetCellText(page, 4, FieldWord(row.field));
    SetCellText(page, 5, ValueText(row.field, row.meetValue));
    SetCellText(page, 6, ValueText(row.field, row.fileValue));
}

void Leave(PageContext& page) { page.host.SwitchPage(kPageMeet); }

// The meet the update gives, byte for byte, in the meet's place.
void Apply(PageContext& page) {
    PageLinks& links = page.app.pageLinks;
    const std::shared_ptr<EntriesReview> review = links.entriesReview;
    const std::string path = links.entriesReviewPath;
    if (review == nullptr) return Leave(page);
    const std::string summary = EntriesUpdatedText(*review, path);
    ReplaceMeet(page.app.meet, std::move(review->updated));
    links.entriesReview.reset();
    // Saved as page 1 shows it (its run type applied), as after any import.
    Leave(page);
    Autosave(page);
    ConfirmImport(page, journal_source::kEntriesUpdate, summary);
}

void ScrollBy(PageContext& page, int32_t rows) {
    ListPanel& panel = page.panel;
    const int32_t target = std::clamp(panel.firstRow + rows, 0, std::max(panel.rows - 1, 0));
    panel.thumbPos = ThumbPosForRow(panel, target, true);
    NormaliseListPanel(panel);
    DrawListPanel(panel, page.ui);
}

void Activate(PageContext& page, State&, bool on) {
    if (!on) {
        // Whatever was not applied is dropped: the meet stays as it was.
        page.app.pageLinks.entriesReview.reset();
        EnableNavigationTabs(page, true);
        page.panel.shown = false;
        return;
    }
    LoadPage(page, kButtons, {});
    // The page's title stands where a notice would; what was said before
    // belongs to the page left.
    ClearNotice(page.ui);
    const EntriesReview* review = Review(page);
    ShowListPanel(page, kPanelId, kPanelRow, review == nullptr ? 0 : static_cast<int32_t>(review->rows.size()),
                  kColumns);
    EnableNavigationTabs(page, false);
    RequestRepaint(page.ui);
}

void Handle(PageContext& page, State&, const PageEvent& event) {
    switch (event.type) {
    case kEventFillRow:
        return FillRow(page, event.id);
    case kEventButton:
        if (event.id == kApply) return Apply(page);
        if (event.id == kCancel) return Leave(page);
        return;
    default:
        return;
    }
}

void Key(PageContext& page, State&, PageKey key) {
    const int32_t pageRows = std::max(page.panel.visibleRows - 1, 1);
    switch (key) {
    case PageKey::kEscape: return Leave(page);
    case PageKey::kUp: return ScrollBy(page, -1);
    case PageKey::kDown: return ScrollBy(page, 1);
    case PageKey::kPageUp: return ScrollBy(page, -pageRows);
    case PageKey::kPageDown: return ScrollBy(page, pageRows);
    case PageKey::kHome: return ScrollBy(page, -page.panel.rows);
    case PageKey::kEnd: return ScrollBy(page, page.panel.rows);
    default: return;
    }
}

void Paint(PageContext& page, State&) {
    const EntriesReview* review = Review(page);
    const std::string file = std::filesystem::path(page.app.pageLinks.entriesReviewPath).filename().string();
    DrawPageTitle(page, kTitleRow, Utf8ToCp1252("Oppdatering fra " + file));
    if (review != nullptr) {
        int32_t row = kCountsRow;
        for (const std::string& line : CountLines(*review)) {
            DrawPageHeading(page, row, page.ui.grid.normalFontSize, false, Utf8ToCp1252(line));
            row += 2;
        }
    }
    for (size_t c = 0; c < std::size(kColumns); ++c) {
        DrawColumnHeading(page, GridX(page, kColumns[c].column), GridWidth(page, kColumns[c].width), kHeadingRow,
                          Utf8ToCp1252(kHeadings[c]));
    }
    DrawListPanel(page.panel, page.ui);
}

}  // namespace

PageFunctions EntriesReviewPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint, .key = Key}, {.listPanel = true});
}

}  // namespace kavalto
