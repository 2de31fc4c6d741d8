#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmOwnGenus = {.name = "frmOwnGenus", .caption = "frmOwnGenus"};

}  // namespace nw::def
