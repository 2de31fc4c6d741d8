#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmPreviousCode = {.name = "frmPreviousCode", .caption = "frmPreviousCode"};

}  // namespace nw::def
