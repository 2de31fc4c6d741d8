#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmIntergen = {.name = "frmIntergen", .caption = "frmIntergen"};

}  // namespace nw::def
