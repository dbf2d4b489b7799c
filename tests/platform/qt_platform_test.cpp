/*
 * Tests QtPlatform against real Qt widgets (message boxes, Qt's own Norwegian texts, file dialogs,
 * Escape polling and monitor geometry), and tests the mailto cut that OpenMailClient makes, on a
 * scripted platform. The platform calls block inside the dialog's own event loop. So each modal
 * test first schedules its answer with a zero-delay timer, and that timer fires inside the loop,
 * finds the active modal widget and clicks or accepts it. The file dialog fixture makes a
 * temporary folder holding one meet file and removes it after each test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "gui_support/scripted_platform.h"
#include "platform/qt_platform.h"
#include "platform/qt_norwegian.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

// Runs `answer` on the modal window as soon as it is shown.
template <typename Modal>
void WhenShown(std::function<void(Modal&)> answer) {
    // A zero-delay single shot fires only once the event loop runs, here the modal's own loop. It
    // must therefore be set up before the blocking platform call.
    QTimer::singleShot(0, [answer] {
        // qobject_cast gives null when no modal is shown or it is another type. The ASSERT then
        // returns only from this lambda, not from the test.
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        answer(*modal);
    });
}

// Warn shows a single OK box. The lambda records its caption, icon and text before clicking OK.
TEST(QtMessageBoxes, WarningsAndQuestionsCarryTheProgramCaption) {
    QtPlatform platform;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        caption = box.windowTitle();
        icon = box.icon();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    platform.Warn("Filen kan ikke opprettes");
    EXPECT_EQ(caption, "Kavalto");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(text, "Filen kan ikke opprettes");

    // Both answers are tried, so Ask is shown to return exactly the button clicked, and the
    // buttons are shown to carry Ja and Nei.
    for (const bool yes : {true, false}) {
        QMessageBox::StandardButtons buttons;
        QString yesText;
        QString noText;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            caption = box.windowTitle();
            icon = box.icon();
            buttons = box.standardButtons();
            yesText = box.button(QMessageBox::Yes)->text();
            noText = box.button(QMessageBox::No)->text();
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // Each round queues a fresh answer before Ask, because a single shot fires once.
        EXPECT_EQ(platform.Ask("Er du sikker?"), yes);
        EXPECT_EQ(caption, "Kavalto");
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(yesText, "Ja");
        EXPECT_EQ(noText, "Nei");
    }
}

// Qt's file dialogs and message boxes speak bokmål once the program has
// loaded its translation, also on a system that has only nynorsk.
TEST(QtNorwegianTexts, QtsOwnDialogWordsAreBokmaal) {
    // The caller owns the returned translator. The test removes and deletes it at the end so the
    // translation does not stay installed for later tests in the process.
    QTranslator* texts = InstallNorwegianQtTexts(*QCoreApplication::instance());
    ASSERT_NE(texts, nullptr);
    const struct {
        const char* context;
        const char* english;
        const char* bokmaal;
    } kWords[] = {
        {"QPlatformTheme", "Cancel", "Avbryt"},   {"QPlatformTheme", "Open", "Åpne"},
        {"QPlatformTheme", "Save", "Lagre"},      {"QPlatformTheme", "&Yes", "&Ja"},
        {"QFileDialog", "Look in:", "Søk i:"},    {"QFileDialog", "&Open", "&Åpne"},
        {"QFileDialog", "&Save", "&Lagre"},       {"QFileDialog", "File &name:", "Fil&navn:"},
        {"QFileDialog", "Files of type:", "Filtype:"},
        {"QFileSystemModel", "Name", "Navn"},     {"QFileSystemModel", "Size", "Størrelse"},
    };
    for (const auto& w : kWords) {
        // translate looks the word up by context and source text. The English word is streamed so
        // that a failure names it.
        EXPECT_EQ(QCoreApplication::translate(w.context, w.english), QString::fromUtf8(w.bokmaal)) << w.english;
    }
    QCoreApplication::removeTranslator(texts);
    delete texts;
}

class QtFileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::MakeTempFolder("dialogs");
        // One existing meet file gives the open dialog something to select.
        std::ofstream(root / "stevne.ags") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    QString Path(const char* name) const { return QString::fromStdString((root / name).string()); }

    std::filesystem::path root;
    QtPlatform platform;
};

// remembered goes in by reference: it starts as the folder the dialog opens in and must end as the
// chosen file.
TEST_F(QtFileDialogs, OpenStartsInTheRememberedFolderAndRemembersTheChoice) {
    std::string remembered = root.string();
    QString title;
    QStringList filters;
    QString folder;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        mode = dialog.fileMode();
        dialog.selectFile(Path("stevne.ags"));
        // accept is called through QDialog, where it is public. The virtual call still runs the
        // file dialog's own accept.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(platform.ChooseFileToOpen(FileKind::kMeet, remembered), (root / "stevne.ags").string());
    EXPECT_EQ(remembered, (root / "stevne.ags").string());
    EXPECT_EQ(title, "Åpne Stevne Data");
    EXPECT_EQ(filters, QStringList{"Stevne data (*.ags)"});
    EXPECT_EQ(folder.toStdString(), root.string());
    // ExistingFile lets the dialog accept only files that exist.
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

// A rejected dialog returns an empty string and must leave remembered as it was.
TEST_F(QtFileDialogs, CancelKeepsTheRememberedPath) {
    std::string remembered = (root / "stevne.ags").string();
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(platform.ChooseFileToOpen(FileKind::kEntries, remembered), "");
    EXPECT_EQ(remembered, (root / "stevne.ags").string());
}

TEST_F(QtFileDialogs, SaveAppendsTheDefaultExtension) {
    std::string remembered = root.string();
    QString title;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        dialog.selectFile(Path("lørdag"));
        static_cast<QDialog&>(dialog).accept();
    });
    // "lørdag" is typed without an extension, and for kMeet ".ags" is added. The non-ASCII name
    // must survive the round trip through QString.
    EXPECT_EQ(platform.ChooseFileToSave(FileKind::kMeet, remembered), (root / "lørdag.ags").string());
    EXPECT_EQ(remembered, (root / "lørdag.ags").string());
    EXPECT_EQ(title, "Lagre Stevne Data");
}

// While EscapePressed runs, pending key presses are consumed before they reach the window. An
// Escape among them is reported once.
TEST(QtKeyState, EscapeDuringABatchIsSeenAndOtherInputDropped) {
    QtPlatform platform;
    QWidget window;
    window.show();
    int keysDelivered = 0;
    // The filter only counts presses that reach the window. It returns false, so it never consumes
    // them itself.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) ++*count;
            return false;
        }
    } counter(&keysDelivered);
    window.installEventFilter(&counter);

    EXPECT_FALSE(platform.EscapePressed());
    // postEvent only queues the key, so it is seen when EscapePressed processes the queue.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    EXPECT_FALSE(platform.EscapePressed());
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(platform.EscapePressed());
    // The second call is false: one Escape press is reported only once.
    EXPECT_FALSE(platform.EscapePressed());
    EXPECT_EQ(keysDelivered, 0);

    // Outside a batch keys reach the window again.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // sendEvent delivers at once without the queue, so the filter sees the key.
    QCoreApplication::sendEvent(&window, &key);
    EXPECT_EQ(keysDelivered, 1);
}

TEST(QtMonitors, PrimaryScreenFirstInsideTheVirtualScreen) {
    QtPlatform platform;
    const MonitorInfo monitors = platform.Monitors();
    // The primary screen must have a size and fit inside the virtual screen horizontally.
    ASSERT_GE(monitors.count(), 1);
    const ScreenRect primary = monitors.primary();
    EXPECT_GT(primary.width, 0);
    EXPECT_GT(primary.height, 0);
    EXPECT_LE(monitors.virtualScreen.left, primary.left);
    EXPECT_GE(monitors.virtualScreen.left + monitors.virtualScreen.width, primary.left + primary.width);
}

// The address goes percent-encoded; a cut never splits a character's
// escapes (the "ø" at 192 would need six more).
TEST(MailClient, OpensMailtoCutTo199Characters) {
    // The scripted platform records each opened address instead of starting a mail client.
    test::ScriptedPlatform platform;
    OpenMailClient(platform, "ole@klubb.no");
    // The result is cut at 199 characters: "mailto:" is 7, leaving 192 x's.
    OpenMailClient(platform, std::string(300, 'x') + "@klubb.no");
    // "mailto:" plus 191 x's makes 198. The "ø" escape "%C3%B8" would reach 204, so the whole
    // character and the rest are dropped.
    OpenMailClient(platform, std::string(191, 'x') + "ø@a.no");
    OpenMailClient(platform, std::string(100, 'x') + "ø@a.no");
    ASSERT_EQ(platform.openedAddresses.size(), 4u);
    EXPECT_EQ(platform.openedAddresses[0], "mailto:ole@klubb.no");
    EXPECT_EQ(platform.openedAddresses[1], "mailto:" + std::string(192, 'x'));
    EXPECT_EQ(platform.openedAddresses[2], "mailto:" + std::string(191, 'x'));
    // A short address keeps everything. The "ø" becomes its two UTF-8 bytes percent-encoded, while
    // "@" and "." stay as they are.
    EXPECT_EQ(platform.openedAddresses[3], "mailto:" + std::string(100, 'x') + "%C3%B8@a.no");
}

}  // namespace
}  // namespace kavalto
