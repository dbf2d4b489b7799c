// The real program in its real window under the offscreen platform: the
// program's pages (or a test's page in one's place), reached and used
// through mouse and key events at the rectangles the widgets really have.
// A page test opens a page, clicks an item or a button by id, types, and
// reads the meet, the autosave file and the screen.
#pragma once

#include <QApplication>
#include <QTest>
#include <string>

#include "app/shell_fixture.h"
#include "meet/meet_file.h"
#include "ui/button_bar.h"
#include "ui/button_geometry.h"
#include "ui/my_edit_box.h"
#include "ui/navigation_buttons.h"
#include "ui/popup_menu.h"
#include "ui/widget_parts.h"
#include "ui/widget_set.h"

namespace kavalto::test {

class PageHarness : public ShellTest {
protected:
    // Starts the program and shows its window; page 1 is active.
    // replacePage/replacement put a test's page in the place of one.
    void OpenProgram(int32_t replacePage = 0, const PageFunctions* replacement = nullptr) {
        Start();
        frame = std::make_unique<CMainFrame>(*app);
        if (replacement != nullptr) view()->SetPageFunctions(replacePage, *replacement);
        ShowMainWindow(*app, *frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        WaitForFirstPaint();
        Settle();
    }

    CKavaltoView* view() const { return frame->view(); }
    UiContext& ui() const { return view()->ui(); }
    ButtonBar& bar() const { return view()->buttonBar(); }
    WidgetSet& widgets() const { return view()->pageContext().widgets; }
    MeetState& meet() const { return app->meet; }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // The page shown through its navigation tab, or switched to as another
    // page would when it has none.
    void ShowPage(int32_t page) {
        const int32_t tab = NavigationTab(page);
        if (tab != 0) {
            ClickButton(tab);
        } else {
            view()->SetPage(page);
            Settle();
        }
        ASSERT_EQ(view()->page(), page);
    }

    // ---- the mouse, at the widgets' real rectangles

    void ClickAt(QPoint p) {
        QWindow* w = frame->windowHandle();
        const QPoint at = view()->mapTo(frame.get(), p);
        // The pointer arrives first (hover marks, cursors), as a hand moves it.
        QTest::mouseMove(w, at + QPoint(1, 1));
        QTest::mouseMove(w, at);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        Settle();
    }
    void DoubleClickAt(QPoint p) {
        QWindow* w = frame->windowHandle();
        const QPoint at = view()->mapTo(frame.get(), p);
        QTest::mouseMove(w, at + QPoint(1, 1));
        QTest::mouseMove(w, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        Settle();
    }
    static QPoint Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    void ClickButton(int32_t id) {
        const int32_t index = FindButton(bar(), id);
        ASSERT_GE(index, 0) << "no button " << id;
        ClickAt(Centre(ButtonRect(bar(), ui(), index)));
    }
    // A text field begins editing; a drop-down opens; a list box row is not
    // chosen (use ClickRow).
    void ClickItem(int32_t id) {
        if (TextField* f = FindTextField(widgets(), id); f != nullptr && f->id == id) {
            ClickAt(Centre(FieldRect(widgets(), ui(), *f)));
            return;
        }
        const int32_t index = ItemIndex(id);
        ASSERT_GE(index, 0) << "no layout item " << id;
        ClickAt(Centre(ItemRect(widgets(), ui(), index)));
    }
    // Opens the drop-down and picks the option.
    void PickOption(int32_t id, int32_t option) {
        ClickItem(id);
        DropDown* d = FindDropDown(widgets(), id);
        ASSERT_TRUE(d != nullptr && d->open) << "drop-down " << id << " did not open";
        const Rect list = OptionListRect(widgets(), ui(), *d);
        ClickAt({list.x + list.width / 2,
                 OptionY(widgets(), ui(), *d, option) + static_cast<int32_t>(OptionHeight(ui())) / 2});
    }
    // The entry of the open popup menu with the code ("Avbryt" is the last).
    void ClickPopupEntry(int32_t code) {
        const PopupMenu& menu = bar().popup;
        ASSERT_TRUE(menu.open) << "no popup menu is open";
        for (int32_t i = 0; i < menu.count; ++i) {
            if (menu.entries[static_cast<size_t>(i)].code != code) continue;
            ClickAt({menu.left + menu.width / 2, menu.entries[static_cast<size_t>(i)].y + 6});
            return;
        }
        FAIL() << "no entry " << code;
    }
    QPoint RowPoint(int32_t listId, int32_t row) {
        ListBox& list = *FindListBox(widgets(), listId);
        PlaceListBox(widgets(), ui(), list);
        return {list.x + list.width / 2, RowY(list, row) + list.rowHeight / 2};
    }
    void ClickRow(int32_t listId, int32_t row) { ClickAt(RowPoint(listId, row)); }
    void DoubleClickRow(int32_t listId, int32_t row) { DoubleClickAt(RowPoint(listId, row)); }

    // ---- the keyboard, where the keys go: the open edit box, else the view

    QWidget* KeyTarget() const {
        for (int32_t i = 0; i < widgets().textFieldCount; ++i) {
            const TextField& f = widgets().textFields[static_cast<size_t>(i)];
            if (f.editing && f.editBox != nullptr) return EditBoxWidget(f.editBox);
        }
        return view();
    }
    void TypeText(const std::string& utf8) {
        QTest::keyClicks(KeyTarget(), QString::fromStdString(utf8));
        Settle();
    }
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyTarget(), key, modifiers);
        Settle();
    }
    // Click into the field, replace its text, and end with the key.
    void EnterText(int32_t fieldId, const std::string& utf8, Qt::Key end = Qt::Key_Return) {
        ClickItem(fieldId);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(utf8);
        PressKey(end);
    }

    // ---- what came of it

    int32_t ItemIndex(int32_t id) const {
        for (int32_t i = 0; i < widgets().itemCount; ++i) {
            if (widgets().items[static_cast<size_t>(i)].id == id) return i;
        }
        return -1;
    }
    // The meet as "Current.agi" holds it now.
    MeetState AutosavedMeet() const {
        MeetState saved;
        SetInitialMeet(saved);
        EXPECT_TRUE(LoadMeetFile(saved, Autosave().string())) << "the autosave cannot be read";
        return saved;
    }
    const Surface& Screen() const { return ui().screen; }
};

}  // namespace kavalto::test
