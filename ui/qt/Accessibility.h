#pragma once

// What assistive technology reads of the program's windows.

namespace nw::ui::qt {

// Installs the accessibility factory for the program's widgets; once per process.
void installAccessibility();

}  // namespace nw::ui::qt
