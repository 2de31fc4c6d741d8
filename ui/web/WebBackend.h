#pragma once

// The browser's backend of the screen host. Each window is a part of the page: a title bar with
// its caption over a canvas of its client size, drawn here as the desktop draws it (faces,
// colours, borders, focus rectangles, access-key underlines, captions broken by the program's
// one caption layout over the desktop's widths), and an element per control that takes the
// pointer and tells assistive technology its role, name and state. The page's script (page.js)
// places the windows, drags them by their title bars and queues the user's keys and clicks in
// the order they came; pump awaits the next of them, and the program's key and click rules
// (ui/KeyUse.h, ui/Clicks.h) take it, so that a modal display nests as it does on
// the desktop. Only the active window takes input; a click on any other does nothing.

#include "ui/Backend.h"
#include "ui/Clicks.h"

#include <vector>

namespace nw::ui {

namespace web {
struct InputRecord;
}

class WebBackend : public Backend {
public:
    WebBackend();
    ~WebBackend() override;
    void attach(ScreenHost& host);

    void present(Window& w, bool first) override;
    void activate(Window& w) override;
    void conceal(Window& w) override;
    void pump(Window& w) override;
    [[noreturn]] void end() override;
    void handlerDone() override;
    void controlChanged(Window& w, Ctl c) override;

private:
    class Hands;
    void create(Window& w);
    void deliver(Window& w, const web::InputRecord& in);
    void pointer(Window& w, Ctl c);
    void focusMoved(Window& w, Ctl c);
    void setFocus(Window& w, std::optional<Ctl> control);
    void redraw();
    void tellReadingOrder(const Window& w);
    void tellGroupPlaces(const Window& w);

    void touched(Window& w);

    ScreenHost* host_ = nullptr;
    // The window that takes input, which alone draws its focus, as on the desktop.
    Window* active_ = nullptr;
    std::vector<bool> created_;
    std::vector<Window*> dirty_;
    Clicks clicks_;
};

}  // namespace nw::ui
