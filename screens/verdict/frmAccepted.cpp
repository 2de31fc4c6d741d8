/*
 * Tells the user that the name is accepted, with two extra notes when the name is a statutory one.
 * Form_Activate runs the shared verdictActivate and then sets both notes from
 * p.state.blnStatutory. From here the user can go back, start on a new name or leave the program,
 * each through a shared handler.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4515, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdExit", .kind = ControlKind::Button, .left = 3150, .top = 3045, .width = 1215, .height = 435,
     .caption = "E&xit", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdMore", .kind = ControlKind::Button, .left = 1155, .top = 3045, .width = 1215, .height = 435,
     .caption = "&New name", .font = kSystem96Bold, .focus = 1},
    {.name = "lblInfo2", .kind = ControlKind::Label, .left = 1080, .top = 1080, .width = 2892, .height = 492,
     .caption = "   It is not invalidated by improper use of rank terms such as form or variety",
     .font = kArial9, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 0, .top = 2760, .width = 5295, .height = 1095,
     .backColor = 0x00FF00},
    {.name = "lblInfo1", .kind = ControlKind::Label, .left = 1080, .top = 1680, .width = 3012, .height = 732,
     .caption = "   If it displaces an earlier cultivar epithet,  the latter may be treated as a trade designation",
     .font = kArial9, .backColor = kWhite},
    {.name = "lblTitle", .kind = ControlKind::Label, .left = 1440, .top = 600, .width = 2415, .height = 255,
     .caption = "THE NAME IS ACCEPTED", .font = kArial96Bold, .foreColor = 0x00C000, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void Form_Activate(Program& p, ui::Window& self)
{
    verdictActivate(p, self);
    // The flag is compared with kTrue and not tested for being non-zero, so a value other than
    // kTrue counts as not statutory.
    const bool statutory = p.state.blnStatutory == kTrue;
    // Both notes are set on each activation, so those shown for a statutory name are hidden again
    // when the next accepted name is not one.
    self.setVisible(ctl["lblInfo1"], statutory);
    self.setVisible(ctl["lblInfo2"], statutory);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], verdictBackAgain},
    {ctl["cmdExit"], exitProgram},
    {ctl["cmdMore"], verdictNewName},
};

}  // namespace

constexpr ui::WindowDef frmAccepted = verdict({
    .name = "frmAccepted",
    .clientWidth = 5232,
    .clientHeight = 3792,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
