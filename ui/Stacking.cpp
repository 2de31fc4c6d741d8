/*
 * A window's flat control table becomes a back-to-front list by a depth-first walk that starts at
 * the client area and descends into each frame it meets. Whether a control is drawn or reached is
 * asked of its live state and that of the frames around it, through the window's Containers.
 */
#include "ui/Stacking.h"

namespace nw::ui {

namespace {

void stack(const WindowDef& w, const Containers& frames, std::optional<Ctl> container,
           std::vector<std::size_t>& out)
{
    const std::vector<Ctl> held = frames.heldBy(container);
    std::vector<Ctl> mine;
    // Two backward passes: if heldBy gives button A, label B, button C, label D, mine becomes D,
    // B, C, A.
    for (auto c = held.rbegin(); c != held.rend(); ++c)
        if (!liesInFront(w.controls[static_cast<std::size_t>(c->index)].kind))
            mine.push_back(*c);
    for (auto c = held.rbegin(); c != held.rend(); ++c)
        if (liesInFront(w.controls[static_cast<std::size_t>(c->index)].kind))
            mine.push_back(*c);
    for (const Ctl c : mine) {
        out.push_back(static_cast<std::size_t>(c.index));
        // Descending before the next sibling is added keeps a sibling that lies in front of the
        // frame in front of its contents too.
        if (w.controls[static_cast<std::size_t>(c.index)].kind == ControlKind::Frame)
            stack(w, frames, c, out);
    }
}

}  // namespace

bool liesInFront(ControlKind k) { return k != ControlKind::Label && k != ControlKind::Shape; }

std::vector<std::size_t> stackingOrder(const WindowDef& w)
{
    std::vector<std::size_t> out;
    stack(w, Containers(w), std::nullopt, out);
    return out;
}

bool shown(const Window& w, Ctl c)
{
    return w.containers().throughFrames(c, [&w](Ctl at) { return w.state(at).visible; });
}

bool usable(const Window& w, Ctl c)
{
    return w.containers().throughFrames(
        c, [&w](Ctl at) { return w.state(at).visible && w.state(at).enabled; });
}

}  // namespace nw::ui
