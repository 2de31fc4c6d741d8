#include "ui/CaptionArea.h"

#include "ui/Stacking.h"

#include <cmath>

namespace nw::ui {

namespace {

// The etched border of a frame is two pixels wide, a filled rectangle's one.
constexpr int kFrameBorder = 2;
constexpr int kShapeBorder = 1;

// Layout sums of line heights land a hair past a whole pixel now and then; that is no row of ink.
constexpr double kSlack = 1e-6;

Rect inset(const Rect& r, int by)
{
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

bool intersects(const Rect& a, const Rect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left < b.right() &&
           b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool contains(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Where the controls of `c`'s container may draw, in the window's client area.
Rect room(const WindowDef& w, const Containers& frames, Ctl c)
{
    if (const std::optional<Ctl> frame = frames.frameOf(c))
        return inset(frames.inClientArea(*frame, Units::Pixels), kFrameBorder);
    return {0, 0, pixels(w.clientWidth), pixels(w.clientHeight)};
}

// A filled rectangle behind the caption whose plain interior holds the whole strip: the caption
// lies over its fill as over its window.
bool background(const WindowDef& w, const Containers& frames, Ctl c, Ctl other, const Rect& strip)
{
    const ControlDef& me = w.controls[static_cast<std::size_t>(c.index)];
    const ControlDef& it = w.controls[static_cast<std::size_t>(other.index)];
    if (it.kind != ControlKind::Shape)
        return false;
    // Behind every option button and check box; behind a label when listed after it in the same
    // container, or when it stands in an outer one.
    const bool behind =
        liesInFront(me.kind) || it.container != me.container || other.index > c.index;
    return behind &&
           contains(inset(frames.inClientArea(other, Units::Pixels), kShapeBorder), strip);
}

}  // namespace

double firstLineTop(double height, const LineMetrics& lines, bool centred)
{
    if (!centred)
        return 0;
    return (height - lines.lineHeight * static_cast<double>(lines.count)) / 2.0;
}

bool centresCaption(ControlKind kind)
{
    return kind == ControlKind::Option || kind == ControlKind::Check || kind == ControlKind::Button;
}

Rect captionArea(const Window& live, Ctl ctl, const LineMetrics& lines)
{
    const WindowDef& window = live.def();
    const ControlDef& c = window.controls[static_cast<std::size_t>(ctl.index)];
    const Rect own = pixelRect(c);
    const Rect stored{0, 0, own.width, own.height};
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Option &&
        c.kind != ControlKind::Check)
        return stored;

    const double end = firstLineTop(own.height, lines, centresCaption(c.kind)) +
                       lines.lineHeight * static_cast<double>(lines.count);
    const int bottom = static_cast<int>(std::ceil(end - kSlack));
    if (bottom <= own.height)
        return stored;

    const Containers& frames = live.containers();
    const Rect at = frames.inClientArea(ctl, Units::Pixels);
    const Rect strip{at.left, at.bottom(), at.width, bottom - own.height};
    if (!contains(room(window, frames, ctl), strip))
        return stored;
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const Ctl other{static_cast<int>(i)};
        if (other == ctl || frames.holds(other, ctl))
            continue;
        if (intersects(frames.inClientArea(other, Units::Pixels), strip) &&
            !background(window, frames, ctl, other, strip))
            return stored;
    }
    return {0, 0, own.width, bottom};
}

}  // namespace nw::ui
