// The start list (or the next starters) and the results of the shown class.
// Results that do not fit below the next starters are shown a page at a
// time: placed rows first, then the eliminated and the absent, the page
// turning with the window's timer.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/text_tables.h"
#include "bigscreen/big_screen_columns.h"
#include "bigscreen/big_screen_frame.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "rules/class_counts.h"
#include "rules/result_texts.h"
#include "rules/scoring.h"
#include "ui/text_drawing.h"

namespace kavalto {
namespace {

constexpr TextId kTextStartList = 536;       // "Start Liste"
constexpr TextId kTextNextStarters = 537;    // "Neste Startende"
constexpr TextId kTextResults = 4060;        // "Resultater", the caption of the results button
constexpr TextId kTextPage = 502;            // "Side"
constexpr TextId kTextTime = 350;            // "Tid"
constexpr TextId kTextFaults = 351;          // "Feil"
constexpr TextId kTextRefusals = 352;        // "Vegr."
constexpr TextId kTextTimeFaults = 357;      // "Tidsfeil"
constexpr TextId kTextTotalFaults = 358;     // "Tot Feil"
constexpr TextId kTextCombined = 265;        // "Sammenlagt"
constexpr TextId kTextFirstRun = 266;        // "1. Løp"
constexpr TextId kTextSecondRun = 267;       // "2. Løp"
constexpr TextId kTextAgility = 380;         // "Agility"
constexpr TextId kTextHopp = 381;            // "Hopp"

// The next-starters list stops after this many rows; starters marked absent or already run in the
// current run are skipped and not counted.
constexpr int32_t kNextStartersShown = 3;
constexpr int32_t kHeadingSize = 16;

// Label texts and list texts come from separate lookups; for example, the run titles go through
// Label, while Hopp and Agility go through ListWord.
std::string Label(MeetState& meet, TextId id) { return LookupLabelText(meet, id); }
std::string ListWord(MeetState& meet, TextId id) { return LookupListText(meet, id); }

// The name of the first team (table order) that has the equipage as a
// member; empty when it is in none.
std::string_view TeamNameOf(const MeetState& meet, int32_t equipage) {
    // Every team's member list is scanned in table order and the scan stops at the first match, so
    // an equipage listed in two teams shows under the first.
    for (const TeamRecord& team : meet.teams) {
        for (int32_t member : team.members) {
            if (member == equipage) return FieldText(team.teamName);
        }
    }
    return {};
}

// The answer is used as both the font size and the row's advance. The next-starters list draws its
// first three rows at 18, 17 and 16, and the full list uses 16 throughout.
int32_t NextRowHeight(StartListMode mode, int32_t shown) {
    if (mode == StartListMode::kFull) return 16;
    return shown == 0 ? 18 : shown == 1 ? 17 : 16;
}

// ---------------------------------------------------------------- results rows

// Columns of a results row: the place, the name, the second name (the
// handler over the club, or a team's club), then the values.
enum : size_t { kPlaceColumn, kNameColumn, kSecondColumn, kFirstValue };
// Nine cells: place, name, second name and up to six values; the combined layout fills all six
// value cells, a single run five.
constexpr size_t kMostColumns = kFirstValue + 6;

// One results row turned into its display texts before any measuring, so column widths and page
// breaks come from the very texts that get drawn.
struct ShownRow {
    std::array<std::string, kMostColumns> cells;
    std::string club;            // individual rows: under the handler
    bool bold = true;
    bool teamRow = false;        // a team's own row
    bool inTeam = false;         // a row of a team class that belongs to a team
};

// A value column: where the grid puts it, its title and where the title
// stands from it, and the group title that starts over it.
struct ValueColumn {
    // gridColumn indexes the frame's grid and valueOffset moves the column right of that point.
    // titleOffset and groupOffset are taken from the placed column's x, and a negative offset
    // reaches left. An empty group means there is no group title.
    int32_t gridColumn;
    int32_t valueOffset;
    std::string title;
    int32_t titleOffset;
    std::string group;
    int32_t groupOffset;
};

// A single run has five columns at grid 13 to 17, filled by PutRunColumns in the same order.
// Combined mode has three time/faults pairs at grid 13–14, 16–17 and 19–20: the combined total,
// then the two runs. The runs are titled first/second run in a team class and Hopp/Agility
// otherwise.
std::vector<ValueColumn> ValueColumns(BigScreenFrame& f) {
    MeetState& meet = f.meet;
    const std::string time = Label(meet, kTextTime);
    const std::string faults = Label(meet, kTextFaults);
    if (!f.combined) {
        return {{13, 0, time, 0, {}, 0},
                {14, 15, Label(meet, kTextTimeFaults), -5, {}, 0},
                {15, 30, faults, -5, {}, 0},
                {16, 26, Label(meet, kTextRefusals), -6, {}, 0},
                {17, 26, Label(meet, kTextTotalFaults), -6, {}, 0}};
    }
    const bool team = IsTeamClass(f.state.shownClass);
    return {{13, 0, time, 0, Label(meet, kTextCombined), 0},
            {14, 0, faults, 0, {}, 0},
            {16, 0, time, 0, team ? Label(meet, kTextFirstRun) : ListWord(meet, kTextHopp), 30},
            {17, 0, faults, 0, {}, 0},
            {19, 0, time, 0, team ? Label(meet, kTextSecondRun) : ListWord(meet, kTextAgility), 30},
            {20, 0, faults, 0, {}, 0}};
}

// This cell order must match the single-run titles of ValueColumns: time, time faults, faults,
// refusals, and the result under total faults.
void PutRunColumns(ShownRow& row, const ResultRowTexts& t) {
    row.cells[kFirstValue] = FieldText(t.time);
    row.cells[kFirstValue + 1] = FieldText(t.timeFaults);
    row.cells[kFirstValue + 2] = FieldText(t.faults);
    row.cells[kFirstValue + 3] = FieldText(t.refusals);
    row.cells[kFirstValue + 4] = FieldText(t.result);
}

// Fills one combined time/faults pair; first is the pair's time cell.
void PutTimeAndResult(ShownRow& row, size_t first, std::string_view time, std::string_view result) {
    row.cells[first] = time;
    row.cells[first + 1] = result;
}

// In combined mode the formatted row gives the combined total, and each run's pair is formatted
// again. The Hopp class is the shown slot when it is one, otherwise its twin, and the other class
// is that Hopp class's twin. The club line is filled only for a valid equipage index.
ShownRow IndividualRow(BigScreenFrame& f, const FormattedRow& formatted) {
    MeetState& meet = f.meet;
    const ResultRowTexts& t = formatted.texts;
    ShownRow row;
    row.cells[kPlaceColumn] = FieldText(t.place);
    row.cells[kNameColumn] = FieldText(t.name);
    row.cells[kSecondColumn] = FieldText(t.name2);
    if (IsEquipageIndex(meet, formatted.equipage)) {
        row.club = FieldText(meet.equipages[static_cast<size_t>(formatted.equipage)].club);
    }
    if (!f.combined) {
        PutRunColumns(row, t);
        return row;
    }
    PutTimeAndResult(row, kFirstValue, FieldText(t.time), FieldText(t.result));
    const int slot = f.state.shownClass;
    const int hopp = IsHoppClass(slot) ? slot : TwinOfClass(slot);
    const int agility = TwinOfClass(hopp);
    const int run = meet.info.currentRun;
    const ResultRowTexts h = FormatRunTexts(meet, hopp, -1, formatted.equipage, run);
    PutTimeAndResult(row, kFirstValue + 2, FieldText(h.time), FieldText(h.result));
    const ResultRowTexts a = FormatRunTexts(meet, agility, -1, formatted.equipage, run);
    PutTimeAndResult(row, kFirstValue + 4, FieldText(a.time), FieldText(a.result));
    return row;
}

// A negative equipage marks the team's own row, which alone is bold and shows the place; a team
// index of 0 or more marks a row belonging to a team. In combined mode both runs, 0 and 1, are
// formatted from the shown class itself.
ShownRow TeamRow(BigScreenFrame& f, const FormattedRow& formatted) {
    MeetState& meet = f.meet;
    const ResultRowTexts& t = formatted.texts;
    ShownRow row;
    row.teamRow = formatted.equipage < 0;
    row.inTeam = formatted.team >= 0;
    row.bold = row.teamRow;
    if (row.teamRow) row.cells[kPlaceColumn] = FieldText(t.place);
    row.cells[kNameColumn] = FieldText(t.name);
    row.cells[kSecondColumn] = FieldText(t.name2);
    if (!f.combined) {
        PutRunColumns(row, t);
        return row;
    }
    const int slot = f.state.shownClass;
    const ResultRowTexts first = FormatRunTexts(meet, slot, formatted.team, formatted.equipage, 0);
    const ResultRowTexts second = FormatRunTexts(meet, slot, formatted.team, formatted.equipage, 1);
    PutTimeAndResult(row, kFirstValue + 2, FieldText(first.time), FieldText(first.result));
    PutTimeAndResult(row, kFirstValue + 4, FieldText(second.time), FieldText(second.result));
    // A member out of either run has no total of its own.
    const bool out = !row.teamRow && (first.eliminated || first.notPresent || second.eliminated || second.notPresent);
    PutTimeAndResult(row, kFirstValue, out ? "-" : FieldText(t.time), out ? "-" : FieldText(t.result));
    return row;
}

// ---------------------------------------------------------------- columns

struct ResultColumns {
    SectionFonts fonts;
    std::vector<ColumnNeed> needs;
    std::vector<int32_t> x;      // one per column, then the right end
};

std::vector<ColumnNeed> MeasureColumns(BigScreenFrame& f, const std::vector<ShownRow>& rows,
                                       const std::vector<ValueColumn>& values, const SectionFonts& fonts,
                                       bool team) {
    // Names and second names are not measured: both take a fixed clip of six grid units, 240
    // pixels at a 1000-pixel width. A team class starts the place at 10 and the names at 30, with
    // the second name at grid 6 instead of 7.
    const int32_t clip = 6 * f.unit;
    std::vector<ColumnNeed> needs(kFirstValue + values.size());
    needs[kPlaceColumn].wantX = team ? 10 : 30;
    // Set in the order wantX, cellWidth, clipped.
    needs[kNameColumn] = {team ? 30 : f.x[1], clip, true};
    needs[kSecondColumn] = {team ? f.x[6] : f.x[7], clip, true};
    for (size_t v = 0; v < values.size(); ++v) {
        ColumnNeed& need = needs[kFirstValue + v];
        need.wantX = f.x[values[v].gridColumn] + values[v].valueOffset;
        need.titleOffset = values[v].titleOffset;
        need.titleWidth = TextWidth(true, fonts.title, values[v].title);
        if (!values[v].group.empty()) {
            need.groupOffset = values[v].groupOffset;
            need.groupWidth = TextWidth(true, fonts.title, values[v].group);
        }
    }
    // Value cells are measured in each row's own weight, since team member rows are not bold. The
    // place is always bold at the place font. Titles were measured bold at the title font above.
    for (const ShownRow& row : rows) {
        needs[kPlaceColumn].cellWidth =
            std::max(needs[kPlaceColumn].cellWidth, TextWidth(true, fonts.place, row.cells[kPlaceColumn]));
        for (size_t c = kFirstValue; c < needs.size(); ++c) {
            needs[c].cellWidth = std::max(needs[c].cellWidth, TextWidth(row.bold, fonts.row, row.cells[c]));
        }
    }
    return needs;
}

// The largest fonts at which the row fits the screen; at the smallest the
// name columns give up room and the values close up behind them.
ResultColumns PlanResultColumns(BigScreenFrame& f, const std::vector<ShownRow>& rows, bool team) {
    const std::vector<ValueColumn> values = ValueColumns(f);
    const int32_t right = f.width - 30;
    ResultColumns plan;
    // All fonts shrink a step at a time until the right end lies within 30 pixels of the edge or
    // the row font reaches 8; from the default 14 that takes at most six steps.
    for (;;) {
        plan.needs = MeasureColumns(f, rows, values, plan.fonts, team);
        plan.x = PlaceColumns(plan.needs);
        if (plan.x.back() <= right || plan.fonts.row <= kSmallestRowFont) break;
        plan.fonts = SmallerFonts(plan.fonts);
    }
    // Then come up to four squeezes. Each name column gives up half the overshoot, rounded up, but
    // keeps at least 18 pixels; a 41-pixel overshoot takes 21 from each. Every column from the
    // second name on drops its wanted x and follows straight after the one before. After four
    // tries the plan is used as it stands.
    for (int tries = 0; tries < 4 && plan.x.back() > right; ++tries) {
        const int32_t over = plan.x.back() - right;
        for (size_t c : {kNameColumn, kSecondColumn}) {
            plan.needs[c].cellWidth = std::max(kClipSlack + 8, plan.needs[c].cellWidth - (over + 1) / 2);
        }
        for (size_t c = kSecondColumn; c < plan.needs.size(); ++c) plan.needs[c].wantX = 0;
        plan.x = PlaceColumns(plan.needs);
    }
    return plan;
}

// ---------------------------------------------------------------- pages

// The first row of each page. A team's rows stay together on one page
// unless the team alone is longer than a page. `top` is the line of a
// page's first row; no row's texts reach below `bottom`.
std::vector<size_t> PageStarts(const std::vector<ShownRow>& rows, bool team, int32_t top, int32_t bottom) {
    // Row 0 always starts the first page, so even an empty list makes one page.
    std::vector<size_t> starts{0};
    // How far a row's drawing reaches below its line: 18 for team rows, and 27 for individual
    // rows, whose separating line is drawn at line + 26.
    const int32_t depth = team ? 18 : 27;
    // A team's row has a separating line above it, but not at a page's top.
    auto lineOf = [&](size_t k, int32_t at) { return at + (team && rows[k].teamRow && starts.back() != k ? 14 : 0); };
    // These advances and the 14-pixel team gap must equal what DrawResultsSection adds per row, or
    // a page would end where the drawn rows no longer fit.
    auto advance = [&](size_t k) { return team ? (rows[k].inTeam ? 21 : 16) : 35; };
    int32_t y = top;
    // A team row and the member rows after it form one group. A group not at a page's top is first
    // laid out whole, and the page breaks before it when its last row would reach past bottom.
    // Then each row is placed, with a further break only inside a group taller than a page.
    for (size_t r = 0; r < rows.size();) {
        size_t end = r + 1;
        if (team && rows[r].teamRow) {
            while (end < rows.size() && !rows[end].teamRow && rows[end].inTeam) ++end;
        }
        if (starts.back() != r) {
            int32_t at = y;
            int32_t line = y;
            for (size_t k = r; k < end; ++k) {
                line = lineOf(k, at);
                at = line + advance(k);
            }
            // With top 100 and bottom 200, individual rows sit at 100, 135 and 170, the last
            // reaching 197. A fourth row at 205 would reach 232, so it starts page two: three rows
            // a page.
            if (line + depth > bottom) {
                starts.push_back(r);
                y = top;
            }
        }
        for (size_t k = r; k < end; ++k) {
            int32_t line = lineOf(k, y);
            if (starts.back() != k && line + depth > bottom) {
                starts.push_back(k);
                y = top;
                line = lineOf(k, y);
            }
            y = line + advance(k);
        }
        r = end;
    }
    return starts;
}

}  // namespace

// The heading stands 10 below the entry y, its line at 26, and the rows begin at 36.
void DrawStartListSection(BigScreenFrame& f, StartListMode mode) {
    MeetState& meet = f.meet;
    const int slot = f.state.shownClass;
    const int run = meet.info.currentRun;
    const int kind = EntryOfClass(slot);
    const bool next = mode == StartListMode::kNext;
    const int32_t y0 = f.y;
    FrameText(f, kBigScreenHeading, kHeadingSize, 30, y0 + 10,
              ListWord(meet, next ? kTextNextStarters : kTextStartList));
    FrameLine(f, kBigScreenText, 30, f.width - 30, y0 + 26);
    f.y = y0 + 36;

    // Start numbers are shown only when TakesPart answers true for the class and run; otherwise
    // the number cell is an empty text, which FrameText leaves undrawn.
    const bool numbered = TakesPart(meet, slot, run);
    const bool team = IsTeamClass(slot);
    const int32_t clip = 6 * f.unit;
    // The start numbers' column is as wide as the widest of them; the names
    // move right of it where the grid's first column is narrower.
    int32_t numberWidth = 0;
    if (numbered) {
        for (int32_t equipage : f.startOrder) {
            const ClassEntry& entry = meet.equipages[static_cast<size_t>(equipage)].entries[kind];
            // Numbers are measured at the first row's size, the largest either mode draws, so no
            // number is wider than its column.
            numberWidth = std::max(numberWidth, TextWidth(true, NextRowHeight(mode, 0), std::to_string(entry.startNo)));
        }
    }
    // The columns are start number, dog name, handler, and club or team name; the three name
    // columns are clipped at six grid units each.
    const std::vector<int32_t> x = PlaceColumns({{30, numberWidth, false},
                                                 {f.x[1], clip, true},
                                                 {f.x[7], clip, true},
                                                 {f.x[13], clip, true}});
    int32_t shown = 0;
    for (int32_t equipage : f.startOrder) {
        const EquipageRecord& e = meet.equipages[static_cast<size_t>(equipage)];
        const ClassEntry& entry = e.entries[kind];
        if (next && (entry.run[run].notPresent != 0 || HasRunResult(meet, equipage, kind))) continue;
        const int32_t h = NextRowHeight(mode, shown);
        const Colour c = kBigScreenText;
        // The number is drawn 2 pixels higher at the row size, with name and handler one and two
        // sizes smaller; the last column keeps size 14 in both modes.
        FrameText(f, c, h, x[0], f.y - 2, numbered ? std::to_string(entry.startNo) : std::string(), 3 * f.unit);
        FrameText(f, c, h - 1, x[1], f.y, FieldText(e.dogName), clip);
        FrameText(f, c, h - 2, x[2], f.y, FieldText(entry.handler), clip);
        FrameText(f, c, 14, x[3], f.y, team ? TeamNameOf(meet, equipage) : FieldText(e.club), clip);
        ++shown;
        f.y += h;
        // The list stops once there is no room for another 16-pixel row. The next starters also
        // stop after three rows, or once within 190 pixels of the bottom, leaving the lower part
        // to the results drawn after them.
        if (f.y > f.height - 16) break;
        if (next && (shown == kNextStartersShown || f.y > f.height - 190)) break;
    }
}

int32_t DrawResultsSection(BigScreenFrame& f) {
    MeetState& meet = f.meet;
    const bool team = IsTeamClass(f.state.shownClass);
    // Starters without a result are left out.
    std::vector<ShownRow> rows;
    // The shared results list was built for the shown class by DrawClass; only its first
    // placedOrEliminatedCount rows are read.
    for (int32_t r = 0; r < meet.resultList.placedOrEliminatedCount; ++r) {
        const FormattedRow formatted = FormatResultRow(meet, r);
        rows.push_back(team ? TeamRow(f, formatted) : IndividualRow(f, formatted));
    }
    const ResultColumns plan = PlanResultColumns(f, rows, team);
    const std::vector<ValueColumn> values = ValueColumns(f);

    // The heading line sits 30 below the previous section and the first row 31 below that; no row
    // may reach within 4 pixels of the bottom.
    const int32_t y1 = f.y + 30;
    const int32_t top = y1 + 31;
    const std::vector<size_t> starts = PageStarts(rows, team, top, f.height - 4);
    const auto pages = static_cast<int32_t>(starts.size());
    // The state's page counter runs on unbounded and is wrapped here: counter 7 with 3 pages shows
    // the second page, labelled 2/3, and a negative counter shows the first.
    const int32_t page = f.state.resultsPage >= 0 ? f.state.resultsPage % pages : 0;

    const std::string heading = std::string(LookupButtonText(meet, kTextResults));
    FrameText(f, kBigScreenHeading, kHeadingSize, 30, y1, heading);
    // Only a list of more than one page gets a page label, two column gaps right of the heading.
    if (pages > 1) {
        const std::string side = ListWord(meet, kTextPage) + " " + std::to_string(page + 1) + "/" + std::to_string(pages);
        FrameText(f, kBigScreenHeading, kHeadingSize, 30 + TextWidth(true, kHeadingSize, heading) + 2 * kColumnGap, y1,
                  side);
    }
    // Titles stand at their placed column plus their offset; group titles stand 15 pixels higher,
    // on their own line.
    for (size_t v = 0; v < values.size(); ++v) {
        const int32_t x = plan.x[kFirstValue + v];
        FrameText(f, kBigScreenHeading, plan.fonts.title, x + values[v].titleOffset, y1, values[v].title);
        if (!values[v].group.empty()) {
            FrameText(f, kBigScreenHeading, plan.fonts.title, x + values[v].groupOffset, y1 - 15, values[v].group);
        }
    }
    FrameLine(f, kBigScreenText, 30, f.width - 30, y1 + 16);
    f.y = top;

    // The page's rows run from its start to the next page's start, or to the list's end on the
    // last page.
    const size_t first = starts[static_cast<size_t>(page)];
    const size_t end = page + 1 < pages ? starts[static_cast<size_t>(page) + 1] : rows.size();
    const SectionFonts& fonts = plan.fonts;
    const Colour c = kBigScreenText;
    // The clips come from the plan, so they are narrower than six units where the squeeze took
    // room.
    const int32_t nameClip = plan.needs[kNameColumn].cellWidth;
    const int32_t secondClip = plan.needs[kSecondColumn].cellWidth;
    for (size_t r = first; r < end; ++r) {
        const ShownRow& row = rows[r];
        // A team row below the page's first row gets a separating line and 14 pixels, the same gap
        // PageStarts counted.
        if (team && row.teamRow && r != first) {
            FrameLine(f, kBigScreenRowLine, 10, f.width - 10, f.y + 5);
            f.y += 14;
        }
        FrameText(f, c, fonts.place, plan.x[kPlaceColumn], f.y - 2, row.cells[kPlaceColumn]);
        FrameText(f, c, fonts.row, plan.x[kNameColumn], f.y, row.cells[kNameColumn], nameClip, row.bold);
        if (team) {
            FrameText(f, c, fonts.row, plan.x[kSecondColumn], f.y, row.cells[kSecondColumn], secondClip, row.bold);
        } else {
            // An individual row stacks the second name 8 above and the club 7 below the row's line
            // in the second column, both clipped at that column's width.
            FrameText(f, c, fonts.row, plan.x[kSecondColumn], f.y - 8, row.cells[kSecondColumn], secondClip);
            FrameText(f, c, fonts.row, plan.x[kSecondColumn], f.y + 7, row.club, secondClip);
        }
        for (size_t v = 0; v < values.size(); ++v) {
            // Values are drawn whole (clip 0); their measured widths let the plan keep them clear
            // of the next column.
            FrameText(f, c, fonts.row, plan.x[kFirstValue + v], f.y, row.cells[kFirstValue + v], 0, row.bold);
        }
        // Row advances are 21 for a team's rows and 16 for other rows of a team class. Individual
        // rows advance 35, with a separator at 26. All of these match PageStarts.
        if (team) {
            f.y += row.inTeam ? 21 : 16;
        } else {
            FrameLine(f, kBigScreenRowLine, 30, f.width - 30, f.y + 26);
            f.y += 35;
        }
    }
    return pages;
}

}  // namespace kavalto
