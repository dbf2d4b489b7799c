// Long results lists on the big screen: every row of the class is shown
// within one turn of the pages, and no text of any row runs into another at
// the screen sizes the secretariats use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "big_screen_fixture.h"
#include "rules/result_list.h"
#include "ui/text_drawing.h"

namespace kavalto::test {
namespace {

struct Size {
    int32_t width, height;
};
constexpr Size kScreens[] = {{800, 600}, {1024, 768}, {1920, 1080}};

// The rectangle a recorded text covers.
struct TextRect {
    int32_t left, top, right, bottom;
    const DrawnText* text;
};

TextRect RectOf(const DrawnText& t) {
    int32_t width = TextWidth(t.bold, t.size, t.text);
    if (t.clipWidth > 0) width = std::min(width, t.clipWidth - 10);
    return {t.x, t.y, t.x + width, t.y + t.size, &t};
}

// Every pair of drawn texts whose rectangles overlap, as "a | b".
std::vector<std::string> Overlaps(const std::vector<DrawnText>& drawn) {
    std::vector<TextRect> rects;
    for (const DrawnText& t : drawn) rects.push_back(RectOf(t));
    std::vector<std::string> found;
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const TextRect& a = rects[i];
            const TextRect& b = rects[j];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
                found.push_back(a.text->text + " | " + b.text->text);
            }
        }
    }
    return found;
}

class BigScreenPaging : public BigScreenTest {
protected:
    std::vector<std::string> dogs;     // every starter of the Hopp class, in entry order

    // A class of `count`: the first `eliminated` disqualified or over their
    // time, the next `absent` not present, the rest placed with times past
    // 100 seconds; long names, as the clubs' files have them. Each dog runs
    // the Agility twin too, for the combined list.
    void FullClass(int count, int eliminated, int absent) {
        for (int i = 0; i < count; ++i) {
            const std::string dog = "Elvedalens Kvikke Mira " + std::to_string(i);
            Outcome o{10000 + 97 * i, i % 4, i % 3};
            if (i < eliminated) o = {10968 + i, 0, 0, 1};
            else if (i < eliminated + absent) o = {0, 0, 0, 0, 1};
            const int e = Starter(kHopp, dog, o);
            CopyText(meet.equipages[static_cast<size_t>(e)].club, "Fjellbygda Brukshundklubb avd. " + std::to_string(i));
            ClassEntry& agility = Enter(meet, e, kAgility, 0, 500 + i);
            agility.startOrder[0] = i;
            CopyText(agility.handler, "Kari Nordmann-Fjellbygda " + std::to_string(i));
            Record(e, kAgility, {12500 + 31 * i, i % 2, 0, i == count - 1 ? 1 : 0});
            dogs.push_back(dog);
        }
    }

    // Ten teams of three with long names, every member run.
    void FullTeamClass() {
        state.shownClass = kTeamClass;
        for (int t = 0; t < 10; ++t) {
            int members[3];
            for (int m = 0; m < 3; ++m) {
                members[m] = Starter(kTeamClass, "Lagets hund nummer " + std::to_string(3 * t + m),
                                     {10400 + 123 * t + m, m, t % 2, t == 9 ? 1 : 0});
            }
            const int team = AddTeam(meet, "Fjellbygda Flygende Lag " + std::to_string(t), kTeamClass, members[0],
                                     members[1], members[2]);
            CopyText(meet.teams[static_cast<size_t>(team)].club, "Fjellbygda Hundeklubb");
        }
    }

    // The dogs' names drawn below "Resultater", top to bottom.
    std::vector<std::string> ResultNames() const {
        const DrawnText* heading = Find("Resultater");
        std::vector<std::string> names;
        if (heading == nullptr) return names;
        for (const DrawnText& t : drawn) {
            if (t.y > heading->y && t.text.rfind("Elvedalens", 0) == 0) names.push_back(t.text);
        }
        return names;
    }
};

TEST_F(BigScreenPaging, EveryRowOfALongClassIsShownWithinOneTurnOfThePages) {
    FullClass(60, 8, 5);
    Starter(kHopp, "Venter En");
    Starter(kHopp, "Venter To");
    state.resultsPage = 0;
    Paint(1024, 768);
    const std::vector<std::string> firstPage = ResultNames();
    ASSERT_FALSE(firstPage.empty());
    ASSERT_LT(firstPage.size(), 60u) << "the class must be too long for one page";

    std::vector<std::string> shown;
    int pages = 0;
    for (int page = 0; page < 60; ++page) {
        state.resultsPage = page;
        Paint(1024, 768);
        const std::vector<std::string> names = ResultNames();
        if (page > 0 && names == firstPage) break;  // turned round to the first page
        ++pages;
        SCOPED_TRACE(page);
        // Each page keeps its heading, its column titles and the next starters.
        EXPECT_TRUE(Shows("Resultater"));
        EXPECT_TRUE(Shows("Tot Feil"));
        EXPECT_TRUE(Shows("Neste Startende"));
        EXPECT_TRUE(Shows("Venter En"));
        shown.insert(shown.end(), names.begin(), names.end());
    }
    ASSERT_GT(pages, 1);
    for (int page = 0; page < pages; ++page) {
        state.resultsPage = page;
        Paint(1024, 768);
        EXPECT_TRUE(Shows("Side " + std::to_string(page + 1) + "/" + std::to_string(pages))) << page;
    }

    // Once each, in the results list's order: placed first, then the
    // eliminated and the absent.
    BuildResultList(meet, kHopp, false);
    ASSERT_EQ(meet.resultList.placedOrEliminatedCount, 60);
    ASSERT_EQ(meet.resultList.placedCount, 47);
    std::vector<std::string> expected;
    for (int r = 0; r < meet.resultList.placedOrEliminatedCount; ++r) {
        const int e = meet.resultList.rows[static_cast<size_t>(r)].equipage;
        expected.emplace_back(FieldText(meet.equipages[static_cast<size_t>(e)].dogName));
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(BigScreenPaging, AListThatFitsHasOnePageAndNoPageNumber) {
    FullClass(5, 1, 1);
    for (const int page : {0, 1, 7}) {
        state.resultsPage = page;
        Paint(1024, 768);
        EXPECT_EQ(ResultNames().size(), 5u) << page;
        for (const DrawnText& t : drawn) EXPECT_NE(t.text.rfind("Side ", 0), 0u) << t.text;
    }
}

TEST_F(BigScreenPaging, ATeamStaysWholeOnItsPage) {
    FullTeamClass();
    std::set<std::string> teamsSeen;
    for (int page = 0; page < 10; ++page) {
        state.resultsPage = page;
        Paint(800, 600);
        for (const DrawnText& t : drawn) {
            if (t.text.rfind("Fjellbygda Flygende Lag ", 0) != 0) continue;
            teamsSeen.insert(t.text);
            // Its three members follow it on the same page.
            const int members = static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](const DrawnText& m) {
                return m.text.rfind("Lagets hund", 0) == 0 && m.y > t.y && m.y <= t.y + 3 * 21;
            }));
            EXPECT_EQ(members, 3) << t.text << " on page " << page;
        }
    }
    EXPECT_EQ(teamsSeen.size(), 10u);
}

TEST_F(BigScreenPaging, NoTwoTextsOverlapOnAnyScreen) {
    FullClass(20, 3, 2);
    Starter(kHopp, "Venter En");
    const struct {
        const char* name;
        bool combined;
        bool team;
    } modes[] = {{"plain", false, false}, {"combined", true, false}, {"team", false, true}};
    for (const auto& mode : modes) {
        if (mode.team) FullTeamClass();
        state.showCombined = mode.combined;
        for (const Size& size : kScreens) {
            for (int page = 0; page < 3; ++page) {
                SCOPED_TRACE(testing::Message() << mode.name << " " << size.width << "x" << size.height << " page "
                                                << page);
                state.resultsPage = page;
                Paint(size.width, size.height);
                ASSERT_FALSE(drawn.empty());
                EXPECT_EQ(Overlaps(drawn), std::vector<std::string>{});
                for (const DrawnText& t : drawn) {
                    EXPECT_LE(RectOf(t).right, size.width) << t.text;
                }
            }
        }
    }
}

TEST_F(BigScreenPaging, CombinedTeamsOnANarrowScreenDoNotOverlap) {
    FullTeamClass();
    meet.info.singleRun = 0;
    meet.info.currentRun = 1;
    meet.classes[kTeamClass].inRun[1] = 1;
    for (EquipageRecord& e : meet.equipages) {
        ClassEntry& entry = e.entries[kEntryTeam];
        entry.entered[1] = 1;
    }
    for (TeamRecord& t : meet.teams) t.inRun[1] = 1;
    for (int e = 0; e < meet.equipageCount(); ++e) Record(e, kTeamClass, {12345 + e, 1, 1}, 1);
    ChooseShownClass(state, meet, kTeamClass, true);
    ASSERT_TRUE(state.showCombined);
    for (const Size& size : kScreens) {
        SCOPED_TRACE(size.width);
        Paint(size.width, size.height);
        ASSERT_TRUE(Shows("2. L\xF8p"));
        EXPECT_EQ(Overlaps(drawn), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kavalto::test
