#pragma once

// What assistive technology reads of the program's windows.

#include "ui/WindowDef.h"

namespace nw::ui::qt {

class Surface;

// Installs the accessibility factory for the program's widgets; once per process.
void installAccessibility();

// Tells assistive technology that the window's name (its question) or its description (the
// answer as it stands) has changed, when it has.
void tellChanges(Surface& s);

// Tells assistive technology what a control's own name and state leave out: where an option
// button stands in its group. Called whenever the control's state is shown.
void describeControl(const Surface& s, Ctl c);

}  // namespace nw::ui::qt
