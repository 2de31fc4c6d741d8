#pragma once

// The Qt 6 Widgets backend of the screen host. It presents and conceals windows, runs one nested
// event loop per modal display, hands the user's clicks, selections, ticks and typing to the host
// at once, and mirrors the program's changes to the window model. Activate is raised by the
// host, never by the toolkit's own activation. Needs a QApplication; the first backend sets
// the application's style and palette.

#include "ui/Backend.h"
#include "ui/qt/Handover.h"

#include <QMargins>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QTimer;
class QWidget;
class QWindow;

namespace nw::ui {

namespace qt {
class FontBook;
class InputRouter;
class Surface;
}  // namespace qt

class QtBackend : public Backend, private qt::Handover::Desktop {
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
    // The window of the program that a native window shows, or none.
    std::optional<int> idOf(const QWindow& w) const;
    void keepShownInReach();

    // What the hand-over asks of the window system.
    void takeFocus(int window) override;
    void unmap(int window) override;
    void map(int window) override;
    void keysGoOn() override;
    void start(qt::Handover::Fallback f) override;
    void stop(qt::Handover::Fallback f) override;

    ScreenHost* host_ = nullptr;
    std::unique_ptr<qt::FontBook> fonts_;
    std::vector<std::unique_ptr<qt::Surface>> surfaces_;
    std::unique_ptr<qt::InputRouter> input_;
    qt::Handover handover_;
    // One timer for each of the hand-over's fallbacks.
    std::array<std::unique_ptr<QTimer>, qt::Handover::kFallbacks> fallbacks_;
    // Watches the windows coming on the screen.
    std::unique_ptr<QObject> exposure_;
    // The window manager's frame around a client area, fixed (0) and sizable (1), once a shown
    // window of that kind has told it.
    QMargins frames_[2];
};

}  // namespace nw::ui
