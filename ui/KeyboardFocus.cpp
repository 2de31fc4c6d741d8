/*
 * Works out where the keyboard focus may go in a window, from the window model alone and without
 * changing it. The focus order is rebuilt from the control table on every call, and the Tab, arrow
 * and first-focus rules search that list, so a control enabled or hidden between two keys counts
 * at once. Controls that can't take the focus now keep their place in the order and are skipped
 * later. Access letters search the control table instead, so a button outside the focus order
 * still answers its letter.
 */
#include "ui/KeyboardFocus.h"

#include "ui/CaptionLayout.h"
#include "ui/Stacking.h"

#include <algorithm>

namespace nw::ui {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether a control of the focus order takes the focus now.
bool canFocus(const Window& w, Ctl c) { return usable(w, c); }

// Whether an option button `o` is one of the group that `c` belongs to.
bool sameGroup(const Window& w, Ctl c, Ctl o)
{
    // Looks at the kind of `o` alone; callers make sure first that `c` is an option button.
    return w.def(o).kind == ControlKind::Option && w.def(o).container == w.def(c).container;
}

// Whether control `c` of the focus order `order` is a stop of Tab and Shift+Tab.
bool isStop(const Window& w, const std::vector<Ctl>& order, Ctl c)
{
    if (!canFocus(w, c))
        return false;
    if (w.def(c).kind != ControlKind::Option || w.selected(c))
        return true;
    // A group with nothing selected is entered at its first button.
    for (const Ctl o : order)
        if (sameGroup(w, c, o) && canFocus(w, o) && w.selected(o))
            return false;
    // A selected button that can't take the focus doesn't count above, so its group is entered
    // here, at its first usable button.
    for (const Ctl o : order)
        if (sameGroup(w, c, o) && canFocus(w, o))
            return o == c;
    return false;
}

}  // namespace

bool focusable(ControlKind k)
{
    return k == ControlKind::Button || k == ControlKind::Option || k == ControlKind::Check ||
           k == ControlKind::TextBox;
}

bool inFocusOrder(const ControlDef& c) { return c.focus != kNoFocus && focusable(c.kind); }

std::vector<Ctl> focusOrder(const Window& w)
{
    std::vector<Ctl> order;
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const Ctl c{static_cast<int>(i)};
        if (inFocusOrder(w.def(c)) && w.containers().inWindow(c))
            order.push_back(c);
    }
    // Stable, so that controls with equal focus numbers stay in table order.
    std::stable_sort(order.begin(), order.end(),
                     [&w](Ctl a, Ctl b) { return w.def(a).focus < w.def(b).focus; });
    return order;
}

std::optional<Ctl> initialFocus(const Window& w)
{
    const std::vector<Ctl> order = focusOrder(w);
    if (w.focus && std::find(order.begin(), order.end(), *w.focus) != order.end() &&
        canFocus(w, *w.focus))
        return w.focus;
    for (const Ctl c : order)
        if (canFocus(w, c))
            return c;
    return std::nullopt;
}

std::optional<Ctl> nextStop(const Window& w, std::optional<Ctl> from, bool forward)
{
    const std::vector<Ctl> order = focusOrder(w);
    const std::size_t n = order.size();
    const auto it = from ? std::find(order.begin(), order.end(), *from) : order.end();
    const std::size_t pos = static_cast<std::size_t>(it - order.begin());
    // Step n comes back to the start, so a lone stop is its own next stop. With n = 4 and pos = 1,
    // backward tries 0, 3, 2, 1; with no known start (pos == n), it tries 3, 2, 1, 0.
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t k;
        if (pos == n)
            k = forward ? step - 1 : n - step;
        else
            k = forward ? (pos + step) % n : (pos + n - step % n) % n;
        if (isStop(w, order, order[k]))
            return order[k];
    }
    return std::nullopt;
}

std::optional<Ctl> nextInGroup(const Window& w, Ctl from, bool forward)
{
    if (w.def(from).kind != ControlKind::Option)
        return std::nullopt;
    std::vector<Ctl> members;
    // `from` stays in the list even when it is not usable, since its place decides which buttons
    // are its neighbours.
    for (const Ctl o : focusOrder(w))
        if (sameGroup(w, from, o) && (canFocus(w, o) || o == from))
            members.push_back(o);
    const auto it = std::find(members.begin(), members.end(), from);
    if (members.size() < 2 || it == members.end())
        return std::nullopt;
    const std::size_t n = members.size();
    const auto pos = static_cast<std::size_t>(it - members.begin());
    return members[forward ? (pos + 1) % n : (pos + n - 1) % n];
}

std::vector<Ctl> accessButtons(const Window& w, char letter)
{
    std::vector<Ctl> out;
    const char key = upper(letter);
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const Ctl c{static_cast<int>(i)};
        if (w.def(c).kind != ControlKind::Button || !w.containers().inWindow(c) || !usable(w, c))
            continue;
        const char l = accessKey(w.caption(c));
        // A caption without an access letter gives 0, which must not match a `letter` of 0.
        if (l != 0 && l == key)
            out.push_back(c);
    }
    return out;
}

std::optional<Ctl> accessTarget(const Window& w, char letter)
{
    const std::vector<Ctl> matches = accessButtons(w, letter);
    if (matches.empty())
        return std::nullopt;
    if (matches.size() == 1)
        return matches.front();
    const auto current =
        w.focus ? std::find(matches.begin(), matches.end(), *w.focus) : matches.end();
    // With matches 2, 5 and 9, focus on 5 leads to 9; focus on 9, or on none of them, leads to 2.
    return current == matches.end() || current + 1 == matches.end() ? matches.front()
                                                                    : *(current + 1);
}

AccessKeyPress pressAccessKey(const Window& w, char letter)
{
    return {accessTarget(w, letter), accessButtons(w, letter).size() == 1};
}

}  // namespace nw::ui
