#pragma once

// What a window tells a screen reader beyond each control's own name and state, derived from the
// window's definition: the caption that asks its question (a verdict's headline), the label that
// names each text box, and the answer as it stands when the window appears. No toolkit.

#include "ui/Window.h"

#include <optional>
#include <string>

namespace nw::ui {

// The control whose caption asks the window's question: the first frame, in reading order, that
// holds option buttons or check boxes or has them lying over it; otherwise the first label in a
// bold face.
std::optional<Ctl> questionOf(const WindowDef& w);

// The label that names a text box: the nearest label to its left whose height spans the box's
// middle.
std::optional<Ctl> labelOf(const WindowDef& w, Ctl textBox);

// The answer the user is about to give, in reading order: the selected option of each group
// ("Cultivar selected"), the ticked boxes ("... ticked", or "No box ticked"), each text box after
// its label ("See Article 13.1"). Hidden controls say nothing.
std::string answerState(const Window& w);

}  // namespace nw::ui
