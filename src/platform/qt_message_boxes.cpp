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
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool QtPlatform::Ask(const std::string& question) { return AskWithDefault(Parent(), question, QMessageBox::Yes); }

bool QtPlatform::AskDefaultNo(const std::string& question) {
    return AskWithDefault(Parent(), question, QMessageBox::No);
}

}  // namespace kavalto
