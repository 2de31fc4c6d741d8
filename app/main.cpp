// Namewise: the windows on the desktop, run by the question flow.

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/qt/QtBackend.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program takes no arguments, so none is handed on to Qt either.
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The window class and application id by which the desktop matches the windows to the
    // program's menu entry.
    QApplication::setApplicationName(QStringLiteral("org.namewise.Namewise"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.namewise.Namewise"));

    nw::ui::QtBackend backend;
    nw::ui::ScreenHost host(backend, nw::allWindows());
    backend.attach(host);
    nw::Program program(host);
    nw::flow::Main(program);
    return 0;
}
