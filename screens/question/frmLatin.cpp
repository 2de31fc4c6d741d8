#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmLatin = {.name = "frmLatin", .caption = "frmLatin"};

}  // namespace nw::def
