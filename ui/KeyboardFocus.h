#pragma once

// The keyboard rules of a window, over the window model alone: the focus order, the stops of
// Tab and Shift+Tab (of an option group only its selected button), the arrows inside a group,
// and the buttons an access letter names. A control takes the focus only while the user can
// reach it: it, and every frame around it, enabled and visible.

#include "ui/Window.h"

#include <optional>
#include <vector>

namespace nw::ui {

// Whether the control of that kind takes the focus.
bool focusable(ControlKind k);

// Whether the control has a place in its window's focus order.
bool inFocusOrder(const ControlDef& c);

// The controls in the window's focus order.
std::vector<Ctl> focusOrder(const Window& w);

// The control that takes the focus when the window is shown: the one that last had it, while it
// can still take it, else the first enabled one in the focus order; none when no control can.
std::optional<Ctl> initialFocus(const Window& w);

// The next stop from `from` (none: no control has had the focus yet) forward or backward; none
// when the window has no stop.
std::optional<Ctl> nextStop(const Window& w, std::optional<Ctl> from, bool forward);

// The option button that an arrow selects from `from` in its group; none for a control that is
// no option button or one alone in its group.
std::optional<Ctl> nextInGroup(const Window& w, Ctl from, bool forward);

// The enabled, visible buttons whose access letter is `letter` (either case), in table order.
std::vector<Ctl> accessButtons(const Window& w, char letter);

// The button an access key goes to: the only match, or the next match after the focus.
std::optional<Ctl> accessTarget(const Window& w, char letter);

// What Alt with `letter` does: the button it moves the focus to (none: nothing happens), and
// whether it clicks it, as it does when no other button has that letter.
struct AccessKeyPress {
    std::optional<Ctl> button;
    bool clicks = false;
};
AccessKeyPress pressAccessKey(const Window& w, char letter);

}  // namespace nw::ui
