/*
 * Expands the window list into an array of definition addresses that a win::Id can index.
 */
#include "screens/Windows.h"

namespace nw {

namespace {

const ui::WindowDef* const kWindows[] = {
#define NW_WINDOW(name) &def::name,
#include "screens/WindowList.h"
#undef NW_WINDOW
};

}  // namespace

std::span<const ui::WindowDef* const> allWindows() { return kWindows; }

}  // namespace nw
