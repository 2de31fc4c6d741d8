/*
 * Reminds the user to check the botanical name, with three reference windows at hand for its form,
 * spelling and translation. The help buttons and Next leave the program state as it is: help opens
 * a window over the question, and Next hides the question whatever the user decided. Back and the
 * activation are the shared handlers of Common.h, so going on and going back differ by what those
 * leave behind and not by anything set here.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdTransHelp", .kind = ControlKind::Button, .left = 4200, .top = 2880, .width = 1572, .height = 372,
     .caption = "Translation", .font = kSystem96Bold, .focus = 4},
    {.name = "cmdOrthHelp", .kind = ControlKind::Button, .left = 2160, .top = 2880, .width = 1692, .height = 372,
     .caption = "Orthography", .font = kSystem96Bold, .focus = 3},
    {.name = "cmdFormHelp", .kind = ControlKind::Button, .left = 120, .top = 2880, .width = 1692, .height = 375,
     .caption = "Form of name", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2400, .top = 2040, .width = 1335, .height = 375,
     .caption = "&Next", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5160, .top = 0, .width = 735, .height = 375,
     .caption = "&Back", .font = kSystem96Bold, .focus = 1},
    {.name = "Label3", .kind = ControlKind::Label, .left = 2760, .top = 2640, .width = 1092, .height = 252,
     .caption = "HELP", .font = kArial102Bold, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1320, .top = 1200, .width = 3492, .height = 732,
     .caption = "If not it should be corrected. Note that if this alters the Denomination Class there could be homonymous epithets to correct.", .font = kArial84, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 1440, .top = 600, .width = 2895, .height = 375,
     .caption = "Is the botanical name correct?", .font = kArial96Bold, .backColor = kWhite},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 1200, .top = 480, .width = 3375, .height = 615},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The question is not hidden first, so it is still underneath when the reference window is
// cancelled and the user can go on from there.
void cmdFormHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmBotNameHelp); }

void cmdOrthHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmOrthHelp); }

void cmdTransHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmTranslitHelp); }

// The question only reminds the user to correct the name: Next leaves no answer.
void cmdNext_Click(Program& p, ui::Window& self) { p.host.hide(self); }

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdFormHelp"], cmdFormHelp_Click},
    {ctl["cmdNext"], cmdNext_Click},
    {ctl["cmdOrthHelp"], cmdOrthHelp_Click},
    {ctl["cmdTransHelp"], cmdTransHelp_Click},
};

}  // namespace

// Giving sizableAt makes question() choose the Manual start position, copy 7824 and 4584 into
// clientLeft and clientTop, and skip fixFrame, so the frame stays sizable.
constexpr ui::WindowDef frmBotCorrect = question({
    .name = "frmBotCorrect",
    .clientWidth = 5796,
    .clientHeight = 3420,
    .sizableAt = ScreenPlace{.left = 7824, .top = 4584},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
