#pragma once

// How a window is drawn, as a list of plain drawing operations that the page's script carries
// out on the window's canvas: the desktop's look, measured by the desktop's widths (Widths.h).
// No browser here, so the drawing is tested headless.

#include "ui/CaptionLayout.h"
#include "ui/Geometry.h"
#include "ui/Window.h"
#include "ui/web/Widths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nw::ui::web {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// A control's rectangle in the window's client area (a frame's contents inside it), with its
// edges rounded so that neighbours meet; and the container's rectangle that cuts it off.
Rect controlRect(const Containers& frames, Ctl c);
Rect containerRect(const WindowDef& w, const Containers& frames, Ctl c);

// The metrics a control is drawn with: its own font, else its window's, else the dialog font.
const FaceMetrics& metricsOf(const WindowDef& w, const ControlDef& c);
int faceIndex(const FaceMetrics& f);
// The width of text by the table; a character outside it as wide as "?".
double advance(const FaceMetrics& f, std::string_view text);

struct Op {
    enum Kind {
        Fill,    // rect in colour
        Border,  // one-pixel frame just inside rect
        Dots,    // the dotted focus rectangle just inside rect
        Bevel,   // a push button's face over rect
        Radio,   // an option button's circle in rect; on: selected
        Box,     // a check box's square in rect; on: ticked
        Text,    // glyphs of `text` in face `face`, each at its x, on the baseline y
        Clip,    // what follows is cut off at rect
        Unclip,
    } kind = Fill;
    double x = 0, y = 0, w = 0, h = 0;
    Rgb colour = 0;
    bool on = false;
    bool enabled = true;
    int face = 0;
    std::string text;
    std::vector<double> xs;
};

// Every operation that draws the window's client area, back to front (ui/Stacking.h).
std::vector<Op> paint(const Window& w, std::optional<Ctl> focus);

// Where the lines of a caption go in box, as drawn; for tests and the page's pointer targets.
struct Line {
    std::string_view text;
    double x = 0, baseline = 0;
};
enum class Align { Start, Centre };
std::vector<Line> layOut(const FaceMetrics& f, const Rect& box, std::string_view caption,
                         Align across, Align down);

}  // namespace nw::ui::web
