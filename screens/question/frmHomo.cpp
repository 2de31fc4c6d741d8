#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmHomo = {.name = "frmHomo", .caption = "frmHomo"};

}  // namespace nw::def
