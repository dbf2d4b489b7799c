// The save dialog over a file that exists: the question names the file
// that would be replaced, with the extension the dialog adds, and a no
// writes nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/qt_platform.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

TEST(QtSaveDialog, AnExistingFileIsNamedInTheOverwriteQuestion) {
    const auto root = test::MakeTempFolder("overwrite");
    std::ofstream(root / "stevne.ags") << "x";
    std::ofstream(root / "ring.agr") << "x";
    const struct {
        const char* name;
        FileKind kind;
        const char* typed;
        bool yes;
        const char* question;  // empty: none asked
        const char* chosen;    // empty: nothing chosen
    } cases[] = {
        {"the extension added, yes", FileKind::kMeet, "stevne", true, "stevne.ags", "stevne.ags"},
        {"the extension added, no", FileKind::kMeet, "stevne", false, "stevne.ags", ""},
        {"a results file", FileKind::kResults, "ring", true, "ring.agr", "ring.agr"},
        {"a new name: nothing asked", FileKind::kMeet, "ny", true, "", "ny.ags"},
    };
    QtPlatform platform;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString question;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QString::fromStdString((root / c.typed).string()));
            // The question is a modal box of its own, opened inside the accept.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) return;
                question = box->text();
                box->button(c.yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) dialog->reject();  // stayed open after a no
        });
        std::string remembered = root.string();
        const std::string chosen = platform.ChooseFileToSave(c.kind, remembered);
        EXPECT_EQ(chosen, *c.chosen ? (root / c.chosen).string() : std::string());
        if (*c.question) {
            EXPECT_TRUE(question.contains(QString::fromUtf8(c.question))) << question.toStdString();
        } else {
            EXPECT_TRUE(question.isEmpty()) << question.toStdString();
        }
    }
    EXPECT_EQ(test::ReadFileText(root / "stevne.ags"), "x");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kavalto
