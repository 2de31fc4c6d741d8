#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmNameAgreed = {.name = "frmNameAgreed", .caption = "frmNameAgreed"};

}  // namespace nw::def
