// The during-the-meet page in the real window: a small club meet, the keys
// and clicks of the operator, and what the records and "Current.agi" hold
// after each of them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "meet/journal.h"
#include "pages/during_meet.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "rules/start_order.h"
#include "support/meet_builder.h"
#include "ui/list_panel.h"

namespace kavalto::test {

inline constexpr int kHoppSmall1 = 0;
inline constexpr int kHoppSmall3 = 2;
inline constexpr int kAgilitySmall1 = 12;
inline constexpr int kAgilitySmall3 = 14;
inline constexpr int kTeamSmall = 24;

// Ids of the page.
inline constexpr int32_t kClock = 4095;
inline constexpr int32_t kShowBig = 4155;
inline constexpr int32_t kShowCombinedBig = 4156;
inline constexpr int32_t kHideBig = 4157;
inline constexpr int32_t kCritique = 4061;
inline constexpr int32_t kResultsButton = 4060;
inline constexpr int32_t kCombinedButton = 4154;
inline constexpr int32_t kJudgeButton = 4064;
inline constexpr int32_t kInSeasonMark = 4038;
inline constexpr int32_t kAddFault = 4040;
inline constexpr int32_t kAddRefusal = 4041;
inline constexpr int32_t kDisk = 4048;
inline constexpr int32_t kAbsent = 4049;
inline constexpr int32_t kCert = 4076;
inline constexpr int32_t kFind = 4069;
inline constexpr int32_t kNextOpen = 4043;
inline constexpr int32_t kFirst = 4047;
inline constexpr int32_t kPrevious = 4045;
inline constexpr int32_t kNext = 4044;
inline constexpr int32_t kLast = 4046;
inline constexpr int32_t kClassList = 5001;
inline constexpr int32_t kCourseLength = 344;
inline constexpr int32_t kStandardTime = 343;
inline constexpr int32_t kMaxTimeBox = 367;
inline constexpr int32_t kTeamNameBox = 143;
inline constexpr int32_t kStartNoField = 333;
inline constexpr int32_t kTimeField = 350;
inline constexpr int32_t kFaultsField = 351;
inline constexpr int32_t kRefusalsField = 352;

// A club meet of one run. Hopp Small 1: five dogs, start numbers 8001 to
// 8005, course data set, maximum time on. Agility Small 1: two of them
// (8101, 8102). Hopp Small 3 (a level-3 class): one dog (8201). The small
// team class: a team of three of the Hopp dogs (team numbers 9001 to 9003)
// and a dog of the class in no team (9004).
inline void MakeMeetDay(MeetState& meet) {
    meet.info.meetForm = 1;
    meet.info.singleRun = 1;
    meet.info.currentRun = 0;
    for (const int slot : {kHoppSmall1, kAgilitySmall1, kHoppSmall3, kTeamSmall}) {
        ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
        c.courseLength[0] = 150;
        c.standardTime[0] = 4000;
        CopyText(c.judge, slot == kAgilitySmall1 ? "Kari Dommer" : "Per Dommer");
    }
    meet.classes[kHoppSmall1].maxTimeOn = 1;
    meet.classes[kHoppSmall1].maxTimePercent = 200;
    const char* names[] = {"Aks", "Bris", "Cato", "Dina", "Eik"};
    for (int i = 0; i < 5; ++i) {
        const int e = AddEquipage(meet, names[i]);
        CopyText(meet.equipages[static_cast<size_t>(e)].club, "Klubben");
        Enter(meet, e, kHoppSmall1, 0, 8001 + i);
    }
    Enter(meet, 0, kAgilitySmall1, 0, 8101);
    Enter(meet, 1, kAgilitySmall1, 0, 8102);
    const int top = AddEquipage(meet, "Fant");
    Enter(meet, top, kHoppSmall3, 0, 8201);
    AddTeam(meet, "Lynet", kTeamSmall, 0, 1, 2);
    CopyText(meet.teams[0].club, "Lagklubben");
    meet.teams[0].startNo = 9000;
    for (int i = 0; i < 3; ++i) meet.equipages[static_cast<size_t>(i)].entries[kEntryTeam].startNo = 9001 + i;
    Enter(meet, 3, kTeamSmall, 0, 9004);
    OrderAllClasses(meet);
    // Left its team: it keeps its place after the team's members.
    meet.equipages[3].entries[kEntryTeam].startOrder[0] = 3;
}

class DuringMeetTest : public PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
        MakeMeetDay(meet());
        ShowPage(kPageDuringMeet);
    }

    // The run of an equipage's entry for the class, in memory and autosaved.
    RunResult& Run(int e, int slot) {
        return meet().equipages[static_cast<size_t>(e)].entries[EntryOfClass(slot)].run[meet().info.currentRun];
    }
    RunResult SavedRun(int e, int slot) {
        const MeetState saved = AutosavedMeet();
        return saved.equipages[static_cast<size_t>(e)].entries[EntryOfClass(slot)].run[saved.info.currentRun];
    }
    int Current() const { return meet().currentEquipage; }
    std::string Field(int32_t id) const { return GetText(widgets(), id); }
    bool Enabled(int32_t id) const {
        const int32_t i = FindButton(bar(), id);
        return i >= 0 && bar().buttons[static_cast<size_t>(i)].enabled != 0;
    }
    bool Visible(int32_t id) const {
        const int32_t i = FindButton(bar(), id);
        return i >= 0 && bar().buttons[static_cast<size_t>(i)].visible != 0;
    }
    bool ItemVisible(int32_t id) const {
        const int32_t i = ItemIndex(id);
        return i >= 0 && widgets().items[static_cast<size_t>(i)].visible != 0;
    }
    bool FieldEnabled(int32_t id) const {
        TextField* f = FindTextField(widgets(), id);
        return f != nullptr && f->id == id && f->enabled != 0;
    }
    std::string Box(int32_t id) const { return FindValueBox(widgets(), id)->text; }

    void PickClass(int slot) {
        const DropDown& d = *FindDropDown(widgets(), kClassList);
        for (int32_t i = 0; i < d.count; ++i) {
            if (d.options[static_cast<size_t>(i)].value == slot) {
                PickOption(kClassList, i);
                ASSERT_EQ(meet().currentClass, slot);
                return;
            }
        }
        FAIL() << "class " << slot << " is not offered";
    }
    std::vector<int32_t> OfferedClasses() const {
        const DropDown& d = *FindDropDown(widgets(), kClassList);
        std::vector<int32_t> offered;
        for (int32_t i = 0; i < d.count; ++i) offered.push_back(d.options[static_cast<size_t>(i)].value);
        return offered;
    }
    // A key pressed where the operator's keys go (the open field, else the view).
    void Key(Qt::Key key) { PressKey(key); }
    void Letter(char c) { TypeText(std::string(1, c)); }

    // The status line as the operator sees it now.
    std::string Status() {
        view()->repaint();
        return static_cast<const during_meet::State*>(view()->pageState(kPageDuringMeet))->statusShown;
    }
    // What "Current.log" holds, line by line.
    std::vector<JournalLine> Journal() const { return ReadJournal(JournalPath(app->dataFolder)).lines; }

    std::vector<int32_t> PopupCodes() const {
        std::vector<int32_t> codes;
        for (int32_t i = 0; i < bar().popup.count; ++i) codes.push_back(bar().popup.entries[static_cast<size_t>(i)].code);
        return codes;
    }
};

}  // namespace kavalto::test
