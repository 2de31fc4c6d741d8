// Built by the tests twice: as it stands it must build, and with NW_MISSPELT it must fail to,
// because a handler names a control that its window's table does not have.

#include "ui/WindowDef.h"

namespace {

using nw::ui::ControlKind;

constexpr nw::ui::ControlDef kControls[] = {
    {.name = "cmdNext", .kind = ControlKind::Button},
    {.name = "chkPub1", .kind = ControlKind::Check},
    {.name = "cmdBack", .kind = ControlKind::Button},
};

constexpr nw::ui::Controls<kControls> ctl;

static_assert(ctl["cmdNext"].index == 0);
static_assert(ctl["cmdBack"].index == 2);

}  // namespace

// Used where a handler uses it: outside a constant expression.
int tickedBox(int (*value)(nw::ui::Ctl))
{
#ifdef NW_MISSPELT
    return value(ctl["chkPubl"]);
#else
    return value(ctl["chkPub1"]);
#endif
}
