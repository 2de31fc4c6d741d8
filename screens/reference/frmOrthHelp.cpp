#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmOrthHelp = {.name = "frmOrthHelp", .caption = "frmOrthHelp"};

}  // namespace nw::def
