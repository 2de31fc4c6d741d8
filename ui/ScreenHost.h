#pragma once

// The screen host: creates windows on first use, runs modal displays, raises Activate and
// Click, and ends the process. Windows are identified by their place in the registry.

#include "ui/Backend.h"
#include "ui/Window.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace nw::ui {

class ScreenHost {
public:
    ScreenHost(Backend& backend, std::span<const WindowDef* const> registry);

    // Handlers receive this program context.
    void bind(Context& context) { context_ = &context; }

    std::span<const WindowDef* const> registry() const { return registry_; }

    // Modal display: returns once the window has been hidden and the handler that hid it has
    // run to its end.
    void show(int id);
    // Hides a visible window at once; nothing for a hidden one.
    void hide(int id);
    void hide(Window& w) { hide(w.id()); }
    [[noreturn]] void end();

    // The live window, created without showing it if it does not exist yet.
    Window& window(int id);
    // The live window if it has been created.
    Window* existing(int id) const { return windows_[static_cast<std::size_t>(id)].get(); }

    const std::string& tag(int id) { return window(id).tag(); }
    void setTag(int id, std::string_view t) { window(id).setTag(t); }

    // The innermost modal display that waits for input, or null.
    Window* active() const { return displays_.empty() ? nullptr : displays_.back(); }
    std::size_t depth() const { return displays_.size(); }

    // User input, as a backend delivers it to the active window.
    void click(Window& w, Ctl c);
    void userSetValue(Window& w, Ctl c, int value);
    void userSetText(Window& w, Ctl c, std::string_view text);

private:
    void raiseActivate(Window& w);
    void run(Window& w, Handler h);

    Backend& backend_;
    std::span<const WindowDef* const> registry_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<Window*> displays_;
    // The captions of the buttons whose Click handlers are running, innermost last.
    std::vector<std::string> clicking_;
    Context* context_ = nullptr;
};

}  // namespace nw::ui
