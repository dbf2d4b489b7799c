// The life of an edit: begun by a press, Tab, Enter or the page; the edit
// box's own keys; the commit that hands the text to the page; the moves
// along the tab order.
#include <QKeyEvent>
#include <optional>

#include "meet/text_field.h"
#include "ui/my_edit_box.h"
#include "ui/ui_context.h"
#include "ui/widget_parts.h"

namespace kavalto {
namespace {

// All three must hold: the field enabled and visible, and its layout item visible. Hiding the item
// alone is enough to block editing.
bool Editable(const WidgetSet& set, const TextField& field) {
    return field.enabled && field.visible && set.items[static_cast<size_t>(field.item)].visible;
}

// Linear search over the set's fields; -1 when no field has the id.
int32_t FieldIndexById(const WidgetSet& set, int32_t id) {
    for (int32_t i = 0; i < set.textFieldCount; ++i) {
        if (set.textFields[static_cast<size_t>(i)].id == id) return i;
    }
    return -1;
}

// The field after (or before) the one left, wrapping; a field that names
// its next field leads there even when that one is out of the tab order.
int32_t NextField(const WidgetSet& set, int32_t from, bool backward) {
    // A named next field is used whenever it exists and is editable. This ignores inTabOrder and
    // the direction, so Shift+Tab follows it too.
    if (const int32_t next = set.textFields[static_cast<size_t>(from)].nextField; next != 0) {
        const int32_t target = FieldIndexById(set, next);
        if (target >= 0 && Editable(set, set.textFields[static_cast<size_t>(target)])) return target;
    }
    const int32_t n = set.textFieldCount;
    // step stops at n - 1, so the scan never comes back to the field being left. It gives -1 when
    // no other field qualifies.
    for (int32_t step = 1; step < n; ++step) {
        // Adding n before the second modulo keeps a backward step non-negative. For example, from
        // 0 with n 5, (-1 % 5 + 5) % 5 = 4.
        const int32_t i = ((backward ? from - step : from + step) % n + n) % n;
        const TextField& field = set.textFields[static_cast<size_t>(i)];
        if (field.inTabOrder && Editable(set, field)) return i;
    }
    return -1;
}

void MoveFromField(WidgetSet& set, UiContext& ui, int32_t from, bool backward) {
    const int32_t target = NextField(set, from, backward);
    // A named next field can point back at the field itself; in that case no new edit is begun.
    if (target >= 0 && target != from) BeginFieldEdit(set, ui, target, true);
}

// The event of V, F, D or I; none for any other character.
std::optional<PageEventType> ResultKeyEvent(QChar c) {
    // Matching is case-insensitive, so v and V both give kEventRefusal.
    switch (c.toUpper().unicode()) {
    case 'V':
        return kEventRefusal;
    case 'F':
        return kEventFault;
    case 'D':
        return kEventDisqualify;
    case 'I':
        return kEventNotPresent;
    default:
        return std::nullopt;
    }
}

// Characters below space, and DEL, count as not printable.
bool Printable(QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7f; }

bool PureModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

void CloseBox(WidgetSet& set, TextField& field) {
    EditBox* box = field.editBox;
    // The field forgets its box before CloseEditBox runs, so it never holds a box that has already
    // been detached.
    field.editBox = nullptr;
    CloseEditBox(box, set.host);
}

}  // namespace

void BeginFieldEdit(WidgetSet& set, UiContext& ui, int32_t fieldIndex, bool selectAll) {
    // Does nothing for an index out of range, or when the set has no host view to hold the box.
    if (fieldIndex < 0 || fieldIndex >= set.textFieldCount || set.host == nullptr) return;
    TextField& field = set.textFields[static_cast<size_t>(fieldIndex)];
    // A field that is already being edited is left alone, so a second begin never makes a second
    // box.
    if (field.editing || !Editable(set, field)) return;
    const Rect r = FieldRect(set, ui, field);
    // A zero rectangle from FieldRect stops the edit before any box is made.
    if (r == Rect{}) return;
    EditBoxSetup setup;
    setup.link = EditBoxLink{&set, &ui, fieldIndex, ui.layoutGeneration};
    // The box sits one pixel inside the field at top and bottom. A field at y 50 with height 20
    // gives a box at y 51 with height 18.
    setup.rect = Rect{r.x, r.y + 1, r.width, r.height - 2};
    setup.fontSize = ui.grid.normalFontSize;
    setup.numeric = field.numeric != 0;
    setup.timeInput = field.timeInput != 0;
    setup.keepsLetters = field.keepsLetters != 0;
    setup.multiLine = field.multiLine != 0;
    // A multi-line field gets kFieldTextLength even if it is also numeric. Numeric and time fields
    // get kNumberTextLength, and all others get kShortTextLength.
    setup.limit = field.multiLine ? kFieldTextLength : (field.numeric || field.timeInput) ? kNumberTextLength
                                                                                       : kShortTextLength;
    setup.selectAll = selectAll;
    field.editBox = CreateEditBox(set.host, setup, FieldText(field.text));
    field.editing = 1;
    field.hover = 0;
    set.editingId = field.id;
    // The field is marked editing and redrawn before the page hears kEventEditBegun.
    DrawItem(set, ui, field.item);
    SendFromLayout(ui, PageEvent{kEventEditBegun, 0, 0});
}

void BeginEdit(WidgetSet& set, UiContext& ui, int32_t id, const char* cp1252TextOrNull) {
    WidgetWork work(ui);
    TextField* field = FindTextField(set, id);
    if (field == nullptr) return;
    const int32_t index = static_cast<int32_t>(field - set.textFields.data());
    // Every other open field is committed first, each sending its own kEventFieldCommitted.
    // Afterwards this field is the only one that can still be editing.
    for (int32_t i = 0; i < set.textFieldCount; ++i) {
        if (i != index && set.textFields[static_cast<size_t>(i)].editing) {
            CommitField(set, ui, i);
        }
    }
    // New text is applied whether or not the field is already being edited.
    if (cp1252TextOrNull != nullptr) SetText(set, ui, field->id, std::string_view(cp1252TextOrNull));
    if (field->editing) {
        // An open box only has its caret moved to the end. A new box opens with the caret after
        // the text, since selectAll is false.
        if (field->editBox) PlaceCaretAtEnd(field->editBox);
        return;
    }
    BeginFieldEdit(set, ui, index, false);
}

void BeginEditSelected(WidgetSet& set, UiContext& ui, int32_t id) {
    WidgetWork work(ui);
    TextField* field = FindTextField(set, id);
    if (field == nullptr) return;
    const int32_t index = static_cast<int32_t>(field - set.textFields.data());
    for (int32_t i = 0; i < set.textFieldCount; ++i) {
        if (i != index && set.textFields[static_cast<size_t>(i)].editing) {
            CommitField(set, ui, i);
        }
    }
    // Works like BeginEdit but selects the whole text and sets no new text.
    if (field->editing) {
        if (field->editBox) SelectEditBoxText(field->editBox);
        return;
    }
    BeginFieldEdit(set, ui, index, true);
}

void CommitField(WidgetSet& set, UiContext& ui, int32_t fieldIndex, int32_t param) {
    WidgetWork work(ui);
    if (fieldIndex < 0 || fieldIndex >= set.textFieldCount) return;
    TextField& field = set.textFields[static_cast<size_t>(fieldIndex)];
    if (!field.editing) return;
    // The box's text is copied into the field before the box closes. With no box, the field keeps
    // its old text.
    if (field.editBox) CopyText(field.text, EditBoxText(field.editBox, field.multiLine != 0));
    CloseBox(set, field);
    field.editing = 0;
    DrawItem(set, ui, field.item);
    if (set.editingId == field.id) set.editingId = -1;
    // param is kCommittedByEscape only when Escape closed the field; otherwise it is 0.
    SendFromLayout(ui, PageEvent{kEventFieldCommitted, field.id, param});
}

void CancelEdit(WidgetSet& set, UiContext& ui) {
    WidgetWork work(ui);
    for (int32_t i = 0; i < set.textFieldCount; ++i) {
        TextField& field = set.textFields[static_cast<size_t>(i)];
        if (!field.editing) continue;
        // Unlike CommitField, the typed text is not copied back and no event is sent.
        DropEditBox(set, field);
        DrawItem(set, ui, field.item);
    }
}

void DropEditBox(WidgetSet& set, TextField& field) {
    CloseBox(set, field);
    field.editing = 0;
    if (set.editingId == field.id) set.editingId = -1;
}

void EndAllEdits(WidgetSet& set, UiContext& ui) {
    WidgetWork work(ui);
    // CommitField returns at once for fields that are not being edited, so only open edits send
    // events.
    for (int32_t i = 0; i < set.textFieldCount; ++i) CommitField(set, ui, i);
}

bool HandleEditKey(WidgetSet& set, UiContext& ui, int32_t fieldIndex, const QKeyEvent& key) {
    WidgetWork work(ui);
    if (fieldIndex < 0 || fieldIndex >= set.textFieldCount) return false;
    const TextField& field = set.textFields[static_cast<size_t>(fieldIndex)];
    const int32_t id = field.id;
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    // Returning true means the key is used here and the box must not act on it; false leaves it to
    // the edit control. Undo and redo keys are taken only in fields with undoKeys. Ctrl+Shift+Z is
    // redo, Ctrl+Z is undo and Ctrl+Y is redo.
    if (field.undoKeys && key.modifiers().testFlag(Qt::ControlModifier)) {
        if (key.key() == Qt::Key_Z) {
            SendFromLayout(ui, PageEvent{shift ? kEventRedo : kEventUndo, id, 0});
            return true;
        }
        if (key.key() == Qt::Key_Y) {
            SendFromLayout(ui, PageEvent{kEventRedo, id, 0});
            return true;
        }
    }
    switch (key.key()) {
    case Qt::Key_Escape:
        CommitField(set, ui, fieldIndex, kCommittedByEscape);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a multi-line field, Enter is left to the box, which inserts a line break.
        if (field.multiLine) return false;  // a new line
        {
            // enterAdvances is read before CommitField, which sends the page an event. The choice
            // therefore follows the field as it was when Enter was pressed.
            const bool advances = field.enterAdvances != 0;
            CommitField(set, ui, fieldIndex);
            if (advances) {
                // Shift+Enter moves to the previous field.
                MoveFromField(set, ui, fieldIndex, shift);
            } else {
                SendFromLayout(ui, PageEvent{kEventEntryComplete, id, 0});
            }
        }
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool completes = field.tabCompletes != 0;
        CommitField(set, ui, fieldIndex);
        if (completes) {
            SendFromLayout(ui, PageEvent{kEventEntryComplete, id, 0});
        } else {
            // Shift+Tab may arrive as Key_Backtab, with or without the Shift flag; either way the
            // move goes backward.
            MoveFromField(set, ui, fieldIndex, shift || key.key() == Qt::Key_Backtab);
        }
        return true;
    }
    default:
        break;
    }
    const QString text = key.text();
    // Keys with no printable text, such as arrows, Backspace and Delete, go to the box.
    if (text.isEmpty() || !Printable(text.front())) return false;
    // Ctrl and Alt combinations also go to the box unfiltered.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (field.numeric || field.timeInput) {
        if (const auto event = ResultKeyEvent(text.front())) {
            SendFromLayout(ui, PageEvent{*event, 0, 0});
            return true;
        }
    }
    // Characters the field cannot hold are dropped, unless the page judges
    // what was typed itself.
    if (field.keepsLetters) return false;
    const char16_t c = text.front().unicode();
    // A time field refuses every character above '9', including ':' and all letters, while '.',
    // ',' and '-' still pass.
    if (field.timeInput && c > u'9') return true;
    // A numeric field accepts the digits 0 to 9 only.
    if (field.numeric && (c < u'0' || c > u'9')) return true;
    return false;
}

void AfterEditKey(WidgetSet& set, UiContext& ui, int32_t fieldIndex, const QKeyEvent& key) {
    WidgetWork work(ui);
    // Bare modifier presses, such as Shift alone, send nothing.
    if (fieldIndex < 0 || fieldIndex >= set.textFieldCount || PureModifier(key.key())) return;
    const TextField& field = set.textFields[static_cast<size_t>(fieldIndex)];
    // A live field reports each keystroke as a commit with param 0 while the box stays open. The
    // box's text is not copied into the field.
    if (field.live && field.editing) SendFromLayout(ui, PageEvent{kEventFieldCommitted, field.id, 0});
}

}  // namespace kavalto
