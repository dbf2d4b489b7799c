// The list panel's cells make room for their widest text: a cell whose
// text is wider than the page made it pushes the cells right of it along,
// and when the row would then run into the scroll bar the font gets
// smaller; no text is cut and no two run into each other.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/list_panel.h"
#include "ui/text_drawing.h"
#include "ui_fixture.h"

namespace kavalto {
namespace {

class ListPanelCells : public ::testing::Test {
protected:
    ListPanelCells() {
        fixture.ui.hooks.send = [this](const PageEvent& e) {
            if (e.type != kEventFillRow) return;
            for (size_t c = 0; c < texts.size(); ++c) {
                std::snprintf(panel.cells[c].text, sizeof panel.cells[c].text, "%s", texts[c].c_str());
            }
        };
    }

    // Two cells as a page places them: at 200 and 300, 100 wide.
    void Show(std::vector<std::string> cellTexts) {
        texts = std::move(cellTexts);
        panel.id = 5;
        panel.topRow = 8;
        panel.rows = 3;
        panel.cellCount = static_cast<int32_t>(texts.size());
        for (size_t c = 0; c < texts.size(); ++c) {
            panel.cells[c].x = 200 + 100 * static_cast<int32_t>(c);
            panel.cells[c].width = 100;
        }
        panel.shown = true;
        ResetListPanel(panel, fixture.ui);
        DrawListPanel(panel, fixture.ui);
    }

    // The columns of the panel on the first row's line that hold (white) text.
    std::vector<bool> InkColumns() const {
        std::vector<bool> ink(static_cast<size_t>(fixture.ui.screen.width), false);
        const int32_t top = panel.y + 5;
        for (int32_t y = top; y < top + panel.rowHeight; ++y) {
            for (int32_t x = panel.x; x < panel.x + panel.width; ++x) {
                const Colour p = PixelAt(fixture.ui.screen, x, y);
                if (p.red > 200 && p.green > 200 && p.blue > 200) ink[static_cast<size_t>(x)] = true;
            }
        }
        return ink;
    }
    static int32_t LastInk(const std::vector<bool>& ink) {
        for (int32_t x = static_cast<int32_t>(ink.size()) - 1; x >= 0; --x) {
            if (ink[static_cast<size_t>(x)]) return x;
        }
        return -1;
    }

    test::UiFixture fixture;
    ListPanel panel;
    std::vector<std::string> texts;
};

TEST_F(ListPanelCells, AWideTextPushesTheNextCellInsteadOfBeingCut) {
    const std::string club = "Fjellbygda Brukshundklubb avdeling Nord";
    Show({club, "Ikke Sent"});
    const int32_t size = fixture.ui.grid.normalFontSize;
    const int32_t clubEnd = 200 + TextWidth(false, size, club);
    ASSERT_GT(clubEnd, 300) << "the text must be wider than its cell";
    const std::vector<bool> ink = InkColumns();
    // The whole club name is drawn, then a gap, then the second text.
    bool clubTail = false;
    for (int32_t x = clubEnd - 8; x <= clubEnd; ++x) clubTail = clubTail || ink[static_cast<size_t>(x)];
    EXPECT_TRUE(clubTail) << "the club name is cut";
    for (int32_t x = clubEnd + 2; x < clubEnd + 5; ++x) EXPECT_FALSE(ink[static_cast<size_t>(x)]) << x;
    EXPECT_GT(LastInk(ink), clubEnd + TextWidth(false, size, "Ikke Sent") - 4);
}

TEST_F(ListPanelCells, ARowTooWideForThePanelGetsASmallerFont) {
    Show({"x"});
    const int32_t right = panel.scrollBarX - 2;
    const int32_t size = fixture.ui.grid.normalFontSize;
    // Three texts that fit side by side two sizes smaller, not at the page's size.
    std::string name;
    auto row = [&](int32_t s) { return 200 + 3 * TextWidth(false, s, name) + 2 * 6; };
    while (row(size - 2) <= right - 20) name += 'M';
    ASSERT_GT(row(size), right);
    Show({name, name, name});
    const std::vector<bool> ink = InkColumns();
    EXPECT_LE(LastInk(ink), right);
    EXPECT_GT(LastInk(ink), 200 + 2 * TextWidth(false, size - 2, name)) << "all three are drawn whole";
}

}  // namespace
}  // namespace kavalto
