#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmBotCorrect = {.name = "frmBotCorrect", .caption = "frmBotCorrect"};

}  // namespace nw::def
