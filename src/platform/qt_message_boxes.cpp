/*
 * Shows QtPlatform's message boxes. Each box is modal, carries the program title, and is parented
 * to the platform's own widget or, failing that, the active window. Ask and AskDefaultNo share one
 * Yes/No helper that differs only in the default button. Choose adds one button per answer and
 * maps the clicked button back to its index.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/program_info.h"
#include "platform/qt_platform.h"
#include "platform/qt_text.h"

namespace kavalto {

QWidget* QtPlatform::Parent() const {
    if (parent_ != nullptr) return parent_;
    return QApplication::activeWindow();
}

void QtPlatform::Warn(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, kProgramTitle, ToQString(text), QMessageBox::Ok, Parent());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

namespace {

bool AskWithDefault(QWidget* parent, const std::string& question, QMessageBox::StandardButton answer) {
    QMessageBox box(QMessageBox::Question, kProgramTitle, ToQString(question), QMessageBox::Yes | QMessageBox::No,
                    parent);
    // The answers in the operator's words, whatever Qt's translations hold.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nei"));
    box.setDefaultButton(answer);
    // Esc always answers No, whichever button Enter gives.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool QtPlatform::Ask(const std::string& question) { return AskWithDefault(Parent(), question, QMessageBox::Yes); }

bool QtPlatform::AskDefaultNo(const std::string& question) {
    return AskWithDefault(Parent(), question, QMessageBox::No);
}

int QtPlatform::Choose(const std::string& question, const std::vector<std::string>& answers, int defaultAnswer) {
    QMessageBox box(QMessageBox::Question, kProgramTitle, ToQString(question), QMessageBox::NoButton, Parent());
    std::vector<QPushButton*> buttons;
    for (const std::string& answer : answers) {
        buttons.push_back(box.addButton(ToQString(answer), QMessageBox::ActionRole));
    }
    // An out-of-range default leaves the box with no default button and no Esc button.
    if (defaultAnswer >= 0 && defaultAnswer < static_cast<int>(buttons.size())) {
        box.setDefaultButton(buttons[static_cast<size_t>(defaultAnswer)]);
        box.setEscapeButton(buttons[static_cast<size_t>(defaultAnswer)]);
    }
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    }
    // When none of the listed buttons was clicked, the caller's default comes back as given, even
    // if it is out of range.
    return defaultAnswer;
}

}  // namespace kavalto
