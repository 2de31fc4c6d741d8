// Renders every window as it looks at its first showing, one picture a window:
//     namewise-gallery DIR    writes DIR/NAME.png for each window, offscreen.

#include "flow/Program.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/qt/QtBackend.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // An option is never taken for a folder to fill: asked for, the usage is the answer.
    const bool asked =
        argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0);
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: namewise-gallery DIR\n", asked ? stdout : stderr);
        return asked ? 0 : 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "namewise-gallery: cannot make %s\n", argv[1]);
        return 1;
    }

    nw::ui::QtBackend backend;
    nw::ui::ScreenHost host(backend, nw::allWindows());
    backend.attach(host);
    nw::Program program(host);

    int failed = 0;
    for (std::size_t i = 0; i < host.registry().size(); ++i) {
        nw::ui::Window& w = host.window(static_cast<int>(i));
        // As at its first showing in a fresh run: presented, given its focus, and its
        // Activate run once on the initial flow state.
        backend.present(w, true);
        backend.activate(w);
        if (w.def().activate)
            w.def().activate(program, w);
        QApplication::processEvents();
        const QImage picture = backend.widget(w)->grab().toImage();
        const QString name =
            QString::fromUtf8(w.def().name.data(), static_cast<qsizetype>(w.def().name.size()));
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        if (!picture.save(path)) {
            std::fprintf(stderr, "namewise-gallery: cannot write %s\n", qPrintable(path));
            ++failed;
        }
        backend.conceal(w);
    }
    return failed == 0 ? 0 : 1;
}
