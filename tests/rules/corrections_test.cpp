// The corrections of a class read from a journal: a change to a result
// recorded before counts, the first recording of a starter never does.
#include "rules/corrections.h"

#include <gtest/gtest.h>

#include "app/cp1252.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

constexpr int kSlot = 14;  // Agility Small 3
constexpr int kOther = 2;  // Hopp Small 3

JournalLine Line(const char* time, int slot, int startNo, const char* field, const char* from, const char* to,
                 const char* source = "key") {
    JournalLine l;
    l.time = std::string("2026-12-13 ") + time;
    l.source = source;
    l.run = 0;
    l.classSlot = slot;
    l.startNo = startNo;
    l.name = startNo == 101 ? "Aks" : "Bris";
    l.field = field;
    l.oldValue = from;
    l.newValue = to;
    return l;
}

// Line builds one journal line for run 0 on a fixed day. The dog's name follows from the start
// number alone: "Aks" for 101 and "Bris" for any other. The source is "key" unless given.
TEST(Corrections, OnlyChangesToRecordedResultsOfTheClassAreListed) {
    auto meet = std::make_unique<MeetState>();
    test::MakeFreshMeet(*meet);
    test::AddEquipage(*meet, "Aks");
    // Only equipage 0, with start number 101, is entered in the meet; 102 appears only in the
    // journal. The handler is written after Enter, so it replaces the name Enter copied in. It is
    // stored as CP1252, while the check below compares UTF-8 "Åse".
    CopyText(test::Enter(*meet, 0, kSlot, 0, 101).handler, Utf8ToCp1252("Åse"));
    const struct {
        const char* name;
        std::vector<JournalLine> journal;
        std::vector<std::string> listed;  // "time field old new"
    } cases[] = {
        {"a starter recorded once, time and faults",
         {Line("10:00:01", kSlot, 101, "time", "0.00", "40.11"), Line("10:00:02", kSlot, 101, "faults", "0", "1"),
          Line("10:00:03", kSlot, 101, "faults", "1", "2")},
         {}},
        {"taken back at once by undo",
         {Line("10:00:01", kSlot, 101, "time", "0.00", "40.11"),
          Line("10:00:02", kSlot, 101, "time", "40.11", "0.00", "undo")},
         {}},
        {"the time changed after the next starter",
         {Line("10:00:01", kSlot, 101, "time", "0.00", "40.11"), Line("10:01:00", kSlot, 102, "time", "0.00", "39.00"),
          Line("10:05:00", kSlot, 101, "time", "40.11", "38.00"), Line("10:05:01", kSlot, 101, "faults", "0", "1")},
         {"10:05:00 Tid 40.11 38.00", "10:05:01 Feil 0 1"}},
        {"a result from before the journal (an import) changed",
         {Line("11:00:00", kSlot, 101, "disqualified", "1", "0")}, {"11:00:00 Disk ja nei"}},
        {"an absent starter who ran after all",
         {Line("10:00:01", kSlot, 101, "notPresent", "0", "1"), Line("10:01:00", kSlot, 102, "time", "0.00", "39.00"),
          Line("10:09:00", kSlot, 101, "notPresent", "1", "0"), Line("10:09:01", kSlot, 101, "time", "0.00", "44.00")},
         {"10:09:00 Ikke Møtt ja nei", "10:09:01 Tid 0.00 44.00"}},
        {"another class's corrections, an award and a summary",
         {Line("10:00:01", kOther, 101, "time", "40.11", "38.00"), Line("10:00:02", kSlot, 101, "cert", "1", "0"),
          JournalLine{.source = "draw", .field = "summary", .newValue = "3 klasser"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> listed;
        // ClassCorrections is asked for run 0 of kSlot. The expected strings show display names
        // for fields ("Tid", "Feil", "Disk") and "ja"/"nei" in place of 1/0 for yes/no fields.
        for (const Correction& k : ClassCorrections(*meet, c.journal, 0, kSlot)) {
            listed.push_back(k.time + " " + k.field + " " + k.oldValue + " " + k.newValue);
            // 102 is not entered in the meet, so only 101's handler can be checked.
            if (k.startNo == 101) {
                EXPECT_EQ(k.handler, "Åse");
            }
        }
        // The whole list is compared, so order counts; each expected list follows journal order,
        // e.g. 10:09:00 before 10:09:01.
        EXPECT_EQ(listed, c.listed);
    }
}

}  // namespace
}  // namespace kavalto
