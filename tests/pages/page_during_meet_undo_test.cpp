// Undo and redo of results on page 5: back through every change since the
// program started, in any class, each shown, autosaved and journaled.
#include <gtest/gtest.h>

#include "page_during_meet_fixture.h"

namespace kavalto {
namespace {

using namespace test;

class UndoRedo : public DuringMeetTest {
protected:
    void Undo() { PressKey(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { PressKey(Qt::Key_Y, Qt::ControlModifier); }
    std::vector<std::string> Sources() const {
        std::vector<std::string> sources;
        for (const JournalLine& line : Journal()) sources.push_back(line.source + " " + line.field);
        return sources;
    }
};

// A time and a fault in Hopp Small 1, a time in Agility Small 1 after the
// class changed; then back, forward, and a new change that ends redo.
TEST_F(UndoRedo, StepsBackAndForthAcrossClassesShowingEachChange) {
    Key(Qt::Key_Return);
    TypeText("40.11");
    Key(Qt::Key_Return);  // Aks's time; Bris is next
    TypeText("F");        // Bris's fault
    PickClass(kAgilitySmall1);
    Key(Qt::Key_Return);
    TypeText("35");
    Key(Qt::Key_Return);  // Aks's Agility time; Bris is next, "Tid" open
    ASSERT_EQ(Current(), 1);
    TypeText("3");        // typed and not committed: dropped by the undo

    const struct {
        const char* name;
        bool undo;
        int slot;
        int equipage;
        int aksHopp, brisFaults, aksAgility;  // the records afterwards
        const char* told;
    } steps[] = {
        {"undo the Agility time", true, kAgilitySmall1, 0, 4011, 1, 0, "Angret: Tid fra 35.00 til 0.00 (St.Nr. 8101 Aks)"},
        {"undo the fault in the other class", true, kHoppSmall1, 1, 4011, 0, 0, "Angret: Feil fra 1 til 0 (St.Nr. 8002 Bris)"},
        {"undo the first time", true, kHoppSmall1, 0, 0, 0, 0, "Angret: Tid fra 40.11 til 0.00 (St.Nr. 8001 Aks)"},
        {"nothing more to undo", true, kHoppSmall1, 0, 0, 0, 0, "Ingen endring å angre"},
        {"redo the first time", false, kHoppSmall1, 0, 4011, 0, 0, "Gjort igjen: Tid fra 0.00 til 40.11 (St.Nr. 8001 Aks)"},
        {"redo the fault", false, kHoppSmall1, 1, 4011, 1, 0, "Gjort igjen: Feil fra 0 til 1 (St.Nr. 8002 Bris)"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.undo) {
            Undo();
        } else {
            Redo();
        }
        EXPECT_EQ(meet().currentClass, s.slot);
        EXPECT_EQ(Current(), s.equipage);
        EXPECT_EQ(Status(), s.told);
        const MeetState saved = AutosavedMeet();
        EXPECT_EQ(saved.equipages[0].entries[kEntryHopp].run[0].time, s.aksHopp);
        EXPECT_EQ(saved.equipages[1].entries[kEntryHopp].run[0].faults, s.brisFaults);
        EXPECT_EQ(saved.equipages[0].entries[kEntryAgility].run[0].time, s.aksAgility);
        EXPECT_EQ(saved.equipages[1].entries[kEntryAgility].run[0].time, 0) << "the 3 typed was dropped";
    }

    // A new change after an undo: the Agility time cannot come back.
    TypeText("V");
    EXPECT_EQ(Run(1, kHoppSmall1).refusals, 1);
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Status(), "Ingen endring å gjøre igjen");
    EXPECT_EQ(SavedRun(0, kAgilitySmall1).time, 0);

    EXPECT_EQ(Sources(), (std::vector<std::string>{"key time", "key faults", "key time", "undo time", "undo faults",
                                                   "undo time", "redo time", "redo faults", "key refusals"}));
    const JournalLine undo = Journal()[3];
    EXPECT_EQ(undo.oldValue, "35.00");
    EXPECT_EQ(undo.newValue, "0.00");
    EXPECT_EQ(undo.classSlot, kAgilitySmall1);
    EXPECT_EQ(undo.startNo, 8101);
}

TEST_F(UndoRedo, DiskAndAnAwardAreUndoneLikeAnyResult) {
    PickClass(kHoppSmall3);
    ClickButton(kDisk);
    ClickButton(kCert);
    ASSERT_EQ(SavedRun(5, kHoppSmall3).disqualified, 1);
    ASSERT_EQ(AutosavedMeet().equipages[5].entries[kEntryHopp].awards[kAwardCert], 1);

    Undo();
    EXPECT_EQ(AutosavedMeet().equipages[5].entries[kEntryHopp].awards[kAwardCert], 0);
    EXPECT_EQ(bar().buttons[static_cast<size_t>(FindButton(bar(), kCert))].pressed, 0);
    EXPECT_EQ(Status(), "Angret: Cert fra ja til nei (St.Nr. 8201 Fant)");
    Undo();
    EXPECT_EQ(SavedRun(5, kHoppSmall3).disqualified, 0);
    EXPECT_EQ(bar().buttons[static_cast<size_t>(FindButton(bar(), kDisk))].pressed, 0);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"button disqualified", "button cert", "undo cert",
                                                   "undo disqualified"}));
}

}  // namespace
}  // namespace kavalto
