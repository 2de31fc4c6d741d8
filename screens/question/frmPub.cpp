#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmPub = {.name = "frmPub", .caption = "frmPub"};

}  // namespace nw::def
