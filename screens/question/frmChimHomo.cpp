/*
 * Asks whether a name is also that of a valid botanical genus, where a clash ends the check. Both
 * answers are fixed handlers, so the window adds no code and touches no program state of its own;
 * the outcome travels in the tag, pass or fail.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4920, .top = 0, .width = 852, .height = 372,
     .caption = "Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3720, .top = 2040, .width = 1332, .height = 492,
     .caption = "No", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 840, .top = 2040, .width = 1332, .height = 492,
     .caption = "Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 720, .top = 840, .width = 4692, .height = 492,
     .caption = "Has it the same name as a valid botanical genus?", .font = kArial102Bold, .backColor = kWhite},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 480, .top = 600, .width = 4932, .height = 732,
     .borderColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Yes is the failing answer here, the reverse of frmChimParents, so the two click tables cannot be
// exchanged.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"pass">},
    {ctl["cmdYes"], fails<"fail">},
};

}  // namespace

// sizableAt puts the client area at 7824, 5400 on a sizable frame.
constexpr ui::WindowDef frmChimHomo = question({
    .name = "frmChimHomo",
    .clientWidth = 5700,
    .clientHeight = 2976,
    .sizableAt = ScreenPlace{.left = 7824, .top = 5400},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
