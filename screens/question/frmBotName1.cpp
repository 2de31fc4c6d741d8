#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmBotName1 = {.name = "frmBotName1", .caption = "frmBotName1"};

}  // namespace nw::def
