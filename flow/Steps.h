#pragma once

// The step protocol shared by the three flow procedures. A step is: an optional guard (and the
// step to go to when it is false), an optional article reference stored before the window,
// the window shown (or an action performed), what Back does, whether a Back from a verdict
// shows the same window again, and the branch on the answer.

#include "flow/Program.h"

#include <span>
#include <string_view>

namespace nw::flow {

// The step a procedure leaves by.
inline constexpr int kReturn = 0;

using Guard = bool (*)(const Program&);
using Route = int (*)(Program&);
using Action = void (*)(Program&);

struct Step {
    int number = 0;
    Guard guard = nullptr;
    int ifFalse = 0;
    std::string_view article = {};  // stored before the window when not empty
    int window = -1;                // shown modally; -1 for a step that performs `action`
    Action action = nullptr;        // a branch procedure or, with no window, the step itself
    bool readsNav = true;           // false: the step goes to `answer` whatever was pressed
    Route back = nullptr;           // intNav 1
    bool again = false;             // intNav 2 enters the same step again
    Route answer = nullptr;         // any other value
};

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
