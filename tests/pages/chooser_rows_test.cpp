// The chooser's rows without the window: which entries are listed, the
// order of every key with its tie rule (held against a selection sort that
// takes the smallest key each time), and the row a search word finds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/cp1252.h"
#include "meet/text_field.h"
#include "pages/chooser_rows.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

// Class slots the tests enter equipages into; each name gives the slot's discipline and size.
constexpr int kHoppSmall2 = 1;
constexpr int kHoppSmall3 = 2;
constexpr int kHoppMedium1 = 4;
constexpr int kAgilitySmall1 = 12;
constexpr int kAgilitySmall2 = 13;
constexpr int kAgilitySmallOpen = 15;
constexpr int kTeamSmall = 24;

// Record fields hold code page 1252 text, so the handler and registration number are converted
// from UTF-8 before they are stored.
int Add(MeetState& meet, const std::string& dog, const std::string& handler, const std::string& regNo, int size = 0) {
    const int e = test::AddEquipage(meet, dog, size);
    EquipageRecord& r = meet.equipages[static_cast<size_t>(e)];
    CopyText(r.handlerName, Utf8ToCp1252(handler));
    CopyText(r.regNo, Utf8ToCp1252(regNo));
    return e;
}

// Turns rows back into UTF-8 dog names so the expectations can be written as plain strings.
std::vector<std::string> Dogs(const MeetState& meet, const std::vector<ChooserRow>& rows) {
    std::vector<std::string> names;
    for (const ChooserRow& row : rows) {
        names.push_back(Cp1252ToUtf8(FieldText(meet.equipages[static_cast<size_t>(row.index)].dogName)));
    }
    return names;
}

class ChooserRows : public ::testing::Test {
protected:
    void SetUp() override { test::MakeFreshMeet(meet); }
    MeetState meet;
};

TEST_F(ChooserRows, AnEquipageIsListedOncePerEntryWithAStartNumber) {
    const int both = Add(meet, "Tass", "Anne", "N1");
    test::Enter(meet, both, kHoppSmall2, 0, 8001);
    test::Enter(meet, both, kAgilitySmall2, 0, 8002);
    // Entered with no start number, so this entry gets no row.
    const int unnumbered = Add(meet, "Luna", "Bo", "N2");
    test::Enter(meet, unnumbered, kHoppSmall2, 0);
    // Late with no class entered, it still gets one row, without a class.
    const int late = Add(meet, "Sen", "Cato", "N3");
    meet.equipages[static_cast<size_t>(late)].lateEntry = 1;
    const int lateListed = Add(meet, "Sen2", "Dag", "N4");
    meet.equipages[static_cast<size_t>(lateListed)].lateEntry = 1;
    test::Enter(meet, lateListed, kAgilitySmall1, 0, 8003);

    // Rows come in equipage order and, within one equipage, in entry order: Tass's Hopp row, then
    // its Agility row, then the two late entries.
    const std::vector<ChooserRow> all = BuildChooserRows(meet, ChooserScope{.allClasses = true});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].classSlot, kHoppSmall2);
    // kind indexes the equipage's entries: 0 for the Hopp entry, 2 for the Agility entry; the late
    // row has kind 4.
    EXPECT_EQ(all[0].kind, 0);
    EXPECT_EQ(all[1].classSlot, kAgilitySmall2);
    EXPECT_EQ(all[1].kind, 2);
    EXPECT_EQ(all[2].index, late);
    EXPECT_EQ(all[2].classSlot, -1) << "a late entry without a listed class has a row of its own";
    EXPECT_EQ(all[2].kind, 4);
    EXPECT_EQ(all[3].index, lateListed);

    // One class: the other entry is not listed; the late entries without
    // that class get their class-less row.
    const std::vector<ChooserRow> one = BuildChooserRows(meet, ChooserScope{.allClasses = false, .listClass = kHoppSmall2});
    // Sen2's only class is Agility Small 1, so under this filter it too is listed through a
    // class-less row.
    EXPECT_EQ(Dogs(meet, one), (std::vector<std::string>{"Tass", "Sen", "Sen2"}));
}

TEST_F(ChooserRows, MemberModeListsTheSizesClassesOfTheRunAndAFinalPickOnlyItsDiscipline) {
    // Hund2 in Hopp Small 3 and Hund15 in Agility Small Open are size 0, and Hund4 in Hopp Medium
    // 1 is size 1. Each start number is 8000 plus the slot.
    for (const int slot : {kHoppSmall3, kAgilitySmallOpen, kHoppMedium1}) {
        const int e = Add(meet, "Hund" + std::to_string(slot), "F", "R", slot == kHoppMedium1 ? 1 : 0);
        test::Enter(meet, e, slot, 0, 8000 + slot);
    }
    meet.classes[kAgilitySmallOpen].inRun[0] = 1;
    const int lateMedium = Add(meet, "Sen", "F", "R", 1);
    meet.equipages[static_cast<size_t>(lateMedium)].lateEntry = 1;

    // A member list holds the in-run entries of the chosen size plus the late entries of that
    // size. A final pick keeps only the entries of its discipline. A size no one has lists
    // nothing.
    const struct {
        ChooserScope scope;
        std::vector<std::string> dogs;
    } cases[] = {
        {{.memberMode = true, .memberSize = 0}, {"Hund2", "Hund15"}},
        {{.memberMode = true, .memberSize = 1}, {"Hund4", "Sen"}},
        {{.memberMode = true, .finalPick = true, .finalAgility = true, .memberSize = 0}, {"Hund15"}},
        {{.memberMode = true, .finalPick = true, .finalAgility = false, .memberSize = 0}, {"Hund2"}},
        {{.memberMode = true, .memberSize = 7}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scope.memberSize);
        EXPECT_EQ(Dogs(meet, BuildChooserRows(meet, c.scope)), c.dogs);
    }
    // A class not in the run is not listed.
    meet.classes[kAgilitySmallOpen].inRun[0] = 0;
    EXPECT_EQ(Dogs(meet, BuildChooserRows(meet, ChooserScope{.memberMode = true, .memberSize = 0})),
              (std::vector<std::string>{"Hund2"}));
}

TEST_F(ChooserRows, TeamsAreListedOneRowEachWhateverTheClasses) {
    test::AddTeam(meet, "Lynet", kTeamSmall);
    // A team whose class is cleared still gets its row beside the one with a class, though no
    // class is chosen.
    meet.teams[static_cast<size_t>(test::AddTeam(meet, "Uten klasse", kTeamSmall))].classSlot = -1;
    const std::vector<ChooserRow> rows = BuildChooserRows(meet, ChooserScope{.teamMode = true, .allClasses = false});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].team && rows[1].team);
    EXPECT_EQ(rows[0].classSlot, kTeamSmall);
    EXPECT_EQ(rows[1].index, 1);
}

// The selection sort rows are measured against: each time the smallest
// key among the rows left; ties as the keys say.
std::vector<ChooserRow> SelectionSorted(const MeetState& meet, std::vector<ChooserRow> rows, int32_t key) {
    // Class-less rows are taken out first and appended at the end in their original order. With
    // strict less-than, the first of equal start numbers wins; with less-or-equal, the last of
    // equal texts wins. So rows A, B and C with the same text come out C, B, A.
    std::vector<ChooserRow> placed;
    std::vector<ChooserRow> classless;
    std::vector<ChooserRow> left;
    for (const ChooserRow& r : rows) (r.classSlot < 0 ? classless : left).push_back(r);
    while (!left.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < left.size(); ++i) {
            if (key == kKeyStartNo) {
                const int a = meet.equipages[static_cast<size_t>(left[i].index)].entries[left[i].kind].startNo;
                const int b = meet.equipages[static_cast<size_t>(left[best].index)].entries[left[best].kind].startNo;
                if (a < b) best = i;  // equal: the earlier stays
            } else {
                const int c = CompareFolded(ChooserKeyText(meet, left[i], key).text,
                                            ChooserKeyText(meet, left[best], key).text);
                if (c <= 0) best = i;  // equal: the later is taken
            }
        }
        placed.push_back(left[best]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    placed.insert(placed.end(), classless.begin(), classless.end());
    return placed;
}

TEST_F(ChooserRows, EveryKeySortsAsTheSelectionSortWithItsTieRule) {
    // Few distinct values, so that ties are many; letters in both cases.
    std::mt19937 random(7);
    // Ten values, including an empty name and one starting with an underscore; three begin with
    // bytes above ASCII.
    const char* names[] = {"anna", "Anna", "Bo", "bo", "\xc5se", "\xc6gir", "\xd8yvind", "_x", "", "Zorro"};
    for (int i = 0; i < 300; ++i) {
        const std::string dog = Cp1252ToUtf8(names[random() % 10]);
        const int e = Add(meet, dog, Cp1252ToUtf8(names[random() % 10]), Cp1252ToUtf8(names[random() % 10]));
        // Start numbers 8000 to 8019 across 300 entries force many equal numbers, and about a
        // third of the equipages also enter Agility.
        test::Enter(meet, e, kHoppSmall2, 0, 8000 + static_cast<int>(random() % 20));
        if (random() % 3 == 0) test::Enter(meet, e, kAgilitySmall2, 0, 8000 + static_cast<int>(random() % 20));
        // About one in seven lose both start numbers and become late, so they are listed only as
        // class-less rows.
        if (random() % 7 == 0) {
            meet.equipages[static_cast<size_t>(e)].entries[0].startNo = 0;
            meet.equipages[static_cast<size_t>(e)].entries[2].startNo = 0;
            meet.equipages[static_cast<size_t>(e)].lateEntry = 1;
        }
    }
    const std::vector<ChooserRow> rows = BuildChooserRows(meet, ChooserScope{.allClasses = true});
    for (const int32_t key : {kKeyRegNo, kKeyDogName, kKeyHandler, kKeyStartNo}) {
        SCOPED_TRACE(key);
        std::vector<ChooserRow> sorted = rows;
        // The result is compared position by position by equipage and entry, so any difference in
        // tie handling shows.
        SortChooserRows(meet, sorted, key);
        const std::vector<ChooserRow> expected = SelectionSorted(meet, rows, key);
        ASSERT_EQ(sorted.size(), expected.size());
        for (size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(sorted[i].index, expected[i].index) << i;
            EXPECT_EQ(sorted[i].kind, expected[i].kind) << i;
        }
    }
}

TEST_F(ChooserRows, TextsSortWithoutRegardToCaseAndNorwegianLettersInCodePageOrder) {
    for (const char* handler : {"Øyvind", "Åse", "ærlig", "Æsa", "anders", "Bjørn", "åsmund"}) {
        // Each name is both dog and handler, so Dogs shows the handler order.
        const int e = Add(meet, handler, handler, "R");
        test::Enter(meet, e, kHoppSmall2, 0, 8000 + e);
    }
    std::vector<ChooserRow> rows = BuildChooserRows(meet, ChooserScope{.allClasses = true});
    // Code page 1252 places Å, Æ and Ø above every ASCII letter and below å and æ. With only ASCII
    // folded, the capitals sort before the lowercase ones.
    SortChooserRows(meet, rows, kKeyHandler);
    // Only ASCII letters fold: "å" and "æ" come after every capital.
    EXPECT_EQ(Dogs(meet, rows),
              (std::vector<std::string>{"anders", "Bjørn", "Åse", "Æsa", "Øyvind", "åsmund", "ærlig"}));
}

TEST_F(ChooserRows, EqualTextsPutTheLaterRowFirstAndEqualNumbersTheEarlier) {
    for (const char* dog : {"Første", "Andre", "Tredje"}) {
        // Same handler, same registration text and same start number 8100; only the order of
        // insertion differs.
        const int e = Add(meet, dog, "Samme", "SAMME");
        test::Enter(meet, e, kHoppSmall2, 0, 8100);
    }
    // The second equipage's registration is lowercased, so the registration key ties only if case
    // is ignored.
    CopyText(meet.equipages[1].regNo, "samme");
    const auto sortedBy = [&](int32_t key) {
        std::vector<ChooserRow> rows = BuildChooserRows(meet, ChooserScope{.allClasses = true});
        SortChooserRows(meet, rows, key);
        return Dogs(meet, rows);
    };
    const std::vector<std::string> laterFirst{"Tredje", "Andre", "Første"};
    EXPECT_EQ(sortedBy(kKeyHandler), laterFirst);
    EXPECT_EQ(sortedBy(kKeyRegNo), laterFirst) << "the case does not count";
    // Equal start numbers keep insertion order, the reverse of the text keys.
    EXPECT_EQ(sortedBy(kKeyStartNo), (std::vector<std::string>{"Første", "Andre", "Tredje"}));
}

class ChooserSearch : public ChooserRows {
protected:
    void SetUp() override {
        ChooserRows::SetUp();
        // Sorted by start number: row n is the n-th of these.
        const struct {
            const char* dog;
            const char* handler;
            const char* regNo;
            int startNo;
        } equipages[] = {
            {"Bamse", "Per", "NO1", 101},   {"Anton", "Kari", "SE9", 120},  {"Trofast", "Andreas", "DK3", 125},
            {"Anita", "Ola", "ANX", 200},   {"Fido", "Vera", "NO2", 1200},  {"Ivo", "Dina", "ANDY", 1205},
        };
        for (const auto& e : equipages) {
            const int i = Add(meet, e.dog, e.handler, e.regNo);
            test::Enter(meet, i, kHoppSmall2, 0, e.startNo);
        }
        rows = BuildChooserRows(meet, ChooserScope{.allClasses = true});
        SortChooserRows(meet, rows, kKeyStartNo);
    }
    // Searches the non-team rows with the word converted to code page text; - stands for no row
    // found.
    std::string Found(const std::string& word) {
        const int32_t row = SearchChooserRows(meet, rows, false, Utf8ToCp1252(word));
        return row < 0 ? "-" : Dogs(meet, {rows[static_cast<size_t>(row)]})[0];
    }
    std::vector<ChooserRow> rows;
};

TEST_F(ChooserSearch, TheWordFindsTheLongestMatchPreferringStartNumberHandlerDogRegistration) {
    // The score is how many leading characters of the word agree, ignoring case: ANT agrees with
    // the dog Anton in three but with Trofast's handler in two. With no agreement at all, the
    // first row is returned. Among equal start-number scores the earlier row wins, so 12 picks 120
    // over 1200 and 1205.
    const struct {
        const char* word;
        const char* dog;
    } cases[] = {
        {"12", "Anton"},    // the first start number beginning with 12
        {"120", "Anton"},
        {"1205", "Ivo"},
        {"9", "Bamse"},     // no number matches: the first row
        {"", "Bamse"},
        {"an", "Trofast"},  // handler "Andreas" before dog "Anton" and "ANX" on equal length
        {"ANT", "Anton"},   // the dog matches longer than the handler
        {"andy", "Ivo"},    // the registration number alone matches four
        {"Din", "Ivo"},
        {"x", "Bamse"},     // nothing matches: the first row by start number
        {"ol", "Anita"},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(c.word), c.dog) << c.word;
}

TEST_F(ChooserSearch, TeamsAreFoundByNameAndByClubOnlyWhenItMatchesLonger) {
    MeetState teams;
    test::MakeFreshMeet(teams);
    const int a = test::AddTeam(teams, "Klubbens beste", kTeamSmall);
    CopyText(teams.teams[static_cast<size_t>(a)].club, "Asker");
    const int b = test::AddTeam(teams, "Askeladden", kTeamSmall);
    CopyText(teams.teams[static_cast<size_t>(b)].club, "Bergen");
    teams.teams[static_cast<size_t>(b)].startNo = 9002;
    // Rows follow team order here, so Askeladden is row 1.
    const std::vector<ChooserRow> list = BuildChooserRows(teams, ChooserScope{.teamMode = true});
    // Aske agrees in four characters both with the club Asker and with the name Askeladden, and
    // the name wins.
    EXPECT_EQ(SearchChooserRows(teams, list, true, "Aske"), 1) << "equal lengths: the team name wins";
    // Asker agrees with the club in five characters, more than the four of Askeladden, so the
    // first team wins.
    EXPECT_EQ(SearchChooserRows(teams, list, true, "Asker"), 0);
    // 900 matches the start of Askeladden's start number 9002.
    EXPECT_EQ(SearchChooserRows(teams, list, true, "900"), 1);
    // An empty row list gives -1.
    EXPECT_EQ(SearchChooserRows(teams, std::vector<ChooserRow>{}, true, "A"), -1);
}

}  // namespace
}  // namespace kavalto
