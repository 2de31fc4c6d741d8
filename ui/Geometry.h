#pragma once

// Where the controls of a window lie: rectangles in twips as the tables store them or in logical
// pixels as drawn, and the frames that hold the controls. A control's place is relative to its
// container: the window's client area, or the frame its table names.

#include "ui/WindowDef.h"

#include <optional>
#include <vector>

namespace nw::ui {

// Twips to logical pixels: 15 twips a pixel, rounded to the nearest.
int pixels(int twips);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }   // just past the last column
    int bottom() const { return top + height; }  // just past the last row
    bool operator==(const Rect&) const = default;
};

// A control's rectangle in its container, in pixels, its edges rounded so that neighbours meet.
Rect pixelRect(int left, int top, int width, int height);
Rect pixelRect(const ControlDef& c);

// The same in twips, as stored.
Rect twipRect(const ControlDef& c);

enum class Units { Twips, Pixels };

// How the controls of one window lie in one another, found once from the container names of its
// table: the frame that holds each control. A control lies in the window when its container is
// the client area, or a frame of the window that lies in it itself; any other control lies nowhere
// and is never drawn.
class Containers {
public:
    explicit Containers(const WindowDef& w);

    bool inWindow(Ctl c) const { return inWindow_[index(c)]; }

    // The frame that holds a control; none for one that lies in the client area, and for one
    // that lies nowhere.
    std::optional<Ctl> frameOf(Ctl c) const;

    // Whether `frame` is one of the frames around `c`, however deep.
    bool holds(Ctl frame, Ctl c) const;

    // The controls that lie directly in `frame` (none: in the client area), in table order.
    std::vector<Ctl> heldBy(std::optional<Ctl> frame) const;

    // The control's rectangle in the window's client area: its own, moved by the place of every
    // frame around it (one that lies nowhere keeps its own).
    Rect inClientArea(Ctl c, Units u) const;

    // Whether the control and every frame around it pass `test`.
    template <class Test> bool throughFrames(Ctl c, Test test) const
    {
        for (std::optional<Ctl> at = c; at; at = frameOf(*at))
            if (!test(*at))
                return false;
        return true;
    }

private:
    static std::size_t index(Ctl c) { return static_cast<std::size_t>(c.index); }

    const WindowDef* window_;
    std::vector<int> frame_;  // the index of the frame named as each control's container; -1
    std::vector<bool> inWindow_;
};

}  // namespace nw::ui
