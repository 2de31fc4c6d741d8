#pragma once

// The order the controls of a window stack in, and whether one is drawn or reached. Buttons,
// frames, option buttons, check boxes and text boxes lie in front of labels and filled
// rectangles; a frame's contents lie in front of the frame; within one container and one of
// those two groups, a control listed earlier lies in front of one listed later.

#include "ui/Geometry.h"
#include "ui/Window.h"

#include <cstddef>
#include <vector>

namespace nw::ui {

// Whether controls of that kind lie in front of labels and filled rectangles.
bool liesInFront(ControlKind k);

// The controls back to front: in each container the labels and rectangles first, then the other
// kinds, each group's last listed first; a frame's contents just after the frame. A control
// whose container is no frame of the window is left out: it is never drawn.
std::vector<std::size_t> stackingOrder(const WindowDef& w);

// Whether a control is drawn: it and every frame around it are visible.
bool shown(const Window& w, Ctl c);

// Whether the user can reach a control: it is shown, and it and every frame around it are
// enabled.
bool usable(const Window& w, Ctl c);

}  // namespace nw::ui
