#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmGrexNotho = {.name = "frmGrexNotho", .caption = "frmGrexNotho"};

}  // namespace nw::def
