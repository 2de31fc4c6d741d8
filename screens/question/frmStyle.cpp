#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmStyle = {.name = "frmStyle", .caption = "frmStyle"};

}  // namespace nw::def
