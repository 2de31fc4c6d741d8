#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmBotName = {.name = "frmBotName", .caption = "frmBotName"};

}  // namespace nw::def
