#include "ui/Stacking.h"

namespace nw::ui {

namespace {

void stack(const WindowDef& w, std::string_view container, std::vector<std::size_t>& out)
{
    const auto controls = w.controls;
    std::vector<std::size_t> mine;
    for (std::size_t i = controls.size(); i-- > 0;)
        if (controls[i].container == container && !liesInFront(controls[i].kind))
            mine.push_back(i);
    for (std::size_t i = controls.size(); i-- > 0;)
        if (controls[i].container == container && liesInFront(controls[i].kind))
            mine.push_back(i);
    for (std::size_t i : mine) {
        out.push_back(i);
        if (controls[i].kind == ControlKind::Frame && !controls[i].name.empty())
            stack(w, controls[i].name, out);
    }
}

// Whether the control and every frame around it pass `test`.
template <class Test> bool throughFrames(const Window& w, Ctl c, Test test)
{
    const WindowDef& def = w.def();
    const ControlDef* at = &def.controls[static_cast<std::size_t>(c.index)];
    // No deeper than the window has controls, however its containers are named.
    for (std::size_t depth = 0; at && depth <= def.controls.size(); ++depth) {
        if (!test(w.state(Ctl{static_cast<int>(at - def.controls.data())})))
            return false;
        at = frameOf(def, *at);
    }
    return true;
}

}  // namespace

bool liesInFront(ControlKind k) { return k != ControlKind::Label && k != ControlKind::Shape; }

const ControlDef* frameOf(const WindowDef& w, const ControlDef& c)
{
    if (c.container.empty())
        return nullptr;
    for (const ControlDef& f : w.controls)
        if (f.kind == ControlKind::Frame && f.name == c.container)
            return &f;
    return nullptr;
}

std::vector<std::size_t> stackingOrder(const WindowDef& w)
{
    std::vector<std::size_t> out;
    stack(w, {}, out);
    return out;
}

bool shown(const Window& w, Ctl c)
{
    return throughFrames(w, c, [](const ControlState& s) { return s.visible; });
}

bool usable(const Window& w, Ctl c)
{
    return throughFrames(w, c, [](const ControlState& s) { return s.visible && s.enabled; });
}

}  // namespace nw::ui
