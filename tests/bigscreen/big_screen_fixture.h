// A meet with one Hopp class (Hopp Large 1, its Agility twin) and a team
// class, painted on the big screen into an offscreen frame whose texts are
// recorded as they are drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bigscreen/big_screen_paint.h"
#include "meet/class_catalogue.h"
#include "meet/meet_state.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"

namespace kavalto::test {

inline constexpr int kHopp = 8;       // Hopp Large 1
inline constexpr int kAgility = 20;   // Agility Large 1
inline constexpr int kTeamClass = 26;

struct Outcome {
    int time = 0;
    int faults = 0;
    int refusals = 0;
    int disqualified = 0;
    int notPresent = 0;
};

class BigScreenTest : public ::testing::Test {
protected:
    std::unique_ptr<MeetState> owned = std::make_unique<MeetState>();
    MeetState& meet = *owned;
    RecordingNotifier notifier;
    BigScreenState state;
    BigScreenCache cache;
    Surface frame;
    std::vector<DrawnText> drawn;

    void SetUp() override {
        MakeFreshMeet(meet);
        meet.notifier = &notifier;
        for (int slot : {kHopp, kAgility, kTeamClass}) {
            ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
            c.courseLength[0] = c.courseLength[1] = 180;
            c.standardTime[0] = c.standardTime[1] = 4000;
            c.maxTime[0] = c.maxTime[1] = 6000;
        }
        state.shownClass = kHopp;
    }

    // An equipage entered in the class for the run, last in its start order.
    int Starter(int slot, std::string_view dog, const Outcome& outcome = {}, int run = 0) {
        const int e = AddEquipage(meet, dog, 2);
        EquipageRecord& record = meet.equipages[static_cast<size_t>(e)];
        CopyText(record.club, "Klubb " + std::string(dog));
        ClassEntry& entry = Enter(meet, e, slot, run, 100 + e);
        CopyText(entry.handler, "F\xF8rer " + std::string(dog));
        entry.startOrder[run] = Entrants(slot, run) - 1;
        Record(e, slot, outcome, run);
        return e;
    }

    void Record(int equipage, int slot, const Outcome& o, int run = 0) {
        SetRun(meet, equipage, slot, run, o.time, o.faults, o.refusals, o.disqualified, o.notPresent);
    }

    int Entrants(int slot, int run) const {
        int n = 0;
        for (const EquipageRecord& e : meet.equipages) {
            const ClassEntry& entry = e.entries[EntryOfClass(slot)];
            if (entry.classSlot == slot && entry.entered[run] != 0) ++n;
        }
        return n;
    }

    void Paint(int32_t width = 1280, int32_t height = 800) {
        Free(frame);
        if (width > 0 && height > 0) {
            ASSERT_TRUE(Create(frame, width, height));
        }
        drawn.clear();
        PaintBigScreen(frame, meet, state, cache, notifier, &drawn);
    }

    // Column k of the frame's grid.
    int32_t X(int k) const { return 30 + k * (frame.width / 25); }

    const DrawnText* Find(std::string_view text) const {
        for (const DrawnText& t : drawn) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }
    bool Shows(std::string_view text) const { return Find(text) != nullptr; }

    // The texts drawn at one x, top to bottom.
    std::vector<const DrawnText*> Column(int32_t x) const {
        std::vector<const DrawnText*> column;
        for (const DrawnText& t : drawn) {
            if (t.x == x) column.push_back(&t);
        }
        return column;
    }

    // The text drawn at a point; empty when none is.
    std::string At(int32_t x, int32_t y) const {
        for (const DrawnText& t : drawn) {
            if (t.x == x && t.y == y) return t.text;
        }
        return {};
    }

    std::string LongName(int slot) const { return std::string(FieldText(meet.classLongName[slot])); }
};

}  // namespace kavalto::test
