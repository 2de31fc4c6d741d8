#include "app/Namewise.h"

#include "app/Display.h"
#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/X11Window.h"

#include <QApplication>
#include <QtGlobal>

namespace nw {

namespace {

// Qt's accessibility bridge reads whether a screen reader runs once, when the desktop's
// accessibility bus appears, and never again: a screen reader started after the program (or
// started again, as people do when it stalls) would hear nothing of it. The program cannot
// bring Qt's bridge up later, so it asks for it from the start, as GTK's programs have it:
// the bridge then joins the accessibility bus whenever there is one, and a screen reader that
// comes later finds the program there.
void hearableByAScreenReaderStartedLater()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

}  // namespace

int runNamewise(char* argv0)
{
    // The program takes no arguments, so none is handed on to Qt either.
    static int qtArgc = 1;
    static char* qtArgv[] = {argv0, nullptr};
    ui::qt::x11::preferOverWayland();
    hearableByAScreenReaderStartedLater();
    watchDisplay();
    QApplication app(qtArgc, qtArgv);
    displayOpened();
    // The window class and application id by which the desktop matches the windows to the
    // program's menu entry.
    QApplication::setApplicationName(QStringLiteral("org.namewise.namewise"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.namewise.namewise"));

    ui::QtBackend backend;
    ui::ScreenHost host(backend, allWindows());
    backend.attach(host);
    Program program(host);
    flow::Main(program);
    return 0;
}

}  // namespace nw
