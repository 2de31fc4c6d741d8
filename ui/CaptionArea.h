#pragma once

// Where a caption may draw. A caption is cut off at its control's stored edges, except that the
// last line of a label, option button or check box is drawn whole, down to its descent, where the
// strip below the control that it needs is free: inside the control's window or frame, and clear
// of every other control but a filled rectangle that lies behind it and holds the strip within
// its border. The stored sizes themselves never change.

#include "ui/Geometry.h"
#include "ui/Window.h"

#include <cstddef>

namespace nw::ui {

// The lines of a caption as laid out: how many, and the height of one (ascent plus descent),
// in logical pixels.
struct LineMetrics {
    std::size_t count = 0;
    double lineHeight = 0;
};

// The top of the first line in a box `height` high: the box's top, or, centred, the lines
// centred in the box's height as a block.
double firstLineTop(double height, const LineMetrics& lines, bool centred);

// Option buttons, check boxes and command buttons centre their caption in their height; the
// other kinds draw it from their top.
bool centresCaption(ControlKind kind);

// The rectangle, from the control's top-left corner, that control `c` of `window` may draw its
// caption into: its stored rectangle, run down to the bottom of the caption's last line where
// the rules above let it. Only the window's definition decides it.
Rect captionArea(const Window& window, Ctl c, const LineMetrics& lines);

}  // namespace nw::ui
