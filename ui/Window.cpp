/*
 * Run-time state lies in controls_, parallel to the definition's table, so one Ctl index serves
 * both. The control setters return early when nothing would change; otherwise they store first and
 * then notify, so the observer reads the new state when it is called. The Tag is set without any
 * notice.
 */
#include "ui/Window.h"

namespace nw::ui {

const char* kindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Button:
        return "button";
    case ControlKind::Label:
        return "label";
    case ControlKind::Frame:
        return "frame";
    case ControlKind::Option:
        return "option";
    case ControlKind::Check:
        return "check";
    case ControlKind::Shape:
        return "shape";
    case ControlKind::TextBox:
        return "textbox";
    }
    return nullptr;
}

Window::Window(int id, const WindowDef& def, WindowObserver* observer)
    : id_(id), def_(&def), containers_(def), observer_(observer)
{
    // One state per definition, in table order; the shared index depends on it.
    controls_.reserve(def.controls.size());
    for (const ControlDef& c : def.controls)
        controls_.push_back(ControlState{.value = c.value, .text = std::string(c.caption)});
}

void Window::changed(Ctl c)
{
    // Without an observer, changes are stored silently.
    if (observer_)
        observer_->controlChanged(*this, c);
}

void Window::setValue(Ctl c, int v)
{
    const ControlDef& d = def(c);
    if (d.kind == ControlKind::Option && v == kSelected) {
        // Options group by container name, those with an empty one forming the client area's
        // group. With A selected, selecting B clears and reports A first, then sets and reports B,
        // so during the first notice neither is selected.
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            const ControlDef& o = def_->controls[i];
            Ctl other{static_cast<int>(i)};
            if (other != c && o.kind == ControlKind::Option && o.container == d.container &&
                controls_[i].value != kCleared) {
                controls_[i].value = kCleared;
                changed(other);
            }
        }
    }
    // Tested only after the loop, so setting an option that is already selected still clears any
    // other selected one in its group.
    if (controls_[index(c)].value == v)
        return;
    controls_[index(c)].value = v;
    changed(c);
}

void Window::setEnabled(Ctl c, bool enabled)
{
    if (controls_[index(c)].enabled == enabled)
        return;
    controls_[index(c)].enabled = enabled;
    changed(c);
}

void Window::setVisible(Ctl c, bool visible)
{
    if (controls_[index(c)].visible == visible)
        return;
    controls_[index(c)].visible = visible;
    changed(c);
}

void Window::setCaption(Ctl c, std::string_view caption)
{
    if (controls_[index(c)].text == caption)
        return;
    controls_[index(c)].text = caption;
    changed(c);
}

void Window::setTag(std::string_view t) { tag_.assign(t.data(), t.size()); }

std::optional<Ctl> Window::find(std::string_view name) const
{
    // The first match in table order wins if a name occurs twice.
    for (std::size_t i = 0; i < def_->controls.size(); ++i)
        if (def_->controls[i].name == name)
            return Ctl{static_cast<int>(i)};
    return std::nullopt;
}

}  // namespace nw::ui
