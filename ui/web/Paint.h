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

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// A control's rectangle in the window's client area (a frame's contents inside it), with its
// edges rounded so that neighbours meet.
Rect controlRect(const Containers& frames, Ctl c);

// Every face of the table, as the core's drawing measures text.
const Faces& tableFaces();

using Op = ui::Op;

// Every operation that draws the window's client area, back to front.
std::vector<Op> paint(const Window& w, std::optional<Ctl> focus);

}  // namespace nw::ui::web
