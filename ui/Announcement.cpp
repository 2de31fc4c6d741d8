/*
 * Turns a window's controls into text: its title, the state of its answers, an option's place in
 * its group, and the whole text for copying. The definition decides by kind, font and position
 * which controls matter, and the live Window then supplies captions, ticks and visibility. titleOf
 * builds on questionOf and falls back to a heading; spokenTitle and copiedText build on titleOf,
 * and rowLabelOf uses it to set title labels aside. Rectangles are computed afresh when needed,
 * and a control's index links definition, rectangles and Window.
 */
#include "ui/Announcement.h"

#include "ui/CaptionLayout.h"
#include "ui/Geometry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace nw::ui {

namespace {

// Where each control lies in the window's client area, in twips: a frame's contents inside it.
std::vector<Rect> placesOf(const WindowDef& w)
{
    // The result keeps the order of w.controls, so one index serves both lists, and the functions
    // below rely on that. The common origin is what lets controls from different frames be
    // compared.
    const Containers frames(w);
    std::vector<Rect> out;
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        out.push_back(frames.inClientArea(Ctl{static_cast<int>(i)}, Units::Twips));
    return out;
}

// Control indexes top to bottom, then left to right.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& places)
{
    std::vector<std::size_t> order(places.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Tops are compared exactly: a control at top 100 comes before one at 101 even when it lies
    // further right. Controls at the same corner keep their definition order, because the sort is
    // stable.
    std::stable_sort(order.begin(), order.end(), [&places](std::size_t a, std::size_t b) {
        const Rect& pa = places[a];
        const Rect& pb = places[b];
        return pa.top != pb.top ? pa.top < pb.top : pa.left < pb.left;
    });
    return order;
}

// Shared edges count as inside, so a rectangle lies within itself.
bool within(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool isChoice(ControlKind k) { return k == ControlKind::Option || k == ControlKind::Check; }

// The option buttons or check boxes of a frame: held by it, or lying over it.
bool holdsChoices(const WindowDef& w, const Containers& frames, const std::vector<Rect>& places,
                  std::size_t frame)
{
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        if (!isChoice(w.controls[i].kind))
            continue;
        const Ctl c{static_cast<int>(i)};
        // The test by position catches a choice that lies wholly over the frame but has another
        // container.
        if (frames.frameOf(c) == Ctl{static_cast<int>(frame)} || within(places[i], places[frame]))
            return true;
    }
    return false;
}

// 700 is the usual weight for bold. A control that stores no font counts as not bold.
bool bold(const ControlDef& c) { return c.font && c.font->weight >= 700; }

// The toolkit's default dialog font, for a control that stores none.
constexpr double kDefaultPoints = 8.25;

// A caption that cannot wrap: the control is less than two lines high. A line takes about 1.2
// times the font's size, and a point is 20 twips.
bool oneLine(const ControlDef& c)
{
    // At the default size the limit is 2 times 1.2 times 8.25 times 20, or 396 twips: a label 300
    // high holds one line, and one 400 high may wrap.
    const double points = c.font ? c.font->size : kDefaultPoints;
    return c.height < 2 * 1.2 * points * 20;
}

// The heading of a window that asks nothing: its topmost label, of one line, set in from the
// left edge of every other label.
std::optional<Ctl> headingOf(const WindowDef& w)
{
    const std::vector<Rect> places = placesOf(w);
    std::optional<std::size_t> top;
    for (const std::size_t i : readingOrder(places))
        if (w.controls[i].kind == ControlKind::Label) {
            top = i;
            break;
        }
    if (!top || !oneLine(w.controls[*top]))
        return std::nullopt;
    const int left = places[*top].left;
    // One other label at the same left edge or further right is enough to refuse the heading. With
    // the top label at 600, others at 240 leave it standing and one at 600 does not; a lone label
    // passes.
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        if (i != *top && w.controls[i].kind == ControlKind::Label && places[i].left >= left)
            return std::nullopt;
    return Ctl{static_cast<int>(*top)};
}

// Spaces that lay out a caption say nothing.
std::string spoken(std::string_view caption)
{
    // Leading and repeated spaces are skipped as they come, so "  Name   of taxon " becomes "Name
    // of taxon". Line breaks and tabs are kept.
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

std::vector<std::size_t> readingOrder(const WindowDef& w) { return readingOrder(placesOf(w)); }

std::optional<Ctl> questionOf(const WindowDef& w)
{
    const Containers frames(w);
    const std::vector<Rect> places = placesOf(w);
    const std::vector<std::size_t> order = readingOrder(places);
    // A frame with choices wins over a bold label, even one higher up, so labels are looked at
    // only after every frame has failed.
    for (const std::size_t i : order)
        if (w.controls[i].kind == ControlKind::Frame && holdsChoices(w, frames, places, i))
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
    const std::vector<Rect> places = placesOf(w);
    const Rect& at = places[static_cast<std::size_t>(question->index)];
    std::optional<std::size_t> box;
    // The first enclosing shape in definition order is taken, not the smallest, so that order
    // decides where shapes are nested.
    for (std::size_t i = 0; i < w.controls.size() && !box; ++i)
        if (w.controls[i].kind == ControlKind::Shape && within(at, places[i]))
            box = i;
    if (!box)
        return {*question};
    const Rect& inside = places[*box];
    std::vector<Ctl> parts;
    // The question is the window's first bold label in reading order, so it leads the parts and
    // the other bold labels in the box follow it.
    for (const std::size_t i : readingOrder(places)) {
        const ControlDef& c = w.controls[i];
        if (static_cast<int>(i) == question->index ||
            (c.kind == ControlKind::Label && bold(c) && within(places[i], inside)))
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
    // Covers both a window with no title control and one whose title captions are blank. With
    // openedBy empty as well, the result is an empty string.
    if (out.empty() && !w.openedBy.empty())
        return spoken(accessCaption(w.openedBy).text);
    return out;
}

std::optional<GroupPlace> placeInGroup(const Window& w, Ctl option)
{
    const auto controls = w.def().controls;
    // The index must be that of a control in this window; it is used unchecked.
    const ControlDef& me = controls[static_cast<std::size_t>(option.index)];
    if (me.kind != ControlKind::Option)
        return std::nullopt;
    // Options in one container form a group, counted in focus order without the hidden ones. With
    // focus values 2, 4 and 7 and the last hidden, the option at 4 is second of two.
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == ControlKind::Option && controls[i].container == me.container &&
            w.state(Ctl{static_cast<int>(i)}).visible)
            group.push_back(i);
    std::stable_sort(group.begin(), group.end(), [&controls](std::size_t a, std::size_t b) {
        return controls[a].focus < controls[b].focus;
    });
    const auto at = std::find(group.begin(), group.end(), static_cast<std::size_t>(option.index));
    // Kind and container match by now, so an option missing from its own group is a hidden one.
    if (at == group.end())
        return std::nullopt;
    return GroupPlace{static_cast<int>(at - group.begin()) + 1, static_cast<int>(group.size())};
}

std::string positionOf(const Window& w, Ctl option)
{
    const auto place = placeInGroup(w, option);
    if (!place)
        return {};
    return std::to_string(place->index) + " of " + std::to_string(place->size);
}

std::optional<Ctl> rowLabelOf(const WindowDef& w, Ctl button)
{
    const ControlDef& me = w.controls[static_cast<std::size_t>(button.index)];
    if (me.kind != ControlKind::Button)
        return std::nullopt;
    const std::vector<Rect> places = placesOf(w);
    const Rect& at = places[static_cast<std::size_t>(button.index)];
    int left = at.left, right = at.right(), bottom = at.bottom();
    int buttons = 0;
    // The row is made of the buttons whose tops are exactly equal, the given one included, and its
    // extent grows to cover them all. A button that stands alone has no row label.
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        const Rect& b = places[i];
        if (w.controls[i].kind != ControlKind::Button || b.top != at.top)
            continue;
        ++buttons;
        left = std::min(left, b.left);
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    if (buttons < 2)
        return std::nullopt;
    constexpr int kQuarterInch = 360;
    const int top = at.top;
    // Without this list, a bold question just above the buttons could be taken for the label of
    // their row.
    const std::vector<Ctl> title = titleOf(w);
    // For buttons from 2400 to 2880 twips, the label must start above 2400 and its bottom may lie
    // from 2040, a quarter inch higher, up to but not including 2640, the middle of the row. The
    // first match in definition order is returned.
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        const ControlDef& c = w.controls[i];
        const Rect& l = places[i];
        const Ctl ctl{static_cast<int>(i)};
        if (c.kind == ControlKind::Label && bold(c) && l.left >= left && l.right() <= right &&
            l.top < top && l.bottom() >= top - kQuarterInch &&
            l.bottom() < top + (bottom - top) / 2 &&
            std::find(title.begin(), title.end(), ctl) == title.end())
            return ctl;
    }
    return std::nullopt;
}

std::optional<Ctl> labelOf(const WindowDef& w, Ctl textBox)
{
    const std::vector<Rect> places = placesOf(w);
    const Rect& at = places[static_cast<std::size_t>(textBox.index)];
    const int middle = at.top + at.height / 2;
    std::optional<Ctl> best;
    int bestLeft = 0;
    // A label qualifies when it starts left of the box and its height spans the box's middle; the
    // one starting furthest right wins. For a box at left 2000, top 600 and height 300 the middle
    // is 750, so of two labels spanning 700 to 950, at 200 and 1100, the second is chosen.
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        if (w.controls[i].kind != ControlKind::Label)
            continue;
        const Rect& p = places[i];
        if (p.left < at.left && p.top <= middle && middle < p.bottom() &&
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
        if (!w.state(c).visible || c == w.focus)
            continue;
        const std::string greyed = w.state(c).enabled ? "" : ", unavailable";
        // An option is mentioned only when selected, a check box either way, so the text can read
        // "Conserved selected. Dated not ticked, unavailable".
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
    // The title is written first wherever it lies in the window, and a text box brings its label
    // along, so these labels are marked beforehand to keep the loop from writing them twice.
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
        // Kinds other than labels and text boxes leave the line empty and are dropped here, so
        // they add no blank lines.
        if (line.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += line;
    }
    return out;
}

}  // namespace nw::ui
