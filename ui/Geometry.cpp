#include "ui/Geometry.h"

#include <cmath>

namespace nw::ui {

int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

Rect pixelRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(left + width) - pixels(left),
            pixels(top + height) - pixels(top)};
}

Rect pixelRect(const ControlDef& c) { return pixelRect(c.left, c.top, c.width, c.height); }

Rect twipRect(const ControlDef& c) { return {c.left, c.top, c.width, c.height}; }

Containers::Containers(const WindowDef& w)
    : window_(&w), frame_(w.controls.size(), -1), inWindow_(w.controls.size(), false)
{
    const auto controls = w.controls;
    const std::size_t n = controls.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (controls[i].container.empty())
            continue;
        for (std::size_t f = 0; f < n; ++f)
            if (controls[f].kind == ControlKind::Frame &&
                controls[f].name == controls[i].container) {
                frame_[i] = static_cast<int>(f);
                break;
            }
    }
    // In the window: the chain of frames reaches the client area, no deeper than the window has
    // controls (frames that name one another in a ring never do).
    for (std::size_t i = 0; i < n; ++i) {
        if (!controls[i].container.empty() && frame_[i] < 0)
            continue;
        int at = static_cast<int>(i);
        std::size_t depth = 0;
        while (frame_[static_cast<std::size_t>(at)] >= 0 && depth++ <= n)
            at = frame_[static_cast<std::size_t>(at)];
        const ControlDef& outer = controls[static_cast<std::size_t>(at)];
        inWindow_[i] = outer.container.empty();
    }
}

std::optional<Ctl> Containers::frameOf(Ctl c) const
{
    if (!inWindow(c) || frame_[index(c)] < 0)
        return std::nullopt;
    return Ctl{frame_[index(c)]};
}

bool Containers::holds(Ctl frame, Ctl c) const
{
    for (std::optional<Ctl> at = frameOf(c); at; at = frameOf(*at))
        if (*at == frame)
            return true;
    return false;
}

std::vector<Ctl> Containers::heldBy(std::optional<Ctl> frame) const
{
    std::vector<Ctl> out;
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        const Ctl c{static_cast<int>(i)};
        if (inWindow(c) && frameOf(c) == frame)
            out.push_back(c);
    }
    return out;
}

Rect Containers::inClientArea(Ctl c, Units u) const
{
    const auto own = [u](const ControlDef& d) {
        return u == Units::Pixels ? pixelRect(d) : twipRect(d);
    };
    Rect r = own(window_->controls[index(c)]);
    for (std::optional<Ctl> f = frameOf(c); f; f = frameOf(*f)) {
        const Rect outer = own(window_->controls[index(*f)]);
        r.left += outer.left;
        r.top += outer.top;
    }
    return r;
}

}  // namespace nw::ui
