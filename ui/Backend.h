#pragma once

// What a backend of the screen host does: present, conceal, pump input and end. The modal
// display rules live in ScreenHost, once, for every backend.

#include "ui/Window.h"

namespace nw::ui {

class ScreenHost;

enum class HostEvent { Show, Activate, Hide };

class Backend : public WindowObserver {
public:
    // Makes the window visible in front of the others and modal; `first` on its first showing,
    // when it is placed by its StartUpPosition.
    virtual void present(Window& w, bool first) = 0;
    // Makes a presented window the active one with its focus (at Show and on reactivation).
    virtual void activate(Window& w) { (void)w; }
    virtual void conceal(Window& w) = 0;
    // Waits for input to the active window and delivers it through the host; returns once a
    // handler has run or the window's controls were changed by the user.
    virtual void pump(Window& w) = 0;
    // Ends the process at once, every window gone; never returns.
    [[noreturn]] virtual void end() = 0;
    // Told after each handler has run to its end.
    virtual void handlerDone() {}
    // Told of each event the host raises, in order.
    virtual void event(HostEvent e, const Window& w) { (void)e, (void)w; }
    void controlChanged(Window& w, Ctl c) override { (void)w, (void)c; }
};

}  // namespace nw::ui
