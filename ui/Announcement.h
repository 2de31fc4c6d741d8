#pragma once

// What a window tells a screen reader beyond each control's own name and state, derived from the
// window's definition: the captions that name it (its question, a verdict's headline, a
// reference window's heading), the label that names each text box, the place of each option in
// its group, and the answer as it stands when the window appears. No toolkit.

#include "ui/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace nw::ui {

// The control whose caption asks the window's question: the first frame, in reading order, that
// holds option buttons or check boxes or has them lying over it; otherwise the first label in a
// bold face.
std::optional<Ctl> questionOf(const WindowDef& w);

// The controls whose captions name the window, in reading order: its question, with the other
// bold labels inside the question's box (a question set in two labels); on a window that asks
// nothing, its heading: the topmost label, of one line, set in from every other label. Empty
// when the window has neither.
std::vector<Ctl> titleOf(const WindowDef& w);

// The captions of titleOf as they are read, one after the other. A window with none is read by
// the caption of the button whose Click showed it ("Definitions"); empty when no Click did.
std::string spokenTitle(const Window& w);

// The window's controls as a reader sees them: top to bottom, then left to right, each where it
// is placed in the client area (a frame's contents inside the frame, so after its caption).
std::vector<std::size_t> readingOrder(const WindowDef& w);

// Where an option button stands among the visible options of its container, in the window's
// focus order, which the arrows follow: the 1-based index and the size of the group. None for a
// control that is no visible option.
struct GroupPlace {
    int index = 0, size = 0;
};
std::optional<GroupPlace> placeInGroup(const Window& w, Ctl option);

// That place as it is read: "3 of 6". Empty for any other control.
std::string positionOf(const Window& w, Ctl option);

// The bold label set over a row of two or more command buttons that are level with this one,
// which it heads ("HELP" over the help buttons): it reaches no further left or right than the
// row, and its bottom edge lies at most a quarter of an inch above the row's top edge or less
// than half a row into it. A label that names the window heads nothing.
std::optional<Ctl> rowLabelOf(const WindowDef& w, Ctl button);

// The label that names a text box: the nearest label to its left whose height spans the box's
// middle.
std::optional<Ctl> labelOf(const WindowDef& w, Ctl textBox);

// The answer the user is about to give, in reading order: the selected option of each group
// ("Cultivar selected"), every check box with its state ("... ticked", "... not ticked"), each
// text box after its label ("See Article 13.1"); a greyed one is told as unavailable. Hidden
// controls say nothing, nor does the control with the focus, which a screen reader tells as the
// focus.
std::string answerState(const Window& w);

// The window's text as Ctrl+C copies it, as a message box's is copied, one line each in reading
// order: its name (spokenTitle: the question, a verdict's headline), then every other visible
// label and each text box after its label ("See Article 13.1"). No button, option or check box.
std::string copiedText(const Window& w);

}  // namespace nw::ui
