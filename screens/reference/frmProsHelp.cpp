#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmProsHelp = {.name = "frmProsHelp", .caption = "frmProsHelp"};

}  // namespace nw::def
