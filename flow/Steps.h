#pragma once

// The step protocol shared by the three flow procedures. A step is: an optional guard (and the
// step to go to when it is false), an optional article reference stored before the window,
// the window shown (or an action performed), what Back does, whether a Back from a verdict
// shows the same window again, and the branch on the answer.

#include "flow/Program.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace nw::flow {

// The step a procedure leaves by.
inline constexpr int kReturn = 0;

using Guard = bool (*)(const Program&);
using Route = int (*)(Program&, int window);  // `window`: the step's, whose Tag it may read
using Action = void (*)(Program&);

// What a step shows modally, or the action it performs instead (a branch procedure, or the
// step itself).
struct Shows {
    constexpr Shows(int id) : window(id) {}
    constexpr Shows(Action a) : action(a) {}

    int window = -1;
    Action action = nullptr;
};

// Where a step goes: a step named in the table, or a route that reads the flow state or the
// window's Tag. Empty where the step does not go anywhere on that account.
class Next {
public:
    constexpr Next() = default;
    constexpr Next(int step) : step_(step) {}
    constexpr Next(Route route) : route_(route) {}

    constexpr explicit operator bool() const { return route_ != nullptr || step_ >= 0; }
    int operator()(Program& p, int window) const { return route_ ? route_(p, window) : step_; }

private:
    int step_ = -1;
    Route route_ = nullptr;
};

inline constexpr bool again = true;  // intNav 2 enters the same step again

struct Step {
    int number;
    Guard guard;
    int ifFalse;
    std::string_view article;  // stored before the window when not empty
    Shows shows;
    Next back;    // intNav 1; empty: Back is not read
    bool again;   // intNav 2
    Next answer;  // any other value
};

// A Tag value written as a template argument.
template <std::size_t N> struct TagText {
    consteval TagText(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }

    char text[N];
};

// Every comparison of a Tag: exact and case-sensitive.
inline bool tagIs(const Program& p, int window, std::string_view value)
{
    return p.host.tag(window) == value;
}

// The answer is `value`: step `ifSo`; any other: step `otherwise`.
template <TagText value, int ifSo, int otherwise> int onTag(Program& p, int window)
{
    return tagIs(p, window, value.view()) ? ifSo : otherwise;
}

// The answer is `value`: the name fails and the procedure returns; any other: step `otherwise`.
template <TagText value, int otherwise> int failOn(Program& p, int window)
{
    if (!tagIs(p, window, value.view()))
        return otherwise;
    p.state.blnFailed = kTrue;
    return kReturn;
}

// A branch procedure failed the name: step `ifSo`; else step `otherwise`.
template <int ifSo, int otherwise> int ifFailed(Program& p, int)
{
    return p.state.blnFailed == kTrue ? ifSo : otherwise;
}

// True when a table lists its steps as 1, 2, 3 and so on, as run() expects.
consteval bool numberedInOrder(std::span<const Step> steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].number != static_cast<int>(i) + 1)
            return false;
    return true;
}

// Runs the steps from `first` until one routes to kReturn.
void run(Program& p, std::span<const Step> steps, int first);

}  // namespace nw::flow
