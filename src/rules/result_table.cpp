/*
 * Turns a class's results list into UTF-8 rows. BuildResultTable first runs BuildResultList, which
 * fills meet.resultList; it then formats each row with FormatResultRow and converts the formatted
 * text fields from CP1252. Row order, group and kind all follow that list.
 */
#include "rules/result_table.h"

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "rules/result_list.h"
#include "rules/result_texts.h"

namespace kavalto {
namespace {

template <std::size_t N>
std::string Utf8(const char (&field)[N]) {
    return Cp1252ToUtf8(FieldText(field));
}

// Example: with placedCount 3 and placedOrEliminatedCount 5, rows 0 to 2 are placed, rows 3 and 4
// eliminated, and row 5 on none.
const char* GroupOf(const ResultList& list, int row) {
    if (row < list.placedCount) return "placed";
    if (row < list.placedOrEliminatedCount) return "eliminated";
    return "none";
}

}  // namespace

std::vector<ResultTableRow> BuildResultTable(MeetState& meet, int classSlot, bool combined) {
    BuildResultList(meet, classSlot, combined);
    const ResultList& list = meet.resultList;
    std::vector<ResultTableRow> rows;
    rows.reserve(list.rows.size());
    for (int row = 0; row < static_cast<int>(list.rows.size()); ++row) {
        const FormattedRow f = FormatResultRow(meet, row);
        const ResultRowTexts& t = f.texts;
        ResultTableRow out;
        out.group = GroupOf(list, row);
        // Only team classes have team rows. There, a row with no equipage (a negative index) is
        // the team's own row and the others are its members.
        out.kind = !IsTeamClass(list.classSlot) ? 'E' : (list.rows[static_cast<size_t>(row)].equipage < 0 ? 'T' : 'M');
        out.team = f.team;
        out.equipage = f.equipage;
        out.place = Utf8(t.place);
        out.startNo = Utf8(t.startNo);
        out.name = Utf8(t.name);
        out.name2 = Utf8(t.name2);
        out.time = Utf8(t.time);
        out.timeFaults = Utf8(t.timeFaults);
        out.faults = Utf8(t.faults);
        out.refusals = Utf8(t.refusals);
        out.result = Utf8(t.result);
        out.award = Utf8(t.award);
        out.noResult = t.noResult;
        out.eliminated = t.eliminated;
        out.notPresent = t.notPresent;
        rows.push_back(std::move(out));
    }
    return rows;
}

}  // namespace kavalto
