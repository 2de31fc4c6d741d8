/*
 * Asks whether the name was published with a description or a reference to an earlier one. The
 * category in the program state decides on activation whether the extra note on redefined Groups
 * is visible. Both answers use the shared templates: Yes lets the check go on, and No ends it with
 * the unestablished verdict.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3600, .top = 3120, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1080, .top = 3120, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 600, .top = 1560, .width = 4572, .height = 852,
     .caption = "A description indicates one or more recognizable characters, or distinguishes the taxon from one previously or simultaneously established.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblGroup", .kind = ControlKind::Label, .left = 600, .top = 2400, .width = 4812, .height = 492,
     .caption = "If a Group is redefined by union, division or significant change to its circumscription, a new Group must be described",
     .font = kArial9, .backStyle = 0},
    {.name = "lblQuery2", .kind = ControlKind::Label, .left = 360, .top = 960, .width = 5172, .height = 372,
     .caption = "OR Reference to a previously published description?",
     .font = kArial102Bold, .backColor = kWhite, .backStyle = 1},
    {.name = "lblQuery1", .kind = ControlKind::Label, .left = 720, .top = 720, .width = 4332, .height = 252,
     .caption = "Was the name accompanied by a description,", .font = kArial102Bold, .backColor = kWhite, .backStyle = 1},
    {.name = "shaDescr", .kind = ControlKind::Shape, .left = 240, .top = 600, .width = 5292, .height = 732},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void Form_Activate(Program& p, ui::Window& self)
{
    questionActivate(p, self);
    // Visibility is set in both directions on each activation, because the window serves one name
    // after another. After a Group the note is visible, and a Cultivar that follows must hide it
    // again.
    self.setVisible(ctl["lblGroup"], p.state.intCategory == category::Group);
}

// fails<"N"> stores the tag, hides this window and then shows frmUnestablished, in that order,
// while answers<"Y"> shows no verdict. Neither depends on the category, so the Group note is
// information and not a condition.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], fails<"N">},
    {ctl["cmdYes"], answers<"Y">},
};

}  // namespace

// The activate entry replaces the default questionActivate, so Form_Activate has to call that
// function itself to keep the shared Back rule.
constexpr ui::WindowDef frmDescription = question({
    .name = "frmDescription",
    .clientWidth = 5748,
    .clientHeight = 4020,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
