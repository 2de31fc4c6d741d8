#include "ui/KeyboardFocus.h"

#include "ui/CaptionLayout.h"
#include "ui/Stacking.h"

#include <algorithm>

namespace nw::ui {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether a control of the focus order takes the focus now.
bool canFocus(const Window& w, int i) { return usable(w, Ctl{i}); }

// Whether control `i` of the focus order `order` is a stop of Tab and Shift+Tab.
bool isStop(const Window& w, const std::vector<int>& order, int i)
{
    if (!canFocus(w, i))
        return false;
    const auto controls = w.def().controls;
    const ControlDef& c = controls[static_cast<std::size_t>(i)];
    if (c.kind != ControlKind::Option || w.selected(Ctl{i}))
        return true;
    // A group with nothing selected is entered at its first button.
    for (int j : order) {
        const ControlDef& o = controls[static_cast<std::size_t>(j)];
        if (o.kind == ControlKind::Option && o.container == c.container && canFocus(w, j) &&
            w.selected(Ctl{j}))
            return false;
    }
    for (int j : order) {
        const ControlDef& o = controls[static_cast<std::size_t>(j)];
        if (o.kind == ControlKind::Option && o.container == c.container && canFocus(w, j))
            return j == i;
    }
    return false;
}

}  // namespace

bool focusable(ControlKind k)
{
    return k == ControlKind::Button || k == ControlKind::Option || k == ControlKind::Check ||
           k == ControlKind::TextBox;
}

bool inFocusOrder(const ControlDef& c) { return c.focus != kNoFocus && focusable(c.kind); }

std::vector<int> focusOrder(const Window& w)
{
    const auto controls = w.def().controls;
    const Containers frames(w.def());
    std::vector<int> order;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (inFocusOrder(controls[i]) && frames.placed(Ctl{static_cast<int>(i)}))
            order.push_back(static_cast<int>(i));
    std::stable_sort(order.begin(), order.end(), [&controls](int a, int b) {
        return controls[static_cast<std::size_t>(a)].focus <
               controls[static_cast<std::size_t>(b)].focus;
    });
    return order;
}

int initialFocus(const Window& w)
{
    const std::vector<int> order = focusOrder(w);
    if (std::find(order.begin(), order.end(), w.focus) != order.end() && canFocus(w, w.focus))
        return w.focus;
    for (int i : order)
        if (canFocus(w, i))
            return i;
    return -1;
}

int nextStop(const Window& w, int from, bool forward)
{
    const std::vector<int> order = focusOrder(w);
    const std::size_t n = order.size();
    const auto it = std::find(order.begin(), order.end(), from);
    const std::size_t pos = static_cast<std::size_t>(it - order.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t k;
        if (pos == n)
            k = forward ? step - 1 : n - step;
        else
            k = forward ? (pos + step) % n : (pos + n - step % n) % n;
        if (isStop(w, order, order[k]))
            return order[k];
    }
    return -1;
}

int nextInGroup(const Window& w, int from, bool forward)
{
    const auto controls = w.def().controls;
    const ControlDef& c = controls[static_cast<std::size_t>(from)];
    if (c.kind != ControlKind::Option)
        return -1;
    std::vector<int> members;
    for (int i : focusOrder(w)) {
        const ControlDef& o = controls[static_cast<std::size_t>(i)];
        if (o.kind == ControlKind::Option && o.container == c.container &&
            (canFocus(w, i) || i == from))
            members.push_back(i);
    }
    const auto it = std::find(members.begin(), members.end(), from);
    if (members.size() < 2 || it == members.end())
        return -1;
    const std::size_t n = members.size();
    const auto pos = static_cast<std::size_t>(it - members.begin());
    return members[forward ? (pos + 1) % n : (pos + n - 1) % n];
}

std::vector<int> accessButtons(const Window& w, char letter)
{
    std::vector<int> out;
    const auto controls = w.def().controls;
    const Containers frames(w.def());
    const char key = upper(letter);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Ctl c{static_cast<int>(i)};
        if (controls[i].kind != ControlKind::Button || !frames.placed(c) || !usable(w, c))
            continue;
        const char l = accessKey(w.caption(c));
        if (l != 0 && l == key)
            out.push_back(static_cast<int>(i));
    }
    return out;
}

int accessTarget(const Window& w, char letter)
{
    const std::vector<int> matches = accessButtons(w, letter);
    if (matches.empty())
        return -1;
    if (matches.size() == 1)
        return matches.front();
    const auto current = std::find(matches.begin(), matches.end(), w.focus);
    return current == matches.end() || current + 1 == matches.end() ? matches.front()
                                                                    : *(current + 1);
}

AccessKeyPress pressAccessKey(const Window& w, char letter)
{
    return {accessTarget(w, letter), accessButtons(w, letter).size() == 1};
}

}  // namespace nw::ui
