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

bool QtPlatform::Ask(const std::string& question) {
    QMessageBox box(QMessageBox::Question, kProgramTitle, ToQString(question), QMessageBox::Yes | QMessageBox::No,
                    Parent());
    // The answers in the operator's words, whatever Qt's translations hold.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nei"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace kavalto
