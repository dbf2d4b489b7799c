// What the tests of the chooser, the lists and the start list editor share:
// the harness with the list panel's rows read as the page fills them,
// rows pressed, dragged and released with the real mouse, and the popup
// menu's entries clicked.
#pragma once

#include <string>

#include "app/cp1252.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "pages/page_links.h"
#include "ui/list_panel.h"
#include "ui/popup_menu.h"

namespace kavalto::test {

class ListPagesHarness : public PageHarness {
protected:
    ListPanel& panel() const { return view()->listPanel(); }
    PageContext& context() const { return view()->pageContext(); }
    PageLinks& links() const { return app->pageLinks; }

    // The text of a cell of row n as the current page fills it (UTF-8).
    std::string Cell(int32_t row, int32_t cell) {
        view()->Dispatch(PageEvent{kEventFillRow, row, 0});
        const ListCell& c = panel().cells[static_cast<size_t>(cell)];
        return Cp1252ToUtf8(std::string_view(c.text, strnlen(c.text, sizeof c.text)));
    }
    // The first row whose cell holds the text; -1 when none does.
    int32_t RowWith(int32_t cell, const std::string& text) {
        for (int32_t row = 0; row < panel().rows; ++row) {
            if (Cell(row, cell) == text) return row;
        }
        return -1;
    }
    std::vector<std::string> Column(int32_t cell) {
        std::vector<std::string> texts;
        for (int32_t row = 0; row < panel().rows; ++row) texts.push_back(Cell(row, cell));
        return texts;
    }

    // The middle of a row on the screen (it must be among the rows shown).
    QPoint RowPoint(int32_t row) const {
        const ListPanel& p = panel();
        EXPECT_TRUE(row >= p.firstRow && row < p.firstRow + p.visibleRows) << "row " << row << " is not shown";
        return {p.x + 60, p.y + 5 + (row - p.firstRow) * p.rowHeight + p.rowHeight / 2};
    }
    void ClickRow(int32_t row) { ClickAt(RowPoint(row)); }

    QWindow* Window() const { return frame->windowHandle(); }
    QPoint InWindow(QPoint p) const { return view()->mapTo(frame.get(), p); }
    void MoveTo(QPoint p) {
        QTest::mouseMove(Window(), InWindow(p));
        Settle();
    }
    void Press(QPoint p) {
        MoveTo(p + QPoint(1, 1));
        MoveTo(p);
        QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(p));
        Settle();
    }
    void Release(QPoint p) {
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(p));
        Settle();
    }


    bool Enabled(int32_t id) const {
        const int32_t index = FindButton(bar(), id);
        return index >= 0 && bar().buttons[static_cast<size_t>(index)].enabled != 0;
    }
    bool Visible(int32_t id) const {
        const int32_t index = FindButton(bar(), id);
        return index >= 0 && bar().buttons[static_cast<size_t>(index)].visible != 0;
    }
    bool Has(int32_t id) const { return FindButton(bar(), id) >= 0; }
    bool NavigationEnabled() const {
        for (const int32_t tab : {4011, 4012, 4013, 4015, 4006, 4007}) {
            if (!Enabled(tab)) return false;
        }
        return true;
    }
};

}  // namespace kavalto::test
