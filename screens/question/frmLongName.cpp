#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmLongName = {.name = "frmLongName", .caption = "frmLongName"};

}  // namespace nw::def
