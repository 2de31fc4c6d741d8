#include "ui/web/WebBackend.h"

#include "ui/Announcement.h"
#include "ui/CaptionLayout.h"
#include "ui/KeyUse.h"
#include "ui/KeyboardFocus.h"
#include "ui/ScreenHost.h"
#include "ui/Stacking.h"
#include "ui/Utf8.h"
#include "ui/web/Paint.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// The page's script (page.js) does what only a page can; these are its entry points.
// clang-format off
EM_JS(void, nw_face, (int i, const char* family, const char* style, int weight, double px), {
    Module.nwPage.face(i, UTF8ToString(family), UTF8ToString(style), weight, px);
});
EM_JS(void, nw_window, (int id, const char* name, const char* caption, int w, int h, int back,
                        int startUp, int left, int top), {
    Module.nwPage.window(id, UTF8ToString(name), UTF8ToString(caption), w, h, back, startUp,
                         left, top);
});
EM_JS(void, nw_control, (int id, int i, int kind, int container, int x, int y, int w, int h,
                         const char* name, int group), {
    Module.nwPage.control(id, i, kind, container, x, y, w, h, UTF8ToString(name), group);
});
EM_JS(void, nw_state, (int id, int i, const char* text, int enabled, int visible, int on,
                       const char* keys), {
    Module.nwPage.state(id, i, UTF8ToString(text), enabled, visible, on, UTF8ToString(keys));
});
EM_JS(void, nw_describe, (int id, const char* name, int labelled, int box, const char* answer), {
    Module.nwPage.describe(id, UTF8ToString(name), labelled, box, UTF8ToString(answer));
});
EM_JS(void, nw_reading, (int id, const int* order, int n), {
    Module.nwPage.reading(id, Array.from(HEAP32.subarray(order >> 2, (order >> 2) + n)));
});
EM_JS(void, nw_group_place, (int id, int i, int index, int size, const char* spoken), {
    Module.nwPage.groupPlace(id, i, index, size, UTF8ToString(spoken));
});
EM_JS(void, nw_unseen_name, (int id, const char* name), {
    Module.nwPage.unseenName(id, UTF8ToString(name));
});
EM_JS(void, nw_headed, (int id, int button, int heading), {
    Module.nwPage.headed(id, button, heading);
});
EM_JS(void, nw_show, (int id, int first), { Module.nwPage.show(id, first); });
EM_JS(void, nw_hide, (int id), { Module.nwPage.hide(id); });
EM_JS(void, nw_activate, (int id), { Module.nwPage.activate(id); });
EM_JS(void, nw_focus, (int id, int i), { Module.nwPage.focus(id, i); });
EM_JS(void, nw_paint_begin, (int id), { Module.nwPage.paintBegin(id); });
EM_JS(void, nw_op, (int kind, double x, double y, double w, double h, int colour, int fill,
                    int fill2, int mark, int on, int face, const char* text, int length,
                    const double* xs), {
    Module.nwPage.op(kind, x, y, w, h, colour, fill, fill2, mark, on, face,
                     length ? UTF8ToString(text, length) : "", xs >> 3, length);
});
EM_JS(void, nw_paint_end, (int id), { Module.nwPage.paintEnd(id); });
EM_JS(void, nw_keys, (int id, const char* keys, const char* text, const char* name), {
    Module.nwPage.keys(id, UTF8ToString(keys), UTF8ToString(text), UTF8ToString(name));
});
EM_JS(void, nw_ended, (), { Module.nwPage.ended(); });
EM_ASYNC_JS(void, nw_next, (int* out), { await Module.nwPage.next(out >> 2); });
// clang-format on

namespace nw::ui {

namespace {

// Input as the page queues it.
enum InputKind { kClick = 1, kKey = 2, kFocus = 3 };
enum Key {
    kTab = 1,
    kEnter,
    kSpace,
    kLeft,
    kUp,
    kRight,
    kDown,
    kBackspace,
    kEscape,
    kCharacter = 1000,  // kCharacter + the character's code
};
enum Modifier { kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8 };

}  // namespace

namespace {

// The keys the window takes as its focus stands, by the names page.js gives them ("Tab",
// "S-Tab", "A-N", "Char"), so that the page passes every other key on to the browser at once.
std::string windowKeys(const Window& w)
{
    static constexpr std::pair<KeyName, const char*> kNamed[] = {
        {KeyName::Tab, "Tab"},      {KeyName::Enter, "Enter"},
        {KeyName::Space, "Space"},  {KeyName::Left, "Left"},
        {KeyName::Up, "Up"},        {KeyName::Right, "Right"},
        {KeyName::Down, "Down"},    {KeyName::Backspace, "Backspace"},
        {KeyName::Escape, "Escape"}};
    std::string out;
    const auto add = [&out](const std::string& name) { out += (out.empty() ? "" : " ") + name; };
    for (const auto& [key, name] : kNamed)
        for (const bool shift : {false, true})
            if (windowTakes(w, {.key = key, .shift = shift}))
                add((shift ? "S-" : "") + std::string(name));
    for (char32_t c = U'0'; c <= U'Z'; ++c)
        if ((c <= U'9' || c >= U'A') &&
            windowTakes(w, {.key = KeyName::Character, .character = c, .alt = true}))
            add("A-" + std::string(1, static_cast<char>(c)));
    if (windowTakes(w, {.key = KeyName::Character, .character = U'a'}))
        add("Char");
    return out;
}

}  // namespace

struct WebBackend::Input {
    int kind = 0, window = -1, control = -1, key = 0, modifiers = 0, repeat = 0;
};

void WebBackend::attach(ScreenHost& host)
{
    host_ = &host;
    created_.assign(host.registry().size(), false);
    int i = 0;
    for (const web::FaceMetrics& f : web::faces())
        nw_face(i++, std::string(f.family).c_str(), std::string(f.style).c_str(), f.weight,
                f.size * 4.0 / 3.0);
}

void WebBackend::create(Window& w)
{
    const WindowDef& d = w.def();
    nw_window(w.id(), std::string(d.name).c_str(), std::string(d.caption).c_str(),
              pixels(d.clientWidth), pixels(d.clientHeight), static_cast<int>(d.backColor),
              static_cast<int>(d.startUpPosition), pixels(d.clientLeft.value_or(0)),
              pixels(d.clientTop.value_or(0)));
    // Back to front, each container's controls inside it, so that the element in front takes
    // the pointer.
    const auto controls = d.controls;
    const Containers frames(d);
    for (std::size_t i : stackingOrder(d)) {
        const ControlDef& k = controls[i];
        const std::optional<Ctl> frame = frames.frameOf(Ctl{static_cast<int>(i)});
        const int container = frame ? frame->index : -1;
        bool options = false;
        for (const ControlDef& o : controls)
            if (k.kind == ControlKind::Frame && o.container == k.name &&
                o.kind == ControlKind::Option)
                options = true;
        const web::Rect r = web::controlRect(frames, Ctl{static_cast<int>(i)});
        const web::Rect in = frame ? web::controlRect(frames, *frame) : web::Rect{};
        nw_control(w.id(), static_cast<int>(i), static_cast<int>(k.kind), container, r.x - in.x,
                   r.y - in.y, r.w, r.h, std::string(k.name).c_str(), options);
        controlChanged(w, Ctl{static_cast<int>(i)});
    }
    tellReadingOrder(w);
    created_[static_cast<std::size_t>(w.id())] = true;
}

void WebBackend::tellReadingOrder(const Window& w)
{
    // Assistive technology reads the elements in the order they stand in the page, which the
    // stacking order above would make back to front.
    std::vector<int> order;
    for (const std::size_t i : readingOrder(w.def()))
        order.push_back(static_cast<int>(i));
    nw_reading(w.id(), order.data(), static_cast<int>(order.size()));
    // A button under the heading of its row is heard with it, as on the desktop.
    for (std::size_t i = 0; i < w.controlCount(); ++i)
        if (const auto heading = rowLabelOf(w.def(), Ctl{static_cast<int>(i)}))
            nw_headed(w.id(), static_cast<int>(i), heading->index);
}

void WebBackend::tellGroupPlaces(const Window& w)
{
    // An option's place in its group follows the arrows, whatever order the page holds it in,
    // and changes as options come and go.
    for (std::size_t i = 0; i < w.controlCount(); ++i)
        if (const auto place = placeInGroup(w, Ctl{static_cast<int>(i)}))
            nw_group_place(w.id(), static_cast<int>(i), place->index, place->size,
                           positionOf(w, Ctl{static_cast<int>(i)}).c_str());
}

void WebBackend::touched(Window& w)
{
    if (std::find(dirty_.begin(), dirty_.end(), &w) == dirty_.end())
        dirty_.push_back(&w);
}

void WebBackend::controlChanged(Window& w, Ctl ctl)
{
    touched(w);
    const ControlDef& k = w.def(ctl);
    const ControlState& s = w.state(ctl);
    std::string keys;
    std::string text = s.text;
    if (k.kind == ControlKind::Button) {
        text = accessCaption(s.text).text;
        if (const char key = accessKey(s.text))
            keys = "Alt+" + std::string(1, key);
    }
    const int on = k.kind == ControlKind::Option ? s.value == kSelected : s.value == kTicked;
    nw_state(w.id(), ctl.index, text.c_str(), s.enabled, s.visible, on, keys.c_str());
}

void WebBackend::redraw()
{
    for (Window* w : dirty_) {
        if (!created_[static_cast<std::size_t>(w->id())])
            continue;
        nw_paint_begin(w->id());
        for (const web::Op& op : web::paint(*w, w == active_ ? w->focus : std::nullopt))
            nw_op(op.kind, op.x, op.y, op.w, op.h, static_cast<int>(op.colour),
                  static_cast<int>(op.fill), static_cast<int>(op.fill2), static_cast<int>(op.mark),
                  op.on, op.face, op.text.c_str(), static_cast<int>(op.text.size()), op.xs.data());
        nw_paint_end(w->id());
        int box = -1, label = -1;
        for (std::size_t i = 0; i < w->controlCount(); ++i)
            if (w->def().controls[i].kind == ControlKind::TextBox) {
                box = static_cast<int>(i);
                if (const auto l = labelOf(w->def(), Ctl{box}))
                    label = l->index;
            }
        nw_describe(w->id(), spokenTitle(*w).c_str(), label, box, answerState(*w).c_str());
        tellGroupPlaces(*w);
        // A window that no caption names is told by its name among its texts, which a screen
        // reader reads as the window arrives: the button that opened it, or its title.
        std::string unseen;
        if (titleOf(w->def()).empty()) {
            unseen = spokenTitle(*w);
            if (unseen.empty())
                unseen = w->def().caption;
        }
        nw_unseen_name(w->id(), unseen.c_str());
        if (w == active_)
            nw_keys(w->id(), windowKeys(*w).c_str(), copiedText(*w).c_str(),
                    spokenTitle(*w).c_str());
    }
    dirty_.clear();
}

void WebBackend::present(Window& w, bool first)
{
    if (!created_[static_cast<std::size_t>(w.id())])
        create(w);
    touched(w);
    redraw();
    nw_show(w.id(), first);
}

void WebBackend::setFocus(Window& w, std::optional<Ctl> control)
{
    if (!control)
        return;
    w.focus = control;
    nw_focus(w.id(), control->index);
    touched(w);
}

void WebBackend::activate(Window& w)
{
    if (active_ && active_ != &w)
        touched(*active_);
    active_ = &w;
    nw_activate(w.id());
    setFocus(w, initialFocus(w));
    redraw();
}

void WebBackend::conceal(Window& w)
{
    if (active_ == &w)
        active_ = nullptr;
    nw_hide(w.id());
}

void WebBackend::handlerDone() { redraw(); }

void WebBackend::end()
{
    nw_ended();
    // The page stays as it is, its program stopped here for good; starting again loads it anew.
    while (true) {
        int none[6];
        nw_next(none);
    }
}

void WebBackend::pump(Window& w)
{
    while (true) {
        Input in;
        nw_next(&in.kind);
        // Only the active window takes input; a click on another one does nothing.
        if ((in.kind == kClick || in.kind == kFocus) && in.window != w.id())
            continue;
        deliver(w, in);
        redraw();
        return;
    }
}

void WebBackend::deliver(Window& w, const Input& in)
{
    if (in.kind == kClick && in.control >= 0 &&
        static_cast<std::size_t>(in.control) < w.controlCount())
        pointer(w, Ctl{in.control});
    else if (in.kind == kKey)
        key(w, in);
    else if (in.kind == kFocus && in.window == w.id() && in.control >= 0 &&
             static_cast<std::size_t>(in.control) < w.controlCount())
        focusMoved(w, Ctl{in.control});
}

void WebBackend::focusMoved(Window& w, Ctl c)
{
    // Assistive technology moved the browser's focus: the program's follows, to a control that
    // takes it, so that Space or Return act on the control the user hears.
    if (usable(w, c) && focusable(w.def(c).kind) && w.def(c).focus != kNoFocus)
        setFocus(w, c);
    else if (w.focus)
        nw_focus(w.id(), w.focus->index);
}

void WebBackend::pointer(Window& w, Ctl c)
{
    const ControlState& s = w.state(c);
    const ControlDef& k = w.def(c);
    if (!s.enabled || !s.visible || !focusable(k.kind))
        return;
    if (k.focus != kNoFocus)
        setFocus(w, c);
    switch (k.kind) {
    case ControlKind::Button:
        host_->click(w, c);
        break;
    case ControlKind::Option:
        host_->userSetValue(w, c, kSelected);
        break;
    case ControlKind::Check:
        host_->userSetValue(w, c, s.value == kTicked ? kUnticked : kTicked);
        break;
    default:
        break;
    }
}

void WebBackend::key(Window& w, const Input& in)
{
    const std::optional<Ctl> f = w.focus;
    const ControlDef* focused = f ? &w.def(*f) : nullptr;
    const ControlKind kind = focused ? focused->kind : ControlKind::Label;
    const bool plain = (in.modifiers & ~kShift) == 0;
    if (in.modifiers == kAlt && in.key > kCharacter) {
        // An access key: Alt with a letter or digit, answered once however long it is held.
        if (in.repeat)
            return;
        const AccessKeyPress press = pressAccessKey(w, static_cast<char>(in.key - kCharacter));
        if (!press.button)
            return;
        setFocus(w, press.button);
        if (press.clicks)
            host_->click(w, *press.button);
        return;
    }
    switch (in.key) {
    case kTab:
        if ((in.modifiers & ~kShift) == 0)
            setFocus(w, nextStop(w, f, (in.modifiers & kShift) == 0));
        return;
    case kEnter:
        if (in.modifiers == 0 && kind == ControlKind::Button && !in.repeat)
            host_->click(w, *f);
        return;
    case kSpace:
        if (in.modifiers != 0 || in.repeat || !focused)
            return;
        if (kind == ControlKind::Button)
            host_->click(w, *f);
        else if (kind == ControlKind::Check)
            host_->userSetValue(w, *f, w.ticked(*f) ? kUnticked : kTicked);
        else if (kind == ControlKind::Option)
            host_->userSetValue(w, *f, kSelected);
        else if (kind == ControlKind::TextBox)
            host_->userSetText(w, *f, w.caption(*f) + " ");
        return;
    case kLeft:
    case kUp:
    case kRight:
    case kDown: {
        if (in.modifiers != 0 || !focused)
            return;
        const bool forward = in.key == kRight || in.key == kDown;
        if (kind == ControlKind::Option) {
            const std::optional<Ctl> next = nextInGroup(w, *f, forward);
            if (next) {
                setFocus(w, next);
                host_->userSetValue(w, *next, kSelected);
            }
        } else if (kind == ControlKind::Button || kind == ControlKind::Check) {
            setFocus(w, nextStop(w, f, forward));
        }
        return;
    }
    case kBackspace:
        if (kind == ControlKind::TextBox && in.modifiers == 0) {
            std::string text = w.caption(*f);
            std::size_t last = 0;
            for (std::size_t i = 0; i < text.size(); i += decodeUtf8(text, i).length)
                last = i;
            text.erase(text.empty() ? 0 : last);
            host_->userSetText(w, *f, text);
        }
        return;
    default:
        break;
    }
    if (in.key > kCharacter && plain && kind == ControlKind::TextBox) {
        const auto code = static_cast<char32_t>(in.key - kCharacter);
        std::string text = w.caption(*f);
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        host_->userSetText(w, *f, text);
    }
}

}  // namespace nw::ui
