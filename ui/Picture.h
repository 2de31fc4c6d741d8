#pragma once

// What every control looks like, once for every backend: each control drawn as a list of plain
// drawing operations in the window's client area, which the desktop replays with its painter and
// the page on its canvas. The colours, the bevels' and indicators' shades, the focus frame and
// the access letter's underline are all decided here (Picture.cpp); a backend only measures text
// in its faces (TextFace) and carries the operations out.

#include "ui/Geometry.h"
#include "ui/Window.h"
#include "ui/WindowDef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nw::ui {

// A face a control's text is measured and drawn in, as the backend has it.
class TextFace {
public:
    virtual ~TextFace() = default;
    // Width of UTF-8 text, unkerned, in logical pixels.
    virtual double advance(std::string_view text) const = 0;
    virtual double ascent() const = 0;
    virtual double lineHeight() const = 0;
    // The underline's distance below the baseline, and its thickness.
    virtual double underlinePosition() const = 0;
    virtual double lineThickness() const = 0;
    // Which face the Text operations name, for a backend that keeps its faces in a table.
    virtual int index() const = 0;
};

// The face each control of a window is drawn in: its own font, else its window's, else the
// dialog font.
class Faces {
public:
    virtual ~Faces() = default;
    virtual const TextFace& of(const WindowDef& w, const ControlDef& c) const = 0;
};

struct Op {
    enum Kind {
        Fill,    // rect in colour
        Border,  // one-pixel frame just inside rect in colour
        Dots,    // the dotted focus rectangle just inside rect, every other pixel in colour
        Bevel,   // a push button's face over rect: shade from fill to fill2, edge in colour
        Radio,   // an option button's circle in rect: fill, edge in colour; on: a dot in mark
        Box,     // a check box's square in rect: fill, edge in colour; on: a tick in mark
        Text,    // glyphs of `text` in face `face`, each at its x, on the baseline y
        Clip,    // what follows is cut off at rect, as well as by any clip before it
        Unclip,  // the clip before the last Clip again
    } kind = Fill;
    double x = 0, y = 0, w = 0, h = 0;
    Rgb colour = 0;
    Rgb fill = 0, fill2 = 0, mark = 0;
    bool on = false;
    int face = 0;
    std::string text = {};
    std::vector<double> xs = {};
};

// A text box being edited: its cursor and its selection, as byte offsets into its text.
struct Editing {
    std::size_t cursor = 0;
    std::size_t selectionStart = 0, selectionLength = 0;
};

// What the backend knows of the moment a control is drawn at.
struct Moment {
    std::optional<Ctl> focus = {};    // the control with the keyboard focus, in an active window
    std::optional<Ctl> pressed = {};  // a button held down
    // The text box's editing; none: the cursor at the end of its text, nothing selected.
    std::optional<Editing> editing = {};
};

// The operations that draw control `c`, from its own top-left corner, without the clip of its
// containers: for a backend that draws each control on its own.
std::vector<Op> paintControl(const Window& w, Ctl c, const Faces& faces, const Moment& now);

// Every operation that draws the window's client area, back to front (ui/Stacking.h), each
// control clipped to the rectangle it draws in and to its containers.
std::vector<Op> paint(const Window& w, const Faces& faces, const Moment& now);

// The rectangle control `c` draws in, from its top-left corner: its stored rectangle, run down to
// its caption's last line where the strip below is free.
Rect drawingRect(const Window& w, Ctl c, const Faces& faces);

// The left edge of an option button's or check box's caption, past its indicator.
int choiceTextLeft();

// A control's text colour and its fill: its own, else the system's for its kind.
Rgb foreColour(const ControlDef& c);
Rgb backColour(const ControlDef& c);

// Where the lines of a caption go in box, as drawn; for tests and the page's pointer targets.
struct Line {
    std::string_view text;
    double x = 0, baseline = 0;
    double top = 0;  // of the line, a line height above the next
};
enum class Align { Start, Centre };
std::vector<Line> layOut(const TextFace& f, const Rect& box, std::string_view caption, Align across,
                         Align down);

}  // namespace nw::ui
