#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmChimHelp = {.name = "frmChimHelp", .caption = "frmChimHelp"};

}  // namespace nw::def
