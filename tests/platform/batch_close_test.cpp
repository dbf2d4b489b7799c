// A close of the window while a batch lets the window paint and watches for
// Esc: the window stays open, and closes as usual afterwards.
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt_platform.h"

namespace kavalto {
namespace {

TEST(QtKeyState, AWindowDoesNotCloseInTheMiddleOfABatch) {
    QtPlatform platform;
    QWidget window;
    window.show();
    bool closed = true;
    QTimer::singleShot(0, &window, [&] { closed = window.close(); });
    EXPECT_FALSE(platform.EscapePressed());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.isVisible());

    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kavalto
