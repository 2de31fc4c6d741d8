#pragma once

// The Qt 6 Widgets backend of the screen host. It presents and conceals windows, runs one nested
// event loop per modal display, hands the user's clicks, selections, ticks and typing to the host
// at once, and mirrors the program's changes to the window model. Activate is raised by the
// host, never by the toolkit's own activation. Needs a QApplication; the first backend sets
// the application's style and palette.

#include "ui/Backend.h"

#include <QMargins>

#include <memory>
#include <vector>

class QObject;
class QTimer;
class QWidget;

namespace nw::ui {

namespace qt {
class FontBook;
class InputRouter;
class Surface;
}  // namespace qt

class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    void attach(ScreenHost& host);

    void present(Window& w, bool first) override;
    void activate(Window& w) override;
    void conceal(Window& w) override;
    void pump(Window& w) override;
    [[noreturn]] void end() override;
    void handlerDone() override;
    void controlChanged(Window& w, Ctl c) override;

    // The window's top-level widget; created at its first presentation, null before.
    QWidget* widget(const Window& w) const;

private:
    qt::Surface& surface(Window& w);
    // The window's surface once it has been created, null before.
    qt::Surface* existing(const Window& w) const;
    qt::Surface* activeSurface() const;
    void leave();
    // The window presented last is on the screen, or the wait for it is over: the keys typed
    // ahead go on.
    void keysGoOn();
    void keepShownInReach();
    // On X11, the keyboard focus to a window on the screen that has not got it.
    void takeFocus(qt::Surface& s);

    ScreenHost* host_ = nullptr;
    std::unique_ptr<qt::FontBook> fonts_;
    std::vector<std::unique_ptr<qt::Surface>> surfaces_;
    std::unique_ptr<qt::InputRouter> input_;
    // Windows hidden by the program but still mapped until the window manager has given the
    // focus to the next one (X11), so that no key falls between two windows.
    std::vector<qt::Surface*> leaving_;
    std::unique_ptr<QTimer> leaveAnyway_;
    // Runs out when a double click that may have brought up the active window has ended.
    std::unique_ptr<QTimer> refocus_;
    // Runs while the window presented last (arriving_) is still to come on the screen: the keys
    // typed ahead wait for it until then, or until it runs out.
    std::unique_ptr<QTimer> mapBound_;
    // The window presented last, until it is on the screen; then until refocus_ runs out.
    qt::Surface* arriving_ = nullptr;
    qt::Surface* arrived_ = nullptr;
    // Watches the windows coming on the screen.
    std::unique_ptr<QObject> exposure_;
    // The window manager's frame around a client area, fixed (0) and sizable (1), once a shown
    // window of that kind has told it.
    QMargins frames_[2];
};

}  // namespace nw::ui
