#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmChimSameGen = {.name = "frmChimSameGen", .caption = "frmChimSameGen"};

}  // namespace nw::def
