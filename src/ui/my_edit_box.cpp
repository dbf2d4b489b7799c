/*
 * Provides the single- and multi-line Qt edit boxes that fields use. Text enters and leaves them
 * as code page 1252, converted through UTF-8. Every key press goes first to the field's handler
 * (HandleEditKey), then to the Qt control, then to AfterEditKey, and is always accepted so it
 * never reaches the view. The multi-line box counts each line break as two stored characters,
 * matching the CR LF it returns, and holds typing and pasting to its limit. CreateEditBox shows
 * and focuses a box; CloseEditBox detaches it and schedules its deletion.
 */
#include "ui/my_edit_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>

#include "app/cp1252.h"
#include "ui/interface_font.h"
#include "ui/ui_context.h"
#include "ui/widget_parts.h"

namespace kavalto {
namespace {

QString FromCp1252(std::string_view text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string ToCp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

// Typing is filtered key by key (HandleEditKey); this keeps pasted and
// dropped text to the same characters. A text the page put in may hold
// others: as many as it held stay allowed, so it can still be edited.
class FieldCharacters final : public QValidator {
public:
    FieldCharacters(bool timeInput, QObject* parent) : QValidator(parent), timeInput_(timeInput) {}

    // The allowance is the number of disallowed characters in the page's text. With page text
    // "12a" the allowance is 1, so a paste turning it into "12ab" (two) is refused.
    void AllowAsIn(const QString& text) { allowance_ = Disallowed(text); }
    State validate(QString& input, int&) const override {
        return Disallowed(input) <= allowance_ ? Acceptable : Invalid;
    }

private:
    qsizetype Disallowed(const QString& text) const {
        return std::count_if(text.begin(), text.end(), [this](QChar c) {
            // A time field takes what sorts up to "9"; a number field digits
            // (and the minus of a negative value the page set).
            return timeInput_ ? c.unicode() > u'9' : !(c.isDigit() || c == u'-');
        });
    }

    bool timeInput_;
    qsizetype allowance_ = 0;
};

namespace {

void Place(QWidget* box, const EditBoxSetup& setup) {
    box->setFont(InterfaceFont(true, setup.fontSize));
    // Width and height are kept at least 1.
    box->setGeometry(setup.rect.x, setup.rect.y, std::max(setup.rect.width, 1), std::max(setup.rect.height, 1));
    box->setFocusPolicy(Qt::StrongFocus);
}

// Keys the edit control leaves alone stay with it: the view must not see
// an arrow or a letter meant for the field.
template <typename BaseEvent>
bool HandleKeyPress(EditBoxLink& link, QEvent* event, BaseEvent baseEvent) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The link is copied before Qt handles the key, and current requires a set link whose layout
    // generation is unchanged. AfterEditKey runs only if the box is still linked after Qt's
    // handling.
    const EditBoxLink held = link;
    const bool current = held.set != nullptr && held.ui->layoutGeneration == held.layout;
    if (current && HandleEditKey(*held.set, *held.ui, held.field, *key)) {
        event->accept();
        return true;
    }
    baseEvent(event);
    if (current && link.set != nullptr) AfterEditKey(*held.set, *held.ui, held.field, *key);
    event->accept();
    return true;
}

}  // namespace

CMyEditBox::CMyEditBox(QWidget* host, const EditBoxSetup& setup) : QLineEdit(host), link_(setup.link) {
    Place(this, setup);
    setFrame(true);
    setMaxLength(setup.limit);
    if ((setup.numeric || setup.timeInput) && !setup.keepsLetters) {
        characters_ = new FieldCharacters(setup.timeInput, this);
        setValidator(characters_);
    }
}

void CMyEditBox::SetFieldText(const QString& text) {
    // The length limit grows to fit the page's text so that setText does not cut it.
    if (maxLength() < text.size()) setMaxLength(static_cast<int>(text.size()));
    if (characters_ != nullptr) characters_->AllowAsIn(text);
    setText(text);
    // The caret goes to the end with nothing selected.
    end(false);
}

bool CMyEditBox::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QLineEdit::event(event);
    return HandleKeyPress(link_, event, [this](QEvent* e) { return QLineEdit::event(e); });
}

CMyMultiLineEditBox::CMyMultiLineEditBox(QWidget* host, const EditBoxSetup& setup)
    : QPlainTextEdit(host), link_(setup.link), limit_(setup.limit) {
    Place(this, setup);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
}

bool CMyMultiLineEditBox::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QPlainTextEdit::event(event);
    return HandleKeyPress(link_, event, [this](QEvent* e) { return QPlainTextEdit::event(e); });
}

int32_t CMyMultiLineEditBox::StoredLength() const {
    const QString text = toPlainText();
    // For example, "ab\ncd" has 5 characters plus 1 newline, giving 6.
    return static_cast<int32_t>(text.size() + text.count(u'\n'));
}

void CMyMultiLineEditBox::keyPressEvent(QKeyEvent* event) {
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    // A key adds text when it is Enter, or when its text starts with a printable character other
    // than DEL and neither Ctrl nor Alt is held.
    const bool adds = newLine || (!typed.isEmpty() && typed.front().unicode() >= 0x20 && typed.front() != u'\x7f' &&
                                  !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (adds) {
        const int32_t selected = static_cast<int32_t>(textCursor().selectedText().size());
        const int32_t added = newLine ? 2 : static_cast<int32_t>(typed.size());
        // The selected text is replaced, so its size is given back first. With limit 10, 9 stored
        // and nothing selected, Enter (2) would make 11 and is swallowed.
        if (StoredLength() - selected + added > limit_) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CMyMultiLineEditBox::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) return;
    QString text = source->text();
    // Line endings are made plain newlines before measuring, so each one costs 2.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const int32_t selected = static_cast<int32_t>(textCursor().selectedText().size());
    int32_t room = limit_ - StoredLength() + selected;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const int32_t need = text[n] == u'\n' ? 2 : 1;
        // The longest prefix that fits is inserted. With room 3 and "a\nb", a leaves 2, the
        // newline leaves 0, and b stops it, so "a\n" goes in.
        if (need > room) break;
        room -= need;
    }
    textCursor().insertText(text.left(n));
}

namespace {

void SetWidgetText(QWidget* box, std::string_view cp1252) {
    const QString text = FromCp1252(cp1252);
    // Widgets of other types are left untouched.
    if (auto* line = dynamic_cast<CMyEditBox*>(box)) {
        line->SetFieldText(text);
    } else if (auto* multi = dynamic_cast<CMyMultiLineEditBox*>(box)) {
        QString lines = text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        multi->setPlainText(lines);
        multi->moveCursor(QTextCursor::End);
    }
}

}  // namespace

EditBox* CreateEditBox(EditHost* editHost, const EditBoxSetup& setup, std::string_view cp1252) {
    QWidget* host = HostWidget(editHost);
    // A text the page put in is never cut by the typing limit.
    EditBoxSetup roomy = setup;
    // Example: a limit of 20 with a 30-byte page text gives a limit of 30.
    roomy.limit = std::max<int32_t>(setup.limit, static_cast<int32_t>(cp1252.size()));
    QWidget* box = nullptr;
    if (setup.multiLine) {
        box = new CMyMultiLineEditBox(host, roomy);
    } else {
        box = new CMyEditBox(host, roomy);
    }
    SetWidgetText(box, cp1252);
    box->show();
    box->raise();
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = dynamic_cast<CMyEditBox*>(box)) {
        if (setup.selectAll) line->selectAll();
    } else if (auto* multi = dynamic_cast<CMyMultiLineEditBox*>(box)) {
        if (setup.selectAll) multi->selectAll();
        multi->ensureCursorVisible();
    }
    return AsEditBox(box);
}

void CloseEditBox(EditBox* handle, EditHost* host) {
    QWidget* box = EditBoxWidget(handle);
    if (box == nullptr) return;
    const bool hadFocus = box->hasFocus();
    // Detaching comes before hide and deletion, so key handling that checks the link stops
    // reaching the field.
    if (auto* line = dynamic_cast<CMyEditBox*>(box)) line->Detach();
    if (auto* multi = dynamic_cast<CMyMultiLineEditBox*>(box)) multi->Detach();
    box->hide();
    // It may be closing from inside its own key handling.
    box->deleteLater();
    // Keys go back to the view (V, F, D, I, arrows).
    if (hadFocus && host != nullptr) HostWidget(host)->setFocus();
}

std::string EditBoxText(const EditBox* handle, bool multiLine) {
    const QWidget* box = EditBoxWidget(handle);
    if (const auto* line = dynamic_cast<const CMyEditBox*>(box)) return ToCp1252(line->text());
    if (const auto* multi = dynamic_cast<const CMyMultiLineEditBox*>(box)) {
        QString text = multi->toPlainText();
        // Line breaks come back as CR LF only when multiLine is asked for.
        if (multiLine) text.replace(u'\n', QStringLiteral("\r\n"));
        return ToCp1252(text);
    }
    // A missing or unknown widget yields an empty string.
    return {};
}

void SetEditBoxText(EditBox* box, std::string_view cp1252) { SetWidgetText(EditBoxWidget(box), cp1252); }

void PlaceCaretAtEnd(EditBox* handle) {
    QWidget* box = EditBoxWidget(handle);
    if (auto* line = dynamic_cast<CMyEditBox*>(box)) {
        line->end(false);
    } else if (auto* multi = dynamic_cast<CMyMultiLineEditBox*>(box)) {
        multi->moveCursor(QTextCursor::End);
    }
}

void SelectEditBoxText(EditBox* handle) {
    QWidget* box = EditBoxWidget(handle);
    if (auto* line = dynamic_cast<CMyEditBox*>(box)) {
        line->selectAll();
    } else if (auto* multi = dynamic_cast<CMyMultiLineEditBox*>(box)) {
        multi->selectAll();
    }
}

}  // namespace kavalto
