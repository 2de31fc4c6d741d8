#pragma once

// The page's faces for the core's drawing (ui/Picture.h): the desktop's widths and line metrics
// by table (Widths.h), so that the page draws every window as the desktop does without a font
// of the browser's measuring it.

#include "ui/Geometry.h"
#include "ui/Picture.h"
#include "ui/Window.h"
#include "ui/web/Widths.h"

#include <optional>
#include <string_view>
#include <vector>

namespace nw::ui::web {

// Every face of the table, as the core's drawing measures text.
const Faces& tableFaces();

using Op = ui::Op;

// Every operation that draws the window's client area, back to front, with the focus and a
// button held down by Space.
std::vector<Op> paint(const Window& w, std::optional<Ctl> focus, std::optional<Ctl> pressed = {});

}  // namespace nw::ui::web
