#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmGrexParents = {.name = "frmGrexParents", .caption = "frmGrexParents"};

}  // namespace nw::def
