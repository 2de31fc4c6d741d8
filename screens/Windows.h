#pragma once

// Every window of the program: a handle for each, and its definition.

#include "ui/WindowDef.h"

#include <span>

namespace nw {

namespace win {

enum Id : int {
#define NW_WINDOW(name) name,
#include "screens/WindowList.h"
#undef NW_WINDOW
    Count,
};

}  // namespace win

namespace def {

#define NW_WINDOW(name) extern const ui::WindowDef name;
#include "screens/WindowList.h"
#undef NW_WINDOW

}  // namespace def

// The definitions in the order of win::Id.
std::span<const ui::WindowDef* const> allWindows();

}  // namespace nw
