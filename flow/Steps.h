#pragma once

// The step protocol shared by the three flow procedures. A step is: an optional guard (and the
// step to go to when it is false), an optional article reference stored before the window,
// the window shown (or an action performed), what Back does, whether a Back from a verdict
// shows the same window again, and the branch on the answer.
//
// Each procedure names its steps in a scoped enumeration of its own, `Return` (0) first and
// then its steps in table order from 1: a step is neither a window nor a step of another
// procedure, and writing one for the other does not build.

#include "flow/Program.h"
#include "screens/Windows.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace nw::flow {

template <class S>
concept StepId = std::is_enum_v<S> && !std::is_convertible_v<S, int> && requires
{
    S::Return;
};

using Guard = bool (*)(const Program&);
using Action = void (*)(Program&);

// What a step shows modally, or the action it performs instead (a branch procedure, or the
// step itself).
struct Shows {
    constexpr Shows(win::Id id) : window(id) {}
    constexpr Shows(Action a) : action(a) {}

    std::optional<win::Id> window;
    Action action = nullptr;
};

// Where a step goes: a step named in the table, a route that reads the flow state, or, on a
// step that shows a window, a route that reads that window's Tag. Empty where the step does not
// go anywhere on that account.
template <StepId S> class Next {
public:
    using Route = S (*)(Program&);
    using TagRoute = S (*)(Program&, win::Id window);

    constexpr Next() = default;
    constexpr Next(S step) : step_(step) {}
    constexpr Next(Route route) : route_(route) {}
    constexpr Next(TagRoute route) : tagRoute_(route) {}

    constexpr explicit operator bool() const { return step_ || route_ || tagRoute_; }
    constexpr bool readsTag() const { return tagRoute_ != nullptr; }
    S operator()(Program& p, std::optional<win::Id> window) const
    {
        if (tagRoute_)
            return tagRoute_(p, *window);
        return route_ ? route_(p) : *step_;
    }

private:
    std::optional<S> step_;
    Route route_ = nullptr;
    TagRoute tagRoute_ = nullptr;
};

inline constexpr bool again = true;  // intNav 2 enters the same step again

template <StepId S> struct Step {
    S number;
    Guard guard;
    std::optional<S> ifFalse;
    std::string_view article;  // stored before the window when not empty
    Shows shows;
    Next<S> back;    // intNav 1; empty: Back is not read
    bool again;      // intNav 2
    Next<S> answer;  // any other value
};

// Every comparison of a Tag: exact and case-sensitive.
inline bool tagIs(const Program& p, win::Id window, std::string_view value)
{
    return p.host.tag(window) == value;
}

// The answer is `value`: step `ifSo`; any other: step `otherwise`.
template <TagText value, auto ifSo, decltype(ifSo) otherwise>
decltype(ifSo) onTag(Program& p, win::Id window)
{
    return tagIs(p, window, value.view()) ? ifSo : otherwise;
}

// The answer is `value`: the name fails and the procedure returns; any other: step `otherwise`.
template <TagText value, auto otherwise> decltype(otherwise) failOn(Program& p, win::Id window)
{
    if (!tagIs(p, window, value.view()))
        return otherwise;
    p.state.blnFailed = kTrue;
    return decltype(otherwise)::Return;
}

// A branch procedure failed the name: step `ifSo`; else step `otherwise`.
template <auto ifSo, decltype(ifSo) otherwise> decltype(ifSo) ifFailed(Program& p)
{
    return p.state.blnFailed == kTrue ? ifSo : otherwise;
}

// True when a table lists its steps as 1, 2, 3 and so on, as run() expects, every guard has a
// step to go to when it is false, and only a step that shows a window reads a Tag after it.
template <StepId S, std::size_t N> consteval bool wellFormed(const Step<S> (&steps)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        const Step<S>& s = steps[i];
        if (static_cast<std::size_t>(s.number) != i + 1 ||
            (s.guard != nullptr) != s.ifFalse.has_value() ||
            (!s.shows.window && (s.back.readsTag() || s.answer.readsTag())))
            return false;
    }
    return true;
}

// Runs the steps from `first` until one routes to Return.
template <StepId S, std::size_t N> void run(Program& p, const Step<S> (&steps)[N], S first)
{
    S at = first;
    while (at != S::Return) {
        const Step<S>& s = steps[static_cast<std::size_t>(at) - 1];
        if (s.guard && !s.guard(p)) {
            at = *s.ifFalse;
            continue;
        }
        if (!s.article.empty())
            p.state.strArticle = s.article;
        if (s.shows.window)
            p.host.show(*s.shows.window);
        if (s.shows.action)
            s.shows.action(p);
        if (s.back && p.state.intNav == 1)
            at = s.back(p, s.shows.window);
        else if (s.again && p.state.intNav == 2)
            at = s.number;
        else
            at = s.answer(p, s.shows.window);
    }
}

}  // namespace nw::flow
