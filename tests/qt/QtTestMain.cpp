// The offscreen tests share one QApplication on Qt's offscreen platform.

#include <QApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No session bus or accessibility bus: none of the tester's, and none started for them.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/namewise-no-session-bus", 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    testing::InitGoogleTest(&argc, argv);
    // A death test runs again from the start in a child, where it makes its own application.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The tests click as soon as a window is up, where a person's click would be taken for the
    // second half of a double click and ignored; the tests of that rule set the interval back.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    return RUN_ALL_TESTS();
}
