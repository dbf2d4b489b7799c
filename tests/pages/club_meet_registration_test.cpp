// A small club meet registered in the program as a secretariat does it:
// the club's entries file opened on the meet page, an equipage corrected,
// another moved to a smaller size and entered in one more class, a late
// entry registered, and a team. The autosave must hold the same meet,
// record for record, as the command line's import with the same changes
// made to it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "exchange/entries_file.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "rules/equipage_changes.h"
#include "rules/start_order.h"
#include "support/cli_runner.h"

namespace kavalto {
namespace {

constexpr int kAgilitySmall1 = 12;
constexpr int kSmallTeams = 24;

class ClubMeetRegistration : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
    }

    std::string EntriesFile() const {
        using test::With;
        const std::vector<uint8_t> bytes = test::EntriesBytes({
            With(test::DogFields("NO1", "AG-Liten-1", "8001", "Tass"), 10, "Tispe"),
            With(With(test::DogFields("NO2", "AG-H-Liten-1", "8002", "Luna"), 15, "Ola Hansen"), 10, "Tispe"),
            With(With(test::DogFields("NO3", "AG-Mellom-1", "8003", "Bella"), 15, "Eva Lie"), 10, "Tispe"),
        });
        const std::string path = (root / "stevne.vhx").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    void ClickBox(int32_t id) { ClickButton(id); }

    // The team of three, set up in the records as the team page would.
    static void AddSmallTeam(MeetState& m) {
        const int team = test::AddTeam(m, "Lag Oslo", kSmallTeams, 0, 1, 3);
        m.teams[static_cast<size_t>(team)].startNo = NextStartNumber(m, kSmallTeams);
    }

    // The command line's import with the page's changes made in the records.
    std::string ExpectedMeet(const std::string& entries) const {
        const std::string imported = (root / "forventet-import.ags").string();
        const test::CliRun run = test::RunCli({"import-entries", entries, "--out", imported});
        EXPECT_EQ(run.status, 0) << run.err;
        MeetState m;
        SetInitialMeet(m);
        EXPECT_TRUE(LoadMeetFile(m, imported));

        EquipageRecord& tass = m.equipages[0];
        CopyText(tass.callName, "Tassemor");
        CopyText(tass.email, "tass@hk.no");

        // Luna joined Agility Small 1 before Bella moved into it.
        const auto enter = [&m](int dog) {
            ClassEntry& entry = m.equipages[static_cast<size_t>(dog)].entries[kEntryAgility];
            entry.classSlot = kAgilitySmall1;
            entry.startNo = NextStartNumber(m, kAgilitySmall1);
            CopyText(entry.handler, FieldText(m.equipages[static_cast<size_t>(dog)].handlerName));
            entry.entered[0] = 1;
            AppendToStartOrder(m, kAgilitySmall1, dog);
        };
        enter(1);

        // Bella measured Small: all four entries go to the Small classes.
        const int bella = 2;
        const int small[] = {0, 3, 12, 15};
        for (int kind = 0; kind < 4; ++kind) MoveEntryToClass(m, bella, kind, small[kind]);
        m.equipages[bella].size = 0;

        EquipageRecord late{};
        ClearEquipage(late);
        late.lateEntry = 1;
        CopyText(late.regNo, "NO9");
        CopyText(late.dogName, "Sprint");
        CopyText(late.handlerName, "Siv Sen");
        CopyText(late.club, "Oslo HK");
        AppendEquipage(m, late);
        enter(3);

        AddSmallTeam(m);
        OrderTeamMembers(m);
        const std::string expected = (root / "forventet.ags").string();
        EXPECT_TRUE(SaveMeetFile(m, expected));
        return expected;
    }
};

TEST_F(ClubMeetRegistration, TheAutosaveHoldsTheMeetTheCommandLineMakesWithTheSameChanges) {
    const std::string entries = EntriesFile();
    platform.dialogAnswers.push_back(entries);
    ClickButton(4054);  // "Åpne VHX Påmeldinger"
    ASSERT_EQ(meet().equipageCount(), 3);

    ShowPage(3);
    EXPECT_EQ(GetText(widgets(), 75), "Tass");
    EnterText(76, "Tassemor");
    EnterText(86, "tass@hk.no");

    PressKey(Qt::Key_Down);
    ClickBox(4050);                 // Luna: "Agility"
    EXPECT_EQ(meet().equipages[1].entries[kEntryAgility].startNo, 8004);

    PressKey(Qt::Key_Down);
    platform.answers.push_back(true);
    PickOption(308, 0);             // Bella: "Small"
    EXPECT_EQ(platform.questions.back(), "Sikker på at hunden har krympet?");

    ClickButton(4035);              // "Registrer en ny Ekvipasje"
    EnterText(74, "NO9");
    EnterText(75, "Sprint");
    EnterText(87, "Siv Sen");
    ClickBox(4050);
    EXPECT_EQ(meet().equipages[3].entries[kEntryAgility].startNo, 8005);
    EXPECT_EQ(meet().equipages[3].entries[kEntryAgility].entered[0], 1);
    // The team page is not here yet: the team goes into the records as it
    // would, and the next commit saves it.
    AddSmallTeam(meet());
    EnterText(85, "Oslo HK");
    ShowPage(1);

    const std::string expected = ExpectedMeet(entries);
    const std::string saved = Autosave().string();
    for (const char* dump : {"info", "classes", "equipages", "entries", "teams"}) {
        SCOPED_TRACE(dump);
        const test::CliRun want = test::RunCli({dump, expected});
        const test::CliRun got = test::RunCli({dump, saved});
        ASSERT_EQ(want.status, 0) << want.err;
        ASSERT_EQ(got.status, 0) << got.err;
        EXPECT_EQ(got.out, want.out);
    }
    for (const int slot : {kAgilitySmall1, kSmallTeams}) {
        const std::string cls = std::to_string(slot);
        EXPECT_EQ(test::RunCli({"startlist", saved, "--class", cls}).out,
                  test::RunCli({"startlist", expected, "--class", cls}).out);
    }
    const std::vector<std::string> order = test::Lines(test::RunCli({"startlist", saved, "--class", "12"}).out);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(test::Fields(order[1])[4], "Tass");
    EXPECT_EQ(test::Fields(order[4])[4], "Sprint");
}

}  // namespace
}  // namespace kavalto
