// The start list (or the next starters) and the results of the shown class.
#include <string>
#include <string_view>

#include "app/text_tables.h"
#include "bigscreen/big_screen_frame.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "rules/class_counts.h"
#include "rules/result_texts.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

constexpr TextId kTextStartList = 536;       // "Start Liste"
constexpr TextId kTextNextStarters = 537;    // "Neste Startende"
constexpr TextId kTextResults = 4060;        // "Resultater", the caption of the results button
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

constexpr int32_t kNextStartersShown = 3;

std::string Label(MeetState& meet, TextId id) { return LookupLabelText(meet, id); }
std::string ListWord(MeetState& meet, TextId id) { return LookupListText(meet, id); }

// The name of the first team (table order) that has the equipage as a
// member; empty when it is in none.
std::string_view TeamNameOf(const MeetState& meet, int32_t equipage) {
    for (const TeamRecord& team : meet.teams) {
        for (int32_t member : team.members) {
            if (member == equipage) return FieldText(team.teamName);
        }
    }
    return {};
}

int32_t NextRowHeight(StartListMode mode, int32_t shown) {
    if (mode == StartListMode::kFull) return 16;
    return shown == 0 ? 18 : shown == 1 ? 17 : 16;
}

void DrawColumnTitles(BigScreenFrame& f, int32_t y1) {
    MeetState& meet = f.meet;
    const int32_t size = 12;
    const Colour c = kBigScreenHeading;
    const int32_t* x = f.x;
    if (!f.combined) {
        FrameText(f, c, size, x[13], y1, Label(meet, kTextTime));
        FrameText(f, c, size, x[14] + 10, y1, Label(meet, kTextTimeFaults));
        FrameText(f, c, size, x[15] + 25, y1, Label(meet, kTextFaults));
        FrameText(f, c, size, x[16] + 20, y1, Label(meet, kTextRefusals));
        FrameText(f, c, size, x[17] + 20, y1, Label(meet, kTextTotalFaults));
        return;
    }
    const bool team = IsTeamClass(f.state.shownClass);
    FrameText(f, c, size, x[13], y1 - 15, Label(meet, kTextCombined));
    FrameText(f, c, size, x[16] + 30, y1 - 15, team ? Label(meet, kTextFirstRun) : ListWord(meet, kTextHopp));
    FrameText(f, c, size, x[19] + 30, y1 - 15, team ? Label(meet, kTextSecondRun) : ListWord(meet, kTextAgility));
    for (int k : {13, 16, 19}) {
        FrameText(f, c, size, x[k], y1, Label(meet, kTextTime));
        FrameText(f, c, size, x[k + 1], y1, Label(meet, kTextFaults));
    }
}

// Time, time faults, faults, refusals and result of a row not combined.
void DrawRunColumns(BigScreenFrame& f, const ResultRowTexts& t, bool bold) {
    const Colour c = kBigScreenText;
    FrameText(f, c, 14, f.x[13], f.y, t.time, 0, bold);
    FrameText(f, c, 14, f.x[14] + 15, f.y, t.timeFaults, 0, bold);
    FrameText(f, c, 14, f.x[15] + 30, f.y, t.faults, 0, bold);
    FrameText(f, c, 14, f.x[16] + 26, f.y, t.refusals, 0, bold);
    FrameText(f, c, 14, f.x[17] + 26, f.y, t.result, 0, bold);
}

void DrawTimeAndResult(BigScreenFrame& f, int k, std::string_view time, std::string_view result, bool bold) {
    FrameText(f, kBigScreenText, 14, f.x[k], f.y, time, 0, bold);
    FrameText(f, kBigScreenText, 14, f.x[k + 1], f.y, result, 0, bold);
}

void DrawIndividualRow(BigScreenFrame& f, const FormattedRow& row) {
    MeetState& meet = f.meet;
    const ResultRowTexts& t = row.texts;
    const int32_t clip = 6 * f.unit;
    const Colour c = kBigScreenText;
    FrameText(f, c, 16, 30, f.y - 2, t.place);
    FrameText(f, c, 14, f.x[1], f.y, t.name, clip);
    FrameText(f, c, 14, f.x[7], f.y - 8, t.name2, clip);
    if (IsEquipageIndex(meet, row.equipage)) {
        FrameText(f, c, 14, f.x[7], f.y + 7, FieldText(meet.equipages[static_cast<size_t>(row.equipage)].club), clip);
    }
    if (!f.combined) {
        DrawRunColumns(f, t, true);
    } else {
        DrawTimeAndResult(f, 13, t.time, t.result, true);
        const int slot = f.state.shownClass;
        const int hopp = IsHoppClass(slot) ? slot : TwinOfClass(slot);
        const int agility = TwinOfClass(hopp);
        const int run = meet.info.currentRun;
        const ResultRowTexts h = FormatRunTexts(meet, hopp, -1, row.equipage, run);
        DrawTimeAndResult(f, 16, h.time, h.result, true);
        const ResultRowTexts a = FormatRunTexts(meet, agility, -1, row.equipage, run);
        DrawTimeAndResult(f, 19, a.time, a.result, true);
    }
    FrameLine(f, kBigScreenRowLine, 30, f.width - 30, f.y + 26);
    f.y += 35;
}

void DrawTeamRow(BigScreenFrame& f, const FormattedRow& row, bool& firstTeamRow) {
    MeetState& meet = f.meet;
    const ResultRowTexts& t = row.texts;
    const bool teamRow = row.equipage < 0;
    const int32_t clip = 6 * f.unit;
    const Colour c = kBigScreenText;
    if (teamRow) {
        if (!firstTeamRow) {
            FrameLine(f, kBigScreenRowLine, 10, f.width - 10, f.y + 5);
            f.y += 14;
        }
        firstTeamRow = false;
        FrameText(f, c, 16, 10, f.y - 2, t.place);
    }
    const bool bold = teamRow;
    FrameText(f, c, 14, 30, f.y, t.name, clip, bold);
    FrameText(f, c, 14, f.x[6], f.y, t.name2, clip, bold);
    if (!f.combined) {
        DrawRunColumns(f, t, bold);
    } else {
        const int slot = f.state.shownClass;
        const ResultRowTexts first = FormatRunTexts(meet, slot, row.team, row.equipage, 0);
        const ResultRowTexts second = FormatRunTexts(meet, slot, row.team, row.equipage, 1);
        DrawTimeAndResult(f, 16, first.time, first.result, bold);
        DrawTimeAndResult(f, 19, second.time, second.result, bold);
        // A member out of either run has no total of its own.
        const bool out = !teamRow && (first.eliminated || first.notPresent || second.eliminated || second.notPresent);
        DrawTimeAndResult(f, 13, out ? "-" : FieldText(t.time), out ? "-" : FieldText(t.result), bold);
    }
    f.y += row.team < 0 ? 16 : 21;
}

}  // namespace

void DrawStartListSection(BigScreenFrame& f, StartListMode mode) {
    MeetState& meet = f.meet;
    const int slot = f.state.shownClass;
    const int run = meet.info.currentRun;
    const int kind = EntryOfClass(slot);
    const bool next = mode == StartListMode::kNext;
    const int32_t y0 = f.y;
    FrameText(f, kBigScreenHeading, 16, 30, y0 + 10, ListWord(meet, next ? kTextNextStarters : kTextStartList));
    FrameLine(f, kBigScreenText, 30, f.width - 30, y0 + 26);
    f.y = y0 + 36;

    const bool numbered = TakesPart(meet, slot, run);
    const bool team = IsTeamClass(slot);
    const int32_t clip = 6 * f.unit;
    int32_t shown = 0;
    for (int32_t equipage : f.startOrder) {
        const EquipageRecord& e = meet.equipages[static_cast<size_t>(equipage)];
        const ClassEntry& entry = e.entries[kind];
        if (next && (entry.run[run].notPresent != 0 || HasRunResult(meet, equipage, kind))) continue;
        const int32_t h = NextRowHeight(mode, shown);
        const Colour c = kBigScreenText;
        FrameText(f, c, h, 30, f.y - 2, numbered ? std::to_string(entry.startNo) : std::string(), 3 * f.unit);
        FrameText(f, c, h - 1, f.x[1], f.y, FieldText(e.dogName), clip);
        FrameText(f, c, h - 2, f.x[7], f.y, FieldText(entry.handler), clip);
        FrameText(f, c, 14, f.x[13], f.y, team ? TeamNameOf(meet, equipage) : FieldText(e.club), clip);
        ++shown;
        f.y += h;
        if (f.y > f.height - 16) break;
        if (next && (shown == kNextStartersShown || f.y > f.height - 190)) break;
    }
}

void DrawResultsSection(BigScreenFrame& f) {
    MeetState& meet = f.meet;
    const int32_t y1 = f.y + 30;
    FrameText(f, kBigScreenHeading, 16, 30, y1, std::string(LookupButtonText(meet, kTextResults)));
    DrawColumnTitles(f, y1);
    FrameLine(f, kBigScreenText, 30, f.width - 30, y1 + 16);
    f.y = y1 + 31;

    const bool team = IsTeamClass(f.state.shownClass);
    bool firstTeamRow = true;
    // Starters without a result are left out.
    for (int32_t r = 0; r < meet.resultList.placedOrEliminatedCount; ++r) {
        const FormattedRow row = FormatResultRow(meet, r);
        if (team) {
            DrawTeamRow(f, row, firstTeamRow);
        } else {
            DrawIndividualRow(f, row);
        }
        if (f.y > f.height - 10) break;
    }
}

}  // namespace kavalto
