#pragma once

// The `definitions` line: every window's definition as one line of JSON.

#include "ui/WindowDef.h"

#include <span>
#include <string>

namespace nw::ui {

std::string definitionsJson(std::span<const WindowDef* const> windows);

}  // namespace nw::ui
