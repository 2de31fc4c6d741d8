#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmConsHelp = {.name = "frmConsHelp", .caption = "frmConsHelp"};

}  // namespace nw::def
