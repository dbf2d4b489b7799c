// The combined results on the big screen and on the printed list show the
// same run texts for every dog. Their sum columns differ where a run is
// eliminated or absent: the big screen shows the sum's own text ("DISK" or
// "I.M.") beside that run's text, the printed list shows "DISK" for the sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "big_screen_fixture.h"
#include "printing/print_engine.h"
#include "printing/print_item.h"
#include "printing/print_run.h"
#include "printing/recording_printer.h"

namespace kavalto::test {
namespace {

class CombinedTexts : public BigScreenTest {
protected:
    // The texts of the printed combined list of the Hopp class.
    std::vector<std::string> Printed() {
        RecordingPrinter printer;
        PrintEngine engine;
        std::vector<PrintItem> items{{kFormCombined, kHopp}};
        EXPECT_TRUE(CountPages(meet, engine, printer, items));
        EXPECT_TRUE(RunItems(meet, engine, printer, true, 0, items));
        EXPECT_FALSE(printer.sheets.empty());
        return printer.sheets.empty() ? std::vector<std::string>{} : printer.sheets[0].texts;
    }
    // The texts the big screen draws on the row of a dog, left to right.
    std::vector<std::string> ScreenRow(const std::string& dog) {
        const DrawnText* name = Find(dog);
        std::vector<const DrawnText*> row;
        for (const DrawnText& t : drawn) {
            if (name != nullptr && t.y == name->y && t.x > name->x + 100) row.push_back(&t);
        }
        std::sort(row.begin(), row.end(), [](const DrawnText* a, const DrawnText* b) { return a->x < b->x; });
        std::vector<std::string> texts;
        for (const DrawnText* t : row) texts.push_back(t->text);
        return texts;
    }
    // The printed texts (UTF-8) that follow the dog's handler on its row;
    // an empty time is no text.
    static std::vector<std::string> PrintedRow(const std::vector<std::string>& texts, const std::string& handler,
                                               size_t count) {
        std::vector<std::string> row;
        const auto at = std::find(texts.begin(), texts.end(), handler);
        for (auto t = at == texts.end() ? at : at + 1; t != texts.end() && row.size() < count; ++t) {
            if (!t->empty()) row.push_back(*t);
        }
        return row;
    }
};

TEST_F(CombinedTexts, RunTextsAgreeAndTheSumOfARunOutDiffersAsEachListSays) {
    meet.info.singleRun = 0;
    meet.classes[kHopp].inRun[1] = meet.classes[kAgility].inRun[1] = 1;
    const struct {
        const char* dog;
        Outcome hopp, agility;
    } dogs[] = {
        {"Aks", {3500}, {3900, 1}},
        {"Bris", {3600}, {0, 0, 0, 0, 1}},   // absent in Agility
        {"Cora", {3700, 0, 0, 1}, {4000}},   // disqualified in Hopp
    };
    for (const auto& d : dogs) {
        const int e = Starter(kHopp, d.dog, d.hopp);
        ClassEntry& entry = Enter(meet, e, kAgility, 0, 700 + e);
        entry.startOrder[0] = e;
        // The printed list names the handler of the team entry.
        CopyText(meet.equipages[static_cast<size_t>(e)].entries[kEntryTeam].handler, "F\xF8rer " + std::string(d.dog));
        Record(e, kAgility, d.agility);
    }
    state.showCombined = true;
    Paint(1280, 800);
    const std::vector<std::string> printed = Printed();

    // Sum time, sum result, Hopp time and result, Agility time and result.
    EXPECT_EQ(ScreenRow("Aks"), (std::vector<std::string>{"74.00", "5.00", "35.00", "0.00", "39.00", "5.00"}));
    EXPECT_EQ(PrintedRow(printed, "Fører Aks", 6), ScreenRow("Aks"));

    // Absent in Agility: "I.M." for the sum on the screen, "DISK" in print.
    EXPECT_EQ(ScreenRow("Bris"), (std::vector<std::string>{"I.M.", "36.00", "0.00", "I.M."}));
    EXPECT_EQ(PrintedRow(printed, "Fører Bris", 4), (std::vector<std::string>{"DISK", "36.00", "0.00", "I.M."}));

    // Disqualified in Hopp: "DISK" on both.
    EXPECT_EQ(ScreenRow("Cora"), (std::vector<std::string>{"DISK", "DISK", "40.00", "0.00"}));
    EXPECT_EQ(PrintedRow(printed, "Fører Cora", 4), (std::vector<std::string>{"DISK", "DISK", "40.00", "0.00"}));
}

}  // namespace
}  // namespace kavalto::test
