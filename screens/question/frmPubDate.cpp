#include "screens/Windows.h"

namespace nw::def {

// STUB: placeholder until the real window lands.
constexpr ui::WindowDef frmPubDate = {.name = "frmPubDate", .caption = "frmPubDate"};

}  // namespace nw::def
