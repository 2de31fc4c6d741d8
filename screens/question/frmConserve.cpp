#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmConserve = {.name = "frmConserve", .caption = "frmConserve"};

}  // namespace nw::def
