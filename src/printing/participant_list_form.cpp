/*
 * Lays out the participant lists as a row of column headings followed by one text row per list
 * entry, over as many pages as needed. ColumnsOf and ValuesOf give columns and values in the same
 * order for each kind, so value i is drawn under column i. RenderParticipantList draws one page
 * from engine.progress and reports whether the list ended. PrintParticipantList first calls it in
 * a counting pass to learn the page count, then once per sheet.
 */
#include "printing/participant_list_form.h"

#include <string>

#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "printing/form_texts.h"
#include "printing/page_frame.h"
#include "printing/print_run.h"

namespace kavalto {
namespace {

// x indexes metrics.x; it is not a page position.
struct Column {
    int x;                       // grid column
    std::string heading;
};

TextId TitleOf(int kind) {
    switch (kind) {
        case kListAllParticipants: return words::kAllParticipantsList;
        case kListAllTeams: return words::kAllTeamsList;
        case kListAllDogs: return words::kAllDogsList;
        case kListNotMailed: return words::kNotMailedList;
        default: return words::kAllStartsList;
    }
}

// The order here must match ValuesOf. An unknown kind falls to the start list's five columns, as
// it does in TitleOf and ValuesOf.
std::vector<Column> ColumnsOf(MeetState& meet, int kind) {
    const std::string handler = ListWord(meet, words::kHandler);
    const std::string club = LabelWord(meet, words::kClub);
    const std::string email = LabelWord(meet, words::kEmail);
    switch (kind) {
        case kListAllParticipants:
        case kListNotMailed: return {{0, handler}, {5, club}, {10, email}};
        case kListAllTeams:
            return {{0, LabelWord(meet, words::kTeam)}, {5, club}, {9, ListWord(meet, words::kContact)}, {14, email}};
        case kListAllDogs: return {{0, ListWord(meet, words::kDog)}, {5, handler}, {10, club}, {14, email}};
        default:
            return {{0, LabelWord(meet, words::kClass)}, {3, LabelWord(meet, words::kStNo)}, {5, handler}, {10, club},
                    {14, email}};
    }
}

// A missing record, or an entry index outside 0..kEntriesPerEquipage-1, gives no values. The row
// stays blank but still takes its line.
std::vector<std::string> ValuesOf(MeetState& meet, int kind, const ParticipantListRow& row) {
    const EquipageRecord* e = EquipageAt(meet, row.equipage);
    const TeamRecord* t = TeamAt(meet, row.team);
    const bool validEntry = row.entry >= 0 && row.entry < kEntriesPerEquipage;
    auto text = [](const char* field) { return std::string(field); };
    switch (kind) {
        case kListAllParticipants:
        case kListNotMailed:
            if (e == nullptr) return {};
            return {text(e->handlerName), text(e->club), text(e->email)};
        case kListAllTeams:
            if (t == nullptr) return {};
            return {text(t->teamName), text(t->club), text(t->contact), text(t->email)};
        case kListAllDogs:
            if (e == nullptr || !validEntry) return {};
            return {text(e->dogName), text(e->entries[row.entry].handler), text(e->club), text(e->email)};
        default:
            if (e == nullptr || !validEntry) return {};
            return {ClassName(meet, row.classSlot), Number(e->entries[row.entry].startNo),
                    text(e->entries[row.entry].handler), text(e->club), text(e->email)};
    }
}

}  // namespace

bool RenderParticipantList(MeetState& meet, PrintEngine& engine, const ParticipantList& list) {
    BeginPageFrame(meet, engine, ListWord(meet, TitleOf(list.kind)));
    const PrintMetrics& m = engine.metrics;
    const std::vector<Column> columns = ColumnsOf(meet, list.kind);
    for (const Column& c : columns) DrawText(engine, kStyleSmallBold, m.x[c.x], c.heading);
    engine.y += m.l[4];

    const int end = static_cast<int>(list.rows.size());
    while (engine.progress < end) {
        const std::vector<std::string> values = ValuesOf(meet, list.kind, list.rows[static_cast<size_t>(engine.progress)]);
        for (size_t i = 0; i < values.size() && i < columns.size(); ++i) {
            const int x = m.x[columns[i].x];
            // Each value is clipped to end an indent before the next column starts, and the last
            // column runs to ruleRight. With columns at grid 0 and 5, the first value gets a width
            // of m.x[5] - m.indent - m.x[0].
            const int next = i + 1 < columns.size() ? m.x[columns[i + 1].x] - m.indent : m.ruleRight;
            DrawText(engine, kStyleSmall, x, values[i], true, next - x);
        }
        ++engine.progress;
        engine.y += m.l[3];
        // Breaks only while rows remain, so a list that fills a page exactly gets no empty page.
        // progress stays at the next row for the next call.
        if (engine.progress < end && engine.y + m.l[3] > m.bottom) return false;
    }
    return true;
}

bool PrintParticipantList(MeetState& meet, PrintEngine& engine, PrintTarget& target, const ParticipantList& list) {
    AttachTarget(engine, target);
    engine.signature = false;
    engine.counting = true;
    engine.progress = 0;
    engine.pageIndex = 0;
    // Each false result means one more page, up to kMaxCountedPages. A three-page list returns
    // false twice, which leaves pages at 3.
    int pages = 1;
    while (!RenderParticipantList(meet, engine, list) && pages < kMaxCountedPages) ++pages;

    engine.counting = false;
    engine.pageCount = pages;
    // Printing restarts at the first row. The counted pages decide how many sheets are printed,
    // and a sheet that cannot begin ends the run with false.
    engine.progress = 0;
    for (engine.pageIndex = 0; engine.pageIndex < pages; ++engine.pageIndex) {
        if (!target.BeginSheet(engine.pageIndex)) return false;
        RenderParticipantList(meet, engine, list);
        target.EndSheet();
    }
    return true;
}

}  // namespace kavalto
