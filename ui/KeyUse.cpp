#include "ui/KeyUse.h"

#include "ui/Announcement.h"
#include "ui/KeyboardFocus.h"
#include "ui/Stacking.h"
#include "ui/Utf8.h"

namespace nw::ui {

namespace {

bool accessLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool arrow(KeyName k)
{
    return k == KeyName::Left || k == KeyName::Up || k == KeyName::Right || k == KeyName::Down;
}

bool forwardArrow(KeyName k) { return k == KeyName::Right || k == KeyName::Down; }

// The control the keys act on: the focused one, while the user can still reach it.
std::optional<Ctl> acting(const Window& w)
{
    if (!w.focus || static_cast<std::size_t>(w.focus->index) >= w.controlCount() ||
        !usable(w, *w.focus))
        return std::nullopt;
    return w.focus;
}

// What Space does at its release on the control it went down on.
KeyAction spaceOn(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
        return KeyAction::Click;
    case ControlKind::Check:
        return KeyAction::Toggle;
    case ControlKind::Option:
        return KeyAction::Select;
    default:
        return KeyAction::Held;
    }
}

KeyAction textBoxKey(const KeyPress& k)
{
    if (k.key == KeyName::Character && !k.ctrl && !k.meta)
        return KeyAction::Type;
    if (k.key == KeyName::Space && !k.ctrl && !k.meta)
        return KeyAction::Type;
    if (k.key == KeyName::Backspace && !k.shift && !k.ctrl && !k.meta)
        return KeyAction::Erase;
    if (arrow(k.key) || k.key == KeyName::Other || (k.key == KeyName::Character && k.ctrl))
        return KeyAction::Edit;
    return KeyAction::None;
}

}  // namespace

bool copies(const KeyPress& k)
{
    return k.key == KeyName::Character && k.ctrl && !k.alt && !k.meta &&
           (k.character == U'c' || k.character == U'C');
}

KeyAction keyAction(const Window& w, const KeyPress& k)
{
    const bool repeat = k.phase == KeyPhase::Repeat;
    if (k.phase == KeyPhase::Release) {
        // Only Space acts as it comes up, on the control it went down on.
        if (k.key != KeyName::Space || !w.held)
            return KeyAction::None;
        const std::optional<Ctl> on = acting(w);
        return on && on == w.held ? spaceOn(w.def(*on).kind) : KeyAction::Held;
    }
    if (copies(k))
        return repeat ? KeyAction::Held : KeyAction::Copy;
    const std::optional<Ctl> on = acting(w);
    const ControlKind kind = on ? w.def(*on).kind : ControlKind::Shape;
    if (k.alt) {
        if (k.key != KeyName::Character || k.shift || k.ctrl || k.meta ||
            !accessLetter(k.character) || accessButtons(w, static_cast<char>(k.character)).empty())
            return KeyAction::None;
        return repeat ? KeyAction::Held : KeyAction::AccessKey;
    }
    if (k.key == KeyName::Tab)
        return k.ctrl || k.meta ? KeyAction::None
               : k.shift        ? KeyAction::Backward
                                : KeyAction::Forward;
    if (kind == ControlKind::TextBox)
        return textBoxKey(k);
    if (k.ctrl || k.meta || k.shift)
        return KeyAction::None;
    if (k.key == KeyName::Enter && kind == ControlKind::Button)
        return repeat ? KeyAction::Held : KeyAction::Click;
    if (k.key == KeyName::Space && on && spaceOn(kind) != KeyAction::Held)
        return repeat ? KeyAction::Held : KeyAction::Press;
    if (arrow(k.key) && kind == ControlKind::Option)
        return forwardArrow(k.key) ? KeyAction::SelectForward : KeyAction::SelectBackward;
    if (arrow(k.key) && (kind == ControlKind::Button || kind == ControlKind::Check))
        return forwardArrow(k.key) ? KeyAction::Forward : KeyAction::Backward;
    return KeyAction::None;
}

bool windowTakes(const Window& w, const KeyPress& k)
{
    const KeyAction a = keyAction(w, k);
    return a != KeyAction::None && a != KeyAction::Edit && a != KeyAction::Copy;
}

std::string typedInto(std::string_view text, char32_t c)
{
    std::string out(text);
    appendUtf8(out, c);
    return out;
}

std::string erasedFrom(std::string_view text)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += decodeUtf8(text, i).length)
        last = i;
    return std::string(text.substr(0, text.empty() ? 0 : last));
}

bool performKey(Window& w, const KeyPress& k, KeyHands& hands)
{
    const KeyAction a = keyAction(w, k);
    const std::optional<Ctl> on = acting(w);
    // Whatever the key, a control that Space held down comes up unpressed unless Space's own
    // release acts on it.
    const auto release = [&w, &hands] {
        if (w.held) {
            w.held.reset();
            hands.hold(std::nullopt);
        }
    };
    const auto moveTo = [&](std::optional<Ctl> to) {
        if (!to)
            return;
        release();
        w.focus = to;
        hands.focus(*to, a);
    };
    switch (a) {
    case KeyAction::None:
        return false;
    case KeyAction::Held:
        if (k.phase == KeyPhase::Release)
            release();
        return true;
    case KeyAction::Edit:
        return false;
    case KeyAction::Forward:
    case KeyAction::Backward:
        moveTo(nextStop(w, w.focus, a == KeyAction::Forward));
        return true;
    case KeyAction::Press:
        w.held = on;
        hands.hold(on);
        return true;
    case KeyAction::Click:
        release();
        hands.click(*on);
        return true;
    case KeyAction::Toggle:
        release();
        hands.setValue(*on, w.ticked(*on) ? kUnticked : kTicked);
        return true;
    case KeyAction::Select:
        release();
        hands.setValue(*on, kSelected);
        return true;
    case KeyAction::SelectForward:
    case KeyAction::SelectBackward: {
        const std::optional<Ctl> next = nextInGroup(w, *on, a == KeyAction::SelectForward);
        if (next) {
            moveTo(next);
            hands.setValue(*next, kSelected);
        }
        return true;
    }
    case KeyAction::Type:
    case KeyAction::Erase:
        if (hands.edits())
            return false;
        hands.setText(
            *on, a == KeyAction::Erase
                     ? erasedFrom(w.caption(*on))
                     : typedInto(w.caption(*on), k.key == KeyName::Space ? U' ' : k.character));
        return true;
    case KeyAction::AccessKey: {
        const AccessKeyPress press = pressAccessKey(w, static_cast<char>(k.character));
        moveTo(press.button);
        if (press.clicks)
            hands.click(*press.button);
        return true;
    }
    case KeyAction::Copy:
        hands.copy(copiedText(w));
        return true;
    }
    return false;
}

}  // namespace nw::ui
