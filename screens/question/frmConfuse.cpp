#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmConfuse = {.name = "frmConfuse", .caption = "frmConfuse"};

}  // namespace nw::def
