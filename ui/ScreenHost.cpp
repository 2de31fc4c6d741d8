/*
 * Windows are built on first request and then kept in the slot their id names. Each show() runs
 * its own modal loop on the call stack, with a matching entry in displays_, so a handler that
 * shows another window resumes only after that inner display ends. Handlers go through run(),
 * which dereferences context_, so bind() must come before any of them runs.
 */
#include "ui/ScreenHost.h"

#include <cstdlib>

namespace nw::ui {

ScreenHost::ScreenHost(Backend& backend, std::span<const WindowDef* const> registry)
    : backend_(backend), registry_(registry), windows_(registry.size())
{
}

Window& ScreenHost::window(int id)
{
    // An id outside the registry, -1 included, throws here; the unchecked registry_ index below
    // relies on that, as both have the same size.
    auto& slot = windows_.at(static_cast<std::size_t>(id));
    if (!slot)
        slot = std::make_unique<Window>(id, *registry_[static_cast<std::size_t>(id)], &backend_);
    return *slot;
}

void ScreenHost::run(Window& w, Handler h)
{
    if (h)
        h(*context_, w);
    backend_.handlerDone();
}

void ScreenHost::raiseActivate(Window& w)
{
    backend_.activate(w);
    backend_.event(HostEvent::Activate, w);
    run(w, w.def().activate);
}

void ScreenHost::show(int id)
{
    Window& w = window(id);
    w.openedBy = clicking_.empty() ? std::string() : clicking_.back();
    backend_.event(HostEvent::Show, w);
    const bool first = !w.placed;
    w.placed = true;
    w.setShown(true);
    displays_.push_back(&w);
    // Unwinding (a host that ends the process by unwinding) closes the display too.
    struct Close {
        std::vector<Window*>& displays;
        ~Close() { displays.pop_back(); }
    };
    {
        Close close{displays_};
        backend_.present(w, first);
        raiseActivate(w);
        // The Activate handler may already have hidden the window; then nothing is pumped.
        while (w.visible())
            backend_.pump(w);
    }
    // Close has popped this display by now, so active() gives the one beneath. If a handler hid
    // that one meanwhile, it gets no Activate and its own loop ends.
    if (Window* under = active(); under && under->visible())
        raiseActivate(*under);
}

void ScreenHost::hide(int id)
{
    Window* w = existing(id);
    if (!w || !w->visible())
        return;
    // Cleared before the backend is called, so a nested hide() of the same window returns at the
    // test above.
    w->setShown(false);
    backend_.conceal(*w);
    backend_.event(HostEvent::Hide, *w);
}

void ScreenHost::end()
{
    backend_.end();
    std::abort();  // a backend's end() never returns
}

void ScreenHost::click(Window& w, Ctl c)
{
    for (const ClickDef& k : w.def().clicks)
        if (k.control == c) {
            // Unwinding (a host that ends the process by unwinding) ends the Click too.
            struct Clicking {
                std::vector<std::string>& captions;
                ~Clicking() { captions.pop_back(); }
            };
            // A copy taken before the handler runs: a handler that changes the caption and then
            // shows a window still passes on the caption that was clicked.
            clicking_.push_back(w.caption(c));
            Clicking clicking{clicking_};
            run(w, k.handler);
            return;
        }
    backend_.handlerDone();
}

void ScreenHost::userSetValue(Window& w, Ctl c, int value) { w.setValue(c, value); }

void ScreenHost::userSetText(Window& w, Ctl c, std::string_view text) { w.setText(c, text); }

}  // namespace nw::ui
