// The title line on a narrow big screen: where the columns lie closer than
// the texts are wide, a text is pushed right of the one before it instead
// of being written over it; on a wide screen each keeps its column.
#include <gtest/gtest.h>

#include "big_screen_fixture.h"
#include "ui/text_drawing.h"

namespace kavalto::test {
namespace {

using BigScreenNarrowTitle = BigScreenTest;

TEST_F(BigScreenNarrowTitle, NoTitleTextRunsIntoTheNext) {
    meet.classes[kHopp].maxTimeOn = 1;
    state.clockRunning = true;
    CopyClockText(state, "12.05");
    const std::vector<std::string> texts = {"Klasse: " + LongName(kHopp), "Banelengde: 180", "Standard Tid: 40.00",
                                            "Maks Tid: 60.00", "Briefing: ", "12.05"};
    const struct {
        int32_t width;
        bool atColumns;
    } cases[] = {{800, false}, {1024, false}, {1920, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Paint(c.width, 600);
        int32_t end = 0;
        for (const std::string& text : texts) {
            const DrawnText* t = Find(text);
            ASSERT_NE(t, nullptr) << text;
            EXPECT_EQ(t->y, 20) << text;
            EXPECT_GE(t->x, end) << text << " is written over the text before it";
            end = t->x + TextWidth(true, 16, text);
        }
        EXPECT_LE(end, c.width) << "the line still fits the screen";
        if (c.atColumns) {
            EXPECT_EQ(Find("Banelengde: 180")->x, X(7));
            EXPECT_EQ(Find("Standard Tid: 40.00")->x, X(10));
            EXPECT_EQ(Find("Maks Tid: 60.00")->x, X(13));
            EXPECT_EQ(Find("Briefing: ")->x, X(16));
        }
    }
}

}  // namespace
}  // namespace kavalto::test
