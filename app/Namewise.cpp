#include "app/Namewise.h"

#include "app/Display.h"
#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/X11Window.h"

#include <QApplication>

namespace nw {

int runNamewise(char* argv0)
{
    // The program takes no arguments, so none is handed on to Qt either.
    static int qtArgc = 1;
    static char* qtArgv[] = {argv0, nullptr};
    ui::qt::x11::preferOverWayland();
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
