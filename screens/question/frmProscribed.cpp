#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmProscribed = {.name = "frmProscribed", .caption = "frmProscribed"};

}  // namespace nw::def
