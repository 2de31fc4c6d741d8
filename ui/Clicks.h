#pragma once

// Which clicks a window takes, once for every backend. Every click on the active window counts,
// each of a double click included (a double click on a check box ticks and unticks it), except
// the second click of a double click whose first click answered the window before: a click on
// Next hides its window at once and shows the next one, and the user meant the button under the
// pointer then, not the one the new window has brought there.

#include <cstdint>
#include <optional>

namespace nw::ui {

// A press of a pointer's button on the active window, as the window system tells it.
struct PointerPress {
    int window = -1;
    int button = 0;
    double x = 0, y = 0;     // on the screen
    std::uint64_t time = 0;  // in milliseconds
    // Where the platform counts the clicks of a double click itself (a browser's click count),
    // this press's place in its run of clicks, from 1; 0 where the span below decides.
    int count = 0;
};

// How far apart in time and place two presses may be and still make a double click: the
// platform's setting, for a platform that does not count the clicks itself.
struct DoubleClickSpan {
    std::uint64_t interval = 400;
    double distance = 5;
};

class Clicks {
public:
    explicit Clicks(DoubleClickSpan span) : span_(span) {}
    void setSpan(DoubleClickSpan span) { span_ = span; }
    // Whether the window takes the press; a press it takes may begin a double click.
    bool takes(const PointerPress& p);

private:
    DoubleClickSpan span_;
    std::optional<PointerPress> last_;  // the last press taken
};

}  // namespace nw::ui
