#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmLongCode = {.name = "frmLongCode", .caption = "frmLongCode"};

}  // namespace nw::def
