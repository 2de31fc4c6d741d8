#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmTranslitHelp = {.name = "frmTranslitHelp", .caption = "frmTranslitHelp"};

}  // namespace nw::def
