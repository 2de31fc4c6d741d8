#include "app/Display.h"

#include "ui/qt/X11Window.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace nw {

namespace {

QtMessageHandler passOn = nullptr;
// Qt's threads may speak while the display opens, and the handler runs on the thread that speaks.
std::mutex lock;
bool opened = false;

// A message and where it came from, kept until the display is open. The context's texts are
// copied, since the message's own may not outlive it.
struct Held {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString message;
};
std::vector<Held> held;

[[noreturn]] void endWith(const std::string& line)
{
    std::fprintf(stderr, "namewise: %s\n", line.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

std::string env(const char* name) { return qEnvironmentVariable(name).toStdString(); }

bool nothingNamed()
{
    return env("QT_QPA_PLATFORM").empty() && env("DISPLAY").empty() &&
           env("WAYLAND_DISPLAY").empty();
}

// What stood in the way of opening a display, as the environment named it.
std::string unreachable()
{
    const std::string platform = env("QT_QPA_PLATFORM");
    const std::string x = env("DISPLAY");
    const std::string wayland = env("WAYLAND_DISPLAY");
    if (nothingNamed())
        return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    if (platform.rfind("xcb", 0) == 0 || (platform.empty() && !x.empty()))
        return x.empty() ? "no X server (DISPLAY is unset)"
                         : "no X server answers at " + x + " (DISPLAY)";
    if (platform.rfind("wayland", 0) == 0 || platform.empty())
        return wayland.empty()
                   ? "no Wayland compositor (WAYLAND_DISPLAY is unset)"
                   : "no Wayland compositor answers at " + wayland + " (WAYLAND_DISPLAY)";
    return "the platform " + platform + " (QT_QPA_PLATFORM) did not start";
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::unique_lock guard(lock);
    if (!opened) {
        if (type == QtFatalMsg)
            endWith("cannot open a window: " + unreachable());
        held.push_back({type, context.file ? context.file : "",
                        context.function ? context.function : "",
                        context.category ? context.category : "", context.line, message});
        return;
    }
    // Qt's words when the X server closes the connection, after which it ends the process.
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        const std::string x = env("DISPLAY");
        if (ui::qt::x11::serverAnswers())
            endWith("the X server at " + x +
                    " closed the program's connection at another program's request (as xkill "
                    "does); its windows are gone");
        endWith("the X server at " + x + " has ended, and the windows with it");
    }
    guard.unlock();
    passOn(type, context, message);
}

}  // namespace

void watchDisplay()
{
    if (nothingNamed())
        endWith("cannot open a window: " + unreachable());
    passOn = qInstallMessageHandler(onMessage);
}

void displayOpened()
{
    const std::lock_guard guard(lock);
    opened = true;
    for (const Held& h : held)
        passOn(h.type,
               QMessageLogContext(h.file.c_str(), h.line, h.function.c_str(), h.category.c_str()),
               h.message);
    held.clear();
}

}  // namespace nw
