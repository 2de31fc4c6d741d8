#pragma once

// A live window: the run-time state of every control and the window's Tag. Created with every
// control at its stored initial value; never destroyed; everything kept across hidings.

#include "ui/Geometry.h"
#include "ui/WindowDef.h"

#include <optional>
#include <string>
#include <vector>

namespace nw::ui {

class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    // A control's run-time state has changed (by the program or by the user).
    virtual void controlChanged(Window& w, Ctl c) = 0;
};

struct ControlState {
    int value = 0;
    bool enabled = true;
    bool visible = true;
    std::string text;  // caption of a label, button, frame, option or check; Text of a text box
};

class Window {
public:
    Window(int id, const WindowDef& def, WindowObserver* observer);

    int id() const { return id_; }
    const WindowDef& def() const { return *def_; }
    // The frames that hold its controls, found once.
    const Containers& containers() const { return containers_; }
    const ControlDef& def(Ctl c) const { return def_->controls[index(c)]; }
    std::size_t controlCount() const { return controls_.size(); }
    const ControlState& state(Ctl c) const { return controls_[index(c)]; }

    bool visible() const { return visible_; }

    // The operations handlers use.
    int value(Ctl c) const { return state(c).value; }
    bool selected(Ctl c) const { return value(c) == kSelected; }
    bool ticked(Ctl c) const { return value(c) == kTicked; }
    void setValue(Ctl c, int v);  // an option set to kSelected clears the others in its container
    void setEnabled(Ctl c, bool enabled);
    void setVisible(Ctl c, bool visible);
    void setCaption(Ctl c, std::string_view caption);
    void setText(Ctl c, std::string_view text) { setCaption(c, text); }
    const std::string& caption(Ctl c) const { return state(c).text; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string_view t);

    // Look-ups by name, for the edges only (scripts, accessibility, tests).
    std::optional<Ctl> find(std::string_view name) const;

    // Host and backend bookkeeping.
    void setShown(bool v) { visible_ = v; }
    bool placed = false;
    std::optional<Ctl> focus;  // the control that holds (or last held) the focus
    std::optional<Ctl> held;   // the focused control that Space holds down, until it comes up
    // The caption, as stored, of the button whose Click showed the window this time; empty when
    // no Click did.
    std::string openedBy;

private:
    std::size_t index(Ctl c) const { return static_cast<std::size_t>(c.index); }
    void changed(Ctl c);

    int id_;
    const WindowDef* def_;
    Containers containers_;
    WindowObserver* observer_;
    std::vector<ControlState> controls_;
    std::string tag_;
    bool visible_ = false;
};

}  // namespace nw::ui
