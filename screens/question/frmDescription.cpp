#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmDescription = {.name = "frmDescription", .caption = "frmDescription"};

}  // namespace nw::def
