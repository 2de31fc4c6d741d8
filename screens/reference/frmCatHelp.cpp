#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmCatHelp = {.name = "frmCatHelp", .caption = "frmCatHelp"};

}  // namespace nw::def
