#include "ui/web/WebBackend.h"

#include "ui/Announcement.h"
#include "ui/CaptionLayout.h"
#include "ui/KeyboardFocus.h"
#include "ui/ScreenHost.h"
#include "ui/Stacking.h"
#include "ui/web/Paint.h"
#include "ui/web/Wire.h"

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
EM_JS(void, nw_wire, (const char* description), {
    Module.nwPage.wire(JSON.parse(UTF8ToString(description)));
});
EM_ASYNC_JS(void, nw_next, (int* out), { await Module.nwPage.next(out >> 2); });
// clang-format on

namespace nw::ui {

namespace {

// A browser counts the clicks of a double click itself (InputRecord::count), by the system's
// setting; the span is for a click that comes without a count.
constexpr DoubleClickSpan kBrowserDoubleClick{.interval = 500, .distance = 5};

}  // namespace

// What the key rules do in the page's window.
class WebBackend::Hands final : public KeyHands {
public:
    Hands(WebBackend& backend, Window& w) : backend_(backend), w_(w) {}
    void focus(Ctl c, KeyAction) override { backend_.setFocus(w_, c); }
    void hold(std::optional<Ctl>) override { backend_.touched(w_); }
    void click(Ctl c) override { backend_.host_->click(w_, c); }
    void setValue(Ctl c, int value) override { backend_.host_->userSetValue(w_, c, value); }
    void setText(Ctl c, std::string_view text) override
    {
        backend_.host_->userSetText(w_, c, text);
    }
    // Through the browser's own copy, which the page fills with the window's text.
    void copy(std::string_view) override {}
    bool edits() const override { return false; }

private:
    WebBackend& backend_;
    Window& w_;
};

WebBackend::WebBackend() : clicks_(kBrowserDoubleClick) {}

WebBackend::~WebBackend() = default;

void WebBackend::attach(ScreenHost& host)
{
    host_ = &host;
    created_.assign(host.registry().size(), false);
    nw_wire(web::description().c_str());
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
        // Where the control lies in its frame's element, or in the client area.
        const Rect r = frames.inClientArea(Ctl{static_cast<int>(i)}, Units::Pixels);
        const Rect in = frame ? frames.inClientArea(*frame, Units::Pixels) : Rect{};
        nw_control(w.id(), static_cast<int>(i), static_cast<int>(k.kind), container,
                   r.left - in.left, r.top - in.top, r.width, r.height, std::string(k.name).c_str(),
                   options);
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
        const bool active = w == active_;
        for (const web::Op& op :
             web::paint(*w, active ? w->focus : std::nullopt, active ? w->held : std::nullopt))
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
            nw_keys(w->id(), web::windowKeys(*w).c_str(), copiedText(*w).c_str(),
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
    // A control that Space holds down comes up without acting as the focus leaves it.
    if (w.held != control)
        w.held.reset();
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
        web::InputRecord none;
        nw_next(&none.kind);
    }
}

void WebBackend::pump(Window& w)
{
    while (true) {
        web::InputRecord in;
        nw_next(&in.kind);
        const auto kind = static_cast<web::InputKind>(in.kind);
        // Only the active window takes input; a click on another one does nothing.
        if ((kind == web::InputKind::Click || kind == web::InputKind::Focus) && in.window != w.id())
            continue;
        if (kind == web::InputKind::Click &&
            !clicks_.takes({.window = in.window,
                            .x = static_cast<double>(in.x),
                            .y = static_cast<double>(in.y),
                            .time = static_cast<std::uint64_t>(in.time),
                            .count = in.count}))
            continue;
        deliver(w, in);
        redraw();
        return;
    }
}

void WebBackend::deliver(Window& w, const web::InputRecord& in)
{
    const bool onControl =
        in.control >= 0 && static_cast<std::size_t>(in.control) < w.controlCount();
    switch (static_cast<web::InputKind>(in.kind)) {
    case web::InputKind::Click:
        if (onControl)
            pointer(w, Ctl{in.control});
        break;
    case web::InputKind::Key: {
        Hands hands(*this, w);
        performKey(w, web::keyOf(in), hands);
        break;
    }
    case web::InputKind::Focus:
        if (onControl)
            focusMoved(w, Ctl{in.control});
        break;
    }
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

}  // namespace nw::ui
