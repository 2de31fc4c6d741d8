#pragma once

// How the driver writes what it prints: a control's kind (kindName), and text that the user or
// a definition wrote.

#include "ui/WindowDef.h"

#include <string>
#include <string_view>

namespace nw::ui {

// True for the kinds that have a value: option buttons and check boxes.
bool hasValue(ControlKind k);

// `"` and `\` take a `\`, and control characters are written as \xHH.
std::string escaped(std::string_view text);
std::string quoted(std::string_view text);

}  // namespace nw::ui
