#include "ui/KeyUse.h"

#include "ui/KeyboardFocus.h"

namespace nw::ui {

bool copies(const KeyPress& k)
{
    return k.key == KeyName::Character && k.ctrl && !k.alt && !k.meta &&
           (k.character == U'c' || k.character == U'C');
}

bool windowTakes(const Window& w, const KeyPress& k)
{
    if (k.ctrl || k.meta)
        return false;
    const ControlKind focused =
        w.focus && static_cast<std::size_t>(w.focus->index) < w.controlCount()
            ? w.def(*w.focus).kind
            : ControlKind::Shape;
    if (k.alt) {
        const char32_t c = k.character;
        const bool letter =
            (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
        return k.key == KeyName::Character && !k.shift && letter &&
               !accessButtons(w, static_cast<char>(c)).empty();
    }
    switch (k.key) {
    case KeyName::Tab:
        return true;
    case KeyName::Enter:
        return !k.shift && focused == ControlKind::Button;
    case KeyName::Space:
        return !k.shift && focusable(focused);
    case KeyName::Left:
    case KeyName::Up:
    case KeyName::Right:
    case KeyName::Down:
        return !k.shift && (focused == ControlKind::Option || focused == ControlKind::Button ||
                            focused == ControlKind::Check);
    case KeyName::Backspace:
        return !k.shift && focused == ControlKind::TextBox;
    case KeyName::Character:
        return focused == ControlKind::TextBox;
    case KeyName::Escape:
        return false;
    }
    return false;
}

}  // namespace nw::ui
