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

PixelRect inset(const PixelRect& r, int by)
{
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

bool intersects(const PixelRect& a, const PixelRect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left < b.right() &&
           b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

const ControlDef* named(const WindowDef& w, std::string_view name)
{
    if (name.empty())
        return nullptr;
    for (const ControlDef& c : w.controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

// The control's rectangle in the window's client area.
PixelRect placed(const WindowDef& w, const ControlDef& c)
{
    PixelRect r = pixelRect(c);
    for (const ControlDef* in = named(w, c.container); in; in = named(w, in->container)) {
        const PixelRect outer = pixelRect(*in);
        r.left += outer.left;
        r.top += outer.top;
    }
    return r;
}

// Where the controls of `c`'s container may draw, in the window's client area.
PixelRect room(const WindowDef& w, const ControlDef& c)
{
    if (const ControlDef* frame = named(w, c.container))
        return inset(placed(w, *frame), kFrameBorder);
    return {0, 0, pixels(w.clientWidth), pixels(w.clientHeight)};
}

bool holds(const WindowDef& w, const ControlDef& c, std::string_view frame)
{
    for (const ControlDef* in = named(w, c.container); in; in = named(w, in->container))
        if (in->name == frame)
            return true;
    return false;
}

// A filled rectangle behind the caption whose plain interior holds the whole strip: the caption
// lies over its fill as over its window.
bool background(const WindowDef& w, const ControlDef& c, const ControlDef& other,
                const PixelRect& strip)
{
    if (other.kind != ControlKind::Shape)
        return false;
    // Behind every option button and check box; behind a label when listed after it in the same
    // container, or when it stands in an outer one.
    const bool behind = liesInFront(c.kind) || other.container != c.container || &other > &c;
    return behind && contains(inset(placed(w, other), kShapeBorder), strip);
}

}  // namespace

int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

PixelRect pixelRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(left + width) - pixels(left),
            pixels(top + height) - pixels(top)};
}

PixelRect pixelRect(const ControlDef& c) { return pixelRect(c.left, c.top, c.width, c.height); }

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

PixelRect captionArea(const WindowDef& window, Ctl ctl, const LineMetrics& lines)
{
    const ControlDef& c = window.controls[static_cast<std::size_t>(ctl.index)];
    const PixelRect own = pixelRect(c);
    const PixelRect stored{0, 0, own.width, own.height};
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Option &&
        c.kind != ControlKind::Check)
        return stored;

    const double end = firstLineTop(own.height, lines, centresCaption(c.kind)) +
                       lines.lineHeight * static_cast<double>(lines.count);
    const int bottom = static_cast<int>(std::ceil(end - kSlack));
    if (bottom <= own.height)
        return stored;

    const PixelRect at = placed(window, c);
    const PixelRect strip{at.left, at.bottom(), at.width, bottom - own.height};
    if (!contains(room(window, c), strip))
        return stored;
    for (const ControlDef& other : window.controls) {
        if (&other == &c || holds(window, c, other.name))
            continue;
        if (intersects(placed(window, other), strip) && !background(window, c, other, strip))
            return stored;
    }
    return {0, 0, own.width, bottom};
}

}  // namespace nw::ui
