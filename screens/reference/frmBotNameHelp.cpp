#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmBotNameHelp = {.name = "frmBotNameHelp", .caption = "frmBotNameHelp"};

}  // namespace nw::def
