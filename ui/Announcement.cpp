#include "ui/Announcement.h"

#include "ui/CaptionLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace nw::ui {

namespace {

struct Place {
    int left = 0, top = 0;
};

// Where a control lies in the window's client area: a frame's contents are placed inside it.
Place placeOf(const WindowDef& w, const ControlDef& c)
{
    Place at{c.left, c.top};
    std::string_view container = c.container;
    while (!container.empty()) {
        const auto it = std::find_if(w.controls.begin(), w.controls.end(),
                                     [&](const ControlDef& f) { return f.name == container; });
        if (it == w.controls.end())
            break;
        at.left += it->left;
        at.top += it->top;
        container = it->container;
    }
    return at;
}

// Control indexes top to bottom, then left to right.
std::vector<std::size_t> readingOrder(const WindowDef& w)
{
    std::vector<std::size_t> order(w.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&w](std::size_t a, std::size_t b) {
        const Place pa = placeOf(w, w.controls[a]), pb = placeOf(w, w.controls[b]);
        return pa.top != pb.top ? pa.top < pb.top : pa.left < pb.left;
    });
    return order;
}

// A control's rectangle in the window's client area.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Box boxOf(const WindowDef& w, const ControlDef& c)
{
    const Place p = placeOf(w, c);
    return {p.left, p.top, p.left + c.width, p.top + c.height};
}

bool within(const Box& inner, const Box& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool isChoice(ControlKind k) { return k == ControlKind::Option || k == ControlKind::Check; }

// The option buttons or check boxes of a frame: held by it, or lying over it.
bool holdsChoices(const WindowDef& w, const ControlDef& frame)
{
    const Place f = placeOf(w, frame);
    return std::any_of(w.controls.begin(), w.controls.end(), [&](const ControlDef& c) {
        if (!isChoice(c.kind))
            return false;
        if (c.container == frame.name)
            return true;
        const Place p = placeOf(w, c);
        return p.left >= f.left && p.top >= f.top && p.left + c.width <= f.left + frame.width &&
               p.top + c.height <= f.top + frame.height;
    });
}

bool bold(const ControlDef& c) { return c.font && c.font->weight >= 700; }

// The toolkit's default dialog font, for a control that stores none.
constexpr double kDefaultPoints = 8.25;

// A caption that cannot wrap: the control is less than two lines high. A line takes about 1.2
// times the font's size, and a point is 20 twips.
bool oneLine(const ControlDef& c)
{
    const double points = c.font ? c.font->size : kDefaultPoints;
    return c.height < 2 * 1.2 * points * 20;
}

// The heading of a window that asks nothing: its topmost label, of one line, set in from the
// left edge of every other label.
std::optional<Ctl> headingOf(const WindowDef& w)
{
    std::optional<std::size_t> top;
    for (const std::size_t i : readingOrder(w))
        if (w.controls[i].kind == ControlKind::Label) {
            top = i;
            break;
        }
    if (!top || !oneLine(w.controls[*top]))
        return std::nullopt;
    const int left = placeOf(w, w.controls[*top]).left;
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        if (i != *top && w.controls[i].kind == ControlKind::Label &&
            placeOf(w, w.controls[i]).left >= left)
            return std::nullopt;
    return Ctl{static_cast<int>(*top)};
}

// Spaces that lay out a caption say nothing.
std::string spoken(std::string_view caption)
{
    std::string out;
    for (const char ch : caption) {
        if (ch == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += ch;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

}  // namespace

std::optional<Ctl> questionOf(const WindowDef& w)
{
    const std::vector<std::size_t> order = readingOrder(w);
    for (const std::size_t i : order)
        if (w.controls[i].kind == ControlKind::Frame && holdsChoices(w, w.controls[i]))
            return Ctl{static_cast<int>(i)};
    for (const std::size_t i : order)
        if (w.controls[i].kind == ControlKind::Label && bold(w.controls[i]))
            return Ctl{static_cast<int>(i)};
    return std::nullopt;
}

std::vector<Ctl> titleOf(const WindowDef& w)
{
    const auto question = questionOf(w);
    if (!question) {
        const auto heading = headingOf(w);
        return heading ? std::vector<Ctl>{*heading} : std::vector<Ctl>{};
    }
    const ControlDef& asks = w.controls[static_cast<std::size_t>(question->index)];
    if (asks.kind != ControlKind::Label)
        return {*question};
    // The filled rectangle that frames the question.
    const Box at = boxOf(w, asks);
    const auto box = std::find_if(w.controls.begin(), w.controls.end(), [&](const ControlDef& c) {
        return c.kind == ControlKind::Shape && within(at, boxOf(w, c));
    });
    if (box == w.controls.end())
        return {*question};
    const Box inside = boxOf(w, *box);
    std::vector<Ctl> parts;
    for (const std::size_t i : readingOrder(w)) {
        const ControlDef& c = w.controls[i];
        if (static_cast<int>(i) == question->index ||
            (c.kind == ControlKind::Label && bold(c) && within(boxOf(w, c), inside)))
            parts.push_back(Ctl{static_cast<int>(i)});
    }
    return parts;
}

std::string spokenTitle(const Window& w)
{
    std::string out;
    for (const Ctl c : titleOf(w.def())) {
        const std::string part = spoken(w.caption(c));
        if (part.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += part;
    }
    if (out.empty() && !w.openedBy.empty())
        return spoken(accessCaption(w.openedBy).text);
    return out;
}

std::string positionOf(const Window& w, Ctl option)
{
    const auto controls = w.def().controls;
    const ControlDef& me = controls[static_cast<std::size_t>(option.index)];
    if (me.kind != ControlKind::Option)
        return {};
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == ControlKind::Option && controls[i].container == me.container &&
            w.state(Ctl{static_cast<int>(i)}).visible)
            group.push_back(i);
    std::stable_sort(group.begin(), group.end(), [&controls](std::size_t a, std::size_t b) {
        return controls[a].focus < controls[b].focus;
    });
    const auto at = std::find(group.begin(), group.end(), static_cast<std::size_t>(option.index));
    if (at == group.end())
        return {};
    return std::to_string(at - group.begin() + 1) + " of " + std::to_string(group.size());
}

std::optional<Ctl> rowLabelOf(const WindowDef& w, Ctl button)
{
    const ControlDef& me = w.controls[static_cast<std::size_t>(button.index)];
    if (me.kind != ControlKind::Button)
        return std::nullopt;
    const Box at = boxOf(w, me);
    Box row = at;
    int buttons = 0;
    for (const ControlDef& c : w.controls) {
        const Box b = boxOf(w, c);
        if (c.kind != ControlKind::Button || b.top != at.top)
            continue;
        ++buttons;
        row.left = std::min(row.left, b.left);
        row.right = std::max(row.right, b.right);
        row.bottom = std::max(row.bottom, b.bottom);
    }
    if (buttons < 2)
        return std::nullopt;
    constexpr int kQuarterInch = 360;
    const std::vector<Ctl> title = titleOf(w);
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        const ControlDef& c = w.controls[i];
        const Box l = boxOf(w, c);
        const Ctl ctl{static_cast<int>(i)};
        if (c.kind == ControlKind::Label && bold(c) && l.left >= row.left && l.right <= row.right &&
            l.top < row.top && l.bottom >= row.top - kQuarterInch &&
            l.bottom < row.top + (row.bottom - row.top) / 2 &&
            std::find(title.begin(), title.end(), ctl) == title.end())
            return ctl;
    }
    return std::nullopt;
}

std::optional<Ctl> labelOf(const WindowDef& w, Ctl textBox)
{
    const ControlDef& box = w.controls[static_cast<std::size_t>(textBox.index)];
    const Place at = placeOf(w, box);
    const int middle = at.top + box.height / 2;
    std::optional<Ctl> best;
    int bestLeft = 0;
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        const ControlDef& c = w.controls[i];
        if (c.kind != ControlKind::Label)
            continue;
        const Place p = placeOf(w, c);
        if (p.left < at.left && p.top <= middle && middle < p.top + c.height &&
            (!best || p.left > bestLeft)) {
            best = Ctl{static_cast<int>(i)};
            bestLeft = p.left;
        }
    }
    return best;
}

std::string answerState(const Window& w)
{
    const WindowDef& def = w.def();
    std::vector<std::string> parts;
    for (const std::size_t i : readingOrder(def)) {
        const Ctl c{static_cast<int>(i)};
        const ControlDef& d = def.controls[i];
        if (!w.state(c).visible || c.index == w.focus)
            continue;
        const std::string greyed = w.state(c).enabled ? "" : ", unavailable";
        switch (d.kind) {
        case ControlKind::Option:
            if (w.selected(c))
                parts.push_back(spoken(w.caption(c)) + " selected" + greyed);
            break;
        case ControlKind::Check:
            parts.push_back(spoken(w.caption(c)) + (w.ticked(c) ? " ticked" : " not ticked") +
                            greyed);
            break;
        case ControlKind::TextBox:
            if (const auto label = labelOf(def, c))
                parts.push_back(spoken(w.caption(*label)) + " " + spoken(w.caption(c)));
            else
                parts.push_back(spoken(w.caption(c)));
            break;
        default:
            break;
        }
    }
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += ". ";
        out += p;
    }
    return out;
}

std::string copiedText(const Window& w)
{
    const WindowDef& def = w.def();
    // The labels said already: the window's name, and those that name a text box.
    std::vector<bool> said(def.controls.size(), false);
    for (const Ctl c : titleOf(def))
        said[static_cast<std::size_t>(c.index)] = true;
    for (std::size_t i = 0; i < def.controls.size(); ++i)
        if (def.controls[i].kind == ControlKind::TextBox)
            if (const auto label = labelOf(def, Ctl{static_cast<int>(i)}))
                said[static_cast<std::size_t>(label->index)] = true;
    std::string out = spokenTitle(w);
    for (const std::size_t i : readingOrder(def)) {
        const Ctl c{static_cast<int>(i)};
        const ControlDef& d = def.controls[i];
        if (!w.state(c).visible || said[i])
            continue;
        std::string line;
        if (d.kind == ControlKind::TextBox) {
            const auto label = labelOf(def, c);
            line = (label ? spoken(w.caption(*label)) + " " : "") + spoken(w.caption(c));
        } else if (d.kind == ControlKind::Label) {
            line = spoken(w.caption(c));
        }
        if (line.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += line;
    }
    return out;
}

}  // namespace nw::ui
