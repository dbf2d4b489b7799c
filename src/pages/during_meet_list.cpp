// Page 5: the status line, the column headings and the class's results in
// the list panel, with the current starter's row selected.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "app/live_results.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "pages/during_meet.h"
#include "rules/class_counts.h"
#include "rules/result_list.h"
#include "rules/result_texts.h"
#include "rules/scoring.h"
#include "ui/list_panel.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto::during_meet {
namespace {

constexpr Colour kOrange{255, 128, 0};

// Status texts (lists) and heading words (labels).
constexpr TextId kNoClassesText = 580;       // "Ingen registrerte klasser"
constexpr TextId kNoStartersText = 523;      // "Ingen deltakere i klassen"
constexpr TextId kCourseDataFirst = 576;     // "Banelengde og Standard Tid må registreres først!"
constexpr TextId kClassDoneText = 524;       // "Klassen er ferdig registrert"
constexpr TextId kEquipagesWord = 516;       // "Ekvipasjer"
constexpr TextId kTeamsWord = 387;           // "Lag"
constexpr TextId kStartNoHeading = 333;      // "St.Nr."
constexpr TextId kNameHeading = 346;         // "Navn"
constexpr TextId kHandlerHeading = 323;      // "Fører"
constexpr TextId kTeamHeading = 349;         // "Lag"
constexpr TextId kClubHeading = 321;         // "Klubb"
constexpr TextId kTimeHeading = 350;         // "Tid"
constexpr TextId kTimeFaultsHeading = 357;   // "Tidsfeil"
constexpr TextId kFaultsHeading = 351;       // "Feil"
constexpr TextId kRefusalsHeading = 352;     // "Vegr."
constexpr TextId kTotalHeading = 358;        // "Tot Feil"

constexpr int32_t kMemberIndent = 20;

std::string Label(MeetState& meet, TextId id) { return LookupLabelText(meet, id); }
std::string ListWord(MeetState& meet, TextId id) { return LookupListText(meet, id); }

// Ten cells in the level classes of a club meet (the award), else nine.
int32_t CellCount(const MeetState& meet, int32_t slot) { return IsClubMeet(meet) && LevelOfClass(slot) >= 0 ? 10 : 9; }

// The cells at the grid's columns as the window now lays it out.
void PlaceCells(ListPanel& panel, const GridMetrics& grid) {
    const float c = grid.columnWidth;
    const int32_t t = static_cast<int32_t>(c / 3);
    const auto x = [&grid](int k) { return grid.columnX[static_cast<size_t>(k)]; };
    const auto w = [c](float columns, int32_t extra) { return static_cast<int32_t>(columns * c) + extra; };
    const struct {
        int32_t x;
        int32_t width;
    } cells[10] = {
        {x(1), w(2, 0)},          {x(3), w(3, 0)},          {x(7), w(12, 0)},        {x(20), w(12, 0)},
        {x(33), w(3, t / 2)},     {x(36) + 2 * t, w(3, t / 2)}, {x(40), w(2, 0)},    {x(42), w(2, 0)},
        {x(44), w(3, t / 2)},     {x(46) + t, w(5, t / 2)},
    };
    for (size_t k = 0; k < 10; ++k) {
        panel.cells[k].x = cells[k].x;
        panel.cells[k].width = cells[k].width;
        panel.cells[k].rightAligned = 0;
    }
}

// The shared results list as the page shows it: the current class, not
// combined, in the current run.
void EnsureList(MeetState& meet) {
    const ResultList& list = meet.resultList;
    if (list.classSlot != meet.currentClass || list.combined || list.run != meet.info.currentRun) {
        BuildResultList(meet, meet.currentClass, false);
    }
}

void CopyCell(ListCell& cell, const char* text) {
    std::snprintf(cell.text, sizeof cell.text, "%s", text);
}

// A note of the page about the starter now shown, or about none.
bool NoteShown(const State& state, const MeetState& meet) {
    if (state.note.empty()) return false;
    return state.noteEquipage < 0 ||
           (state.noteEquipage == meet.currentEquipage && state.noteClass == meet.currentClass);
}

std::string StatusText(PageContext& page, State& state, int32_t starters, bool& warning, bool& note) {
    MeetState& meet = page.app.meet;
    warning = false;
    note = false;
    // What a file operation just did comes first, while it is shown.
    if (!page.ui.notice.empty()) return page.ui.notice;
    if (state.noClasses) return ListWord(meet, kNoClassesText);
    if (starters == 0) return NoteShown(state, meet) ? (note = true, state.note) : ListWord(meet, kNoStartersText);
    if (!state.inputsEnabled) {
        warning = true;
        return ListWord(meet, kCourseDataFirst);
    }
    if (NoteShown(state, meet)) {
        note = true;
        warning = state.noteWarns;
        return state.note;
    }
    // Typing here would replace a result: said before a key is pressed.
    if (std::string had = ResultNote(page); !had.empty()) {
        note = true;
        return had;
    }
    if (NextWithoutResult(meet, -1) < 0) return ListWord(meet, kClassDoneText);
    char text[240];
    const std::string equipages = ListWord(meet, kEquipagesWord);
    if (IsTeamClass(meet.currentClass)) {
        const std::string teams = ListWord(meet, kTeamsWord);
        std::snprintf(text, sizeof text, "%d %s, %d %s", CountTeamEntrants(meet, meet.currentClass), teams.c_str(),
                      starters, equipages.c_str());
    } else {
        std::snprintf(text, sizeof text, "%d %s", starters, equipages.c_str());
    }
    return text;
}

void DrawHeadings(PageContext& page) {
    MeetState& meet = page.app.meet;
    const GridMetrics& g = page.ui.grid;
    const int32_t t = static_cast<int32_t>(g.columnWidth / 3);
    const int32_t y = g.rowY[22];
    const auto x = [&g](int k) { return g.columnX[static_cast<size_t>(k)]; };
    const bool team = IsTeamClass(meet.currentClass);
    const std::string name = team ? Label(meet, kTeamHeading) + " / " + Label(meet, kNameHeading) : Label(meet, kNameHeading);
    const std::string handler =
        team ? Label(meet, kClubHeading) + " / " + Label(meet, kHandlerHeading) : Label(meet, kHandlerHeading);
    const struct {
        int32_t x;
        std::string text;
    } headings[] = {
        {x(3), Label(meet, kStartNoHeading)},      {x(7), name},
        {x(20), handler},                          {x(33), Label(meet, kTimeHeading)},
        {x(36) + t, Label(meet, kTimeFaultsHeading)}, {x(40) - t, Label(meet, kFaultsHeading)},
        {x(42) - t, Label(meet, kRefusalsHeading)}, {x(44) - t, Label(meet, kTotalHeading)},
    };
    const Colour colour = page.ui.skin.colours.highText;
    for (const auto& h : headings) DrawText(page.ui.screen, colour, true, g.normalFontSize, h.x, y, h.text);
}

// A new current starter out of sight brings its row into the middle of the
// list; otherwise the list stays where the operator scrolled it.
void FollowStarter(ListPanel& panel, State& state, const MeetState& meet) {
    if (meet.currentEquipage == state.followed) return;
    state.followed = meet.currentEquipage;
    const std::vector<ResultRow>& rows = meet.resultList.rows;
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const ResultRow& r) { return r.equipage == meet.currentEquipage; });
    if (found == rows.end() || panel.visibleRows <= 0) return;
    const int32_t row = static_cast<int32_t>(found - rows.begin());
    if (row >= panel.firstRow && row < panel.firstRow + panel.visibleRows) return;
    panel.thumbPos = ThumbPosForRow(panel, std::max(row - panel.visibleRows / 2, 0), true);
    NormaliseListPanel(panel);
}

Rect StatusLineArea(const GridMetrics& g) {
    const int32_t x = g.columnX[20];
    return Rect{x, g.rowY[1], g.clientWidth - x, TextHeight(true, g.normalFontSize + 4) + 4};
}

void DrawStatusLine(PageContext& page, State& state, int32_t starters) {
    const GridMetrics& g = page.ui.grid;
    bool warning = false;
    bool note = false;
    std::string status = StatusText(page, state, starters, warning, note);
    // The page's notes are UTF-8; the table's texts are drawn as they are.
    state.statusShown = note ? status : Cp1252ToUtf8(status);
    if (note) status = Utf8ToCp1252(status);
    // The live results' address (or why they stopped) after the page's own words.
    const std::string live = LiveResultsStatus();
    if (!live.empty()) {
        status += "     " + Utf8ToCp1252(live);
        state.statusShown += "     " + live;
    }
    const Colour colour = warning ? kOrange : page.ui.skin.colours.obsText;
    // A note keeps the normal size, so a long one stays on the line.
    const int32_t size = g.normalFontSize + (warning && !note ? 4 : 0);
    DrawText(page.ui.screen, colour, true, size, g.columnX[20], g.rowY[1], status);
}

// The class's results into the list panel (drawn, and shown at once unless
// the whole window is being composed); the big screen follows the class it
// shows.
void DrawResults(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    ListPanel& panel = page.panel;
    BuildResultList(meet, meet.currentClass, false);
    panel.shown = true;
    if (panel.rows != meet.resultList.allCount) {
        panel.rows = meet.resultList.allCount;
        ResetListPanel(panel, page.ui);
    }
    PlaceCells(panel, page.ui.grid);
    FollowStarter(panel, state, meet);
    panel.selectedRow = -1;
    DrawListPanel(panel, page.ui);
    if (state.bigScreenClass == meet.currentClass) page.host.RepaintBigScreen();
}

}  // namespace

void SetUpListPanel(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    ListPanel& panel = page.panel;
    state.followed = -1;
    panel.id = kListPanelId;
    panel.reportHover = false;
    panel.grey = false;
    panel.cellOffset = 0;
    if (Starters(meet) == 0) {
        panel.shown = false;
        panel.topRow = 23;
        panel.cellCount = 9;
        panel.rows = 0;
        ResetListPanel(panel, page.ui);
        return;
    }
    BuildResultList(meet, meet.currentClass, false);
    panel.topRow = 24;
    panel.cellCount = CellCount(meet, meet.currentClass);
    panel.rows = meet.resultList.allCount;
    panel.shown = true;
    PlaceCells(panel, page.ui.grid);
    ResetListPanel(panel, page.ui);
}

void FillRow(PageContext& page, State&, int32_t row) {
    MeetState& meet = page.app.meet;
    ListPanel& panel = page.panel;
    EnsureList(meet);
    const FormattedRow formatted = FormatResultRow(meet, row);
    const ResultRowTexts& t = formatted.texts;
    const char* texts[10] = {t.place, t.startNo, t.name, t.name2, t.time, t.timeFaults, t.faults, t.refusals, t.result, t.award};
    for (size_t k = 0; k < 10; ++k) CopyCell(panel.cells[k], texts[k]);
    panel.cellOffset = 0;
    const bool current = formatted.equipage >= 0 && formatted.equipage == meet.currentEquipage;
    if (IsTeamClass(meet.currentClass)) {
        if (formatted.equipage < 0) {
            panel.bold = true;
        } else {
            panel.smaller = true;
            panel.cellOffset = kMemberIndent;
        }
    }
    if (current) panel.selectedRow = row;
}

void RowChosen(PageContext& page, State& state, int32_t row) {
    if (state.noClasses) return;
    CommitOpenEditor(page);
    MeetState& meet = page.app.meet;
    EnsureList(meet);
    const ResultList& list = meet.resultList;
    if (row < 0 || row >= static_cast<int32_t>(list.rows.size())) return;
    // A team's own row names no starter.
    const int32_t equipage = list.rows[static_cast<size_t>(row)].equipage;
    if (equipage < 0) return;
    const int32_t position = PositionOf(meet, equipage);
    if (position < 0) return;
    state.currentPosition = position;
    ShowStarter(page, state, true);
}

void PaintPage(PageContext& page, State& state) {
    const int32_t starters = state.noClasses ? 0 : Starters(page.app.meet);
    DrawStatusLine(page, state, starters);
    if (starters == 0) {
        page.panel.shown = false;
        return;
    }
    DrawHeadings(page);
    DrawResults(page, state);
}

void RefreshResults(PageContext& page, State& state) {
    const int32_t starters = state.noClasses ? 0 : Starters(page.app.meet);
    // Typing into "Tid" now would replace a result: framed.
    SetWarned(page.widgets, page.ui, kTime, starters > 0 && !ResultNote(page).empty());
    // An open drop-down lies over the list: the whole window then.
    if (page.ui.painting || starters == 0 || !page.panel.shown || DropDownOpen(page.widgets)) {
        return RequestRepaint(page.ui);
    }
    const Rect area = StatusLineArea(page.ui.grid);
    RestoreBackground(page.ui, area);
    DrawStatusLine(page, state, starters);
    Present(page.ui, area);
    DrawResults(page, state);
}

void RefreshStatusLine(PageContext& page, State& state) {
    const int32_t starters = state.noClasses ? 0 : Starters(page.app.meet);
    if (page.ui.painting || DropDownOpen(page.widgets)) return RequestRepaint(page.ui);
    const Rect area = StatusLineArea(page.ui.grid);
    RestoreBackground(page.ui, area);
    DrawStatusLine(page, state, starters);
    Present(page.ui, area);
}

}  // namespace kavalto::during_meet
