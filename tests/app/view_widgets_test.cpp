// The layout items inside the real window: presses, typing and resizes reach
// them through the view as the desktop delivers them.
#include <gtest/gtest.h>

#include <QApplication>

#include "view_fixture.h"
#include "ui/widget_set.h"

namespace kavalto::test {
namespace {

// Ids of the two text fields. The text and editing checks look a field up by these ids, while
// CentreOf and ItemRect take its position in the layout, 0 or 1.
constexpr int32_t kFirstField = 900;
constexpr int32_t kSecondField = 901;

// Every activation change is recorded through RecordingActivate, but the two fields are loaded
// only when the page is turned on; on deactivation it returns right after recording.
void FieldsActivate(PageContext& page, NoState& state, bool on) {
    RecordingActivate(page, state, on);
    if (!on) return;
    // The third and fourth values place an item on the grid: the resize test expects the second
    // field at columnX[10] and rowY[20].
    static const LayoutItem items[] = {
        {kFirstField, kItemTextField, 10, 10, 12, 2, 1, 0, 1, 0},
        {kSecondField, kItemTextField, 10, 20, 12, 2, 1, 0, 1, 0},
    };
    LoadLayout(page.widgets, page.ui, items, 2);
}

PageFunctions FieldsPage() { return MakePage<NoState>({.activate = FieldsActivate, .handle = RecordingHandle}); }

class ViewWidgets : public ViewTest {
protected:
    void OpenFieldsWindow() {
        OpenRecordingWindow();
        view()->SetPageFunctions(kPageClasses, FieldsPage());
        view()->SetPage(kPageClasses);
        Settle();
        // Cleared after Settle, so opening the window and activating the page leave nothing behind
        // for the assertions; each test sees only what its own clicks and keys produce.
        recorder.events.clear();
        recorder.log.clear();
    }

    WidgetSet& widgets() { return view()->pageContext().widgets; }
    // Returns a point 10 right of and 5 below the item's top-left corner. It lands inside the
    // field, not at its exact centre.
    QPoint CentreOf(int32_t index) {
        const Rect r = ItemRect(widgets(), ui(), index);
        return {r.x + 10, r.y + 5};
    }
    std::vector<std::pair<int32_t, int32_t>> TypesAndIds() const {
        std::vector<std::pair<int32_t, int32_t>> seen;
        for (const PageEvent& e : recorder.events) seen.push_back({e.type, e.id});
        return seen;
    }
};

TEST_F(ViewWidgets, AClickFromOneFieldIntoAnotherCommitsTheFirstThenBeginsTheSecond) {
    OpenFieldsWindow();
    Click(CentreOf(0));
    ASSERT_EQ(EditingField(widgets()), kFirstField);
    QTest::keyClicks(QApplication::focusWidget(), "Tass");
    Click(CentreOf(1));

    // Exactly three events follow, in order: a type-12 event with id 0, a type-18 event with the
    // first field's id, and another type-12 event with id 0.
    EXPECT_EQ(TypesAndIds(), (std::vector<std::pair<int32_t, int32_t>>{{12, 0}, {18, kFirstField}, {12, 0}}));
    EXPECT_EQ(GetText(widgets(), kFirstField), "Tass");
    EXPECT_EQ(EditingField(widgets()), kSecondField);
}

TEST_F(ViewWidgets, AResizeEndsTheEditAndPlacesEveryFieldInTheNewGrid) {
    OpenFieldsWindow();
    Click(CentreOf(1));
    QTest::keyClicks(QApplication::focusWidget(), "Luna");
    const Rect before = ItemRect(widgets(), ui(), 1);

    frame->resize(frame->width() - 120, frame->height() - 80);
    Settle();

    EXPECT_EQ(EditingField(widgets()), -1);
    EXPECT_EQ(GetText(widgets(), kSecondField), "Luna");
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.back().type, 18);
    const Rect after = ItemRect(widgets(), ui(), 1);
    EXPECT_EQ(after.x, ui().grid.columnX[10]);
    EXPECT_EQ(after.y, ui().grid.rowY[20]);
    EXPECT_NE(after, before);
}

// What is being typed reaches the page before it is left.
TEST_F(ViewWidgets, LeavingThePageCommitsTheFieldBeingEditedFirst) {
    OpenFieldsWindow();
    Click(CentreOf(0));
    QTest::keyClicks(QApplication::focusWidget(), "Bjørn");
    // The page is switched while the typed text is still in the field, with no click or key to end
    // the edit.
    view()->SetPage(kPageMeet);

    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.back().type, 18);
    EXPECT_EQ(recorder.events.back().id, kFirstField);
    ASSERT_FALSE(recorder.log.empty());
    EXPECT_EQ(recorder.log.front(), "off 2");
}

}  // namespace
}  // namespace kavalto::test
