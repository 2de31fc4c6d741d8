#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmChimHomo = {.name = "frmChimHomo", .caption = "frmChimHomo"};

}  // namespace nw::def
