/*
 * Works out what a screen reader should say about a window from its control table and, for the
 * answer, its live state. Meaning is read from geometry: container-relative positions are turned
 * into window positions, and sorting and overlap tests run on those. The question and the label of
 * a text box are chosen from the static definition alone, so hiding a control at run time does not
 * change the choice, while the answer uses current values and captions. An index into the control
 * table doubles as the control's handle throughout.
 */
#include "ui/Announcement.h"

#include <algorithm>
#include <vector>

namespace nw::ui {

namespace {

struct Place {
    int left = 0, top = 0;
};

// Where a control lies in the window's client area: a frame's contents are placed inside it.
Place placeOf(const WindowDef& w, const ControlDef& c)
{
    // Offsets add up outwards: a control at left 100 in a frame at left 500 lies at 600. The walk
    // ends at an empty container name or one the table lacks, so frames must not contain each
    // other in a circle.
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
    // Tops are compared exactly, so a control one twip lower comes later even if it is further
    // left. Controls at the same place keep their table order, because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&w](std::size_t a, std::size_t b) {
        const Place pa = placeOf(w, w.controls[a]), pb = placeOf(w, w.controls[b]);
        return pa.top != pb.top ? pa.top < pb.top : pa.left < pb.left;
    });
    return order;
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
        // The whole control must lie inside, though edges may touch. This also catches choices
        // held by a nested frame, which the name test above misses.
        return p.left >= f.left && p.top >= f.top && p.left + c.width <= f.left + frame.width &&
               p.top + c.height <= f.top + frame.height;
    });
}

bool bold(const ControlDef& c) { return c.font && c.font->weight >= 700; }

// Spaces that lay out a caption say nothing.
std::string spoken(std::string_view caption)
{
    std::string out;
    for (const char ch : caption) {
        // Leading spaces are dropped and runs shrink to one, so "  Yes   No " becomes "Yes No"
        // once the loop below has cut the space left at the end.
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
    // All frames are tried before any label, so a bold label above a frame of options does not
    // win.
    for (const std::size_t i : order)
        if (w.controls[i].kind == ControlKind::Frame && holdsChoices(w, w.controls[i]))
            return Ctl{static_cast<int>(i)};
    for (const std::size_t i : order)
        if (w.controls[i].kind == ControlKind::Label && bold(w.controls[i]))
            return Ctl{static_cast<int>(i)};
    return std::nullopt;
}

std::optional<Ctl> labelOf(const WindowDef& w, Ctl textBox)
{
    const ControlDef& box = w.controls[static_cast<std::size_t>(textBox.index)];
    const Place at = placeOf(w, box);
    // The span is half open: a box at top 100 with height 40 has its middle at 120, and a label
    // from 100 with height 20 just misses it.
    const int middle = at.top + box.height / 2;
    std::optional<Ctl> best;
    int bestLeft = 0;
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        const ControlDef& c = w.controls[i];
        if (c.kind != ControlKind::Label)
            continue;
        const Place p = placeOf(w, c);
        // Nearest means the greatest left edge, whatever the label's width; on a tie the earlier
        // one in the table stays.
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
    bool boxes = false, ticked = false;
    for (const std::size_t i : readingOrder(def)) {
        const Ctl c{static_cast<int>(i)};
        const ControlDef& d = def.controls[i];
        // Skipping here also keeps hidden check boxes out of the count, so a window whose boxes
        // are all hidden does not report that none is ticked.
        if (!w.state(c).visible)
            continue;
        switch (d.kind) {
        case ControlKind::Option:
            if (w.selected(c))
                parts.push_back(spoken(w.caption(c)) + " selected");
            break;
        case ControlKind::Check:
            boxes = true;
            if (w.ticked(c)) {
                ticked = true;
                parts.push_back(spoken(w.caption(c)) + " ticked");
            }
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
    // Known only after the whole pass, so it comes last, even after text boxes that stand below
    // the check boxes.
    if (boxes && !ticked)
        parts.push_back("No box ticked");
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += ". ";
        out += p;
    }
    return out;
}

}  // namespace nw::ui
