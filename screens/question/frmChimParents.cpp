#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmChimParents = {.name = "frmChimParents", .caption = "frmChimParents"};

}  // namespace nw::def
