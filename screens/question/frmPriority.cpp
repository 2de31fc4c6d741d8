#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmPriority = {.name = "frmPriority", .caption = "frmPriority"};

}  // namespace nw::def
