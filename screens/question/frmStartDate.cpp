#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmStartDate = {.name = "frmStartDate", .caption = "frmStartDate"};

}  // namespace nw::def
