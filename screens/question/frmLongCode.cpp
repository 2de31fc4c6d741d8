/*
 * Asks whether a code is too long and fails it on Yes. Either of two limits is enough for a Yes,
 * and the user does the counting, so the handlers do not learn which limit was passed.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// The 24 spaces in Label1 push "OR" to the start of a line.
// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3360, .top = 2280, .width = 1452, .height = 492,
     .caption = "No", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 840, .top = 2280, .width = 1452, .height = 492,
     .caption = "Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4800, .top = 0, .width = 852, .height = 372,
     .caption = "Back", .font = kSystem96Bold, .focus = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 960, .top = 720, .width = 3972, .height = 972,
     .caption = "Does the code comprise more than 10 characters, excluding spaces                        OR more than 4 alternating sets of letters and numbers?",
     .font = kArial102Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 720, .top = 480, .width = 4092, .height = 1452,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Both limits are exceeded only by "more than": 10 characters in 4 sets is still a No, while 11
// characters, or 5 sets, is a Yes. Each row names its own button, so the rows need not follow the
// order of the control table.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdNo"], answers<"N">},
    {ctl["cmdYes"], fails<"Y">},
    {ctl["cmdBack"], questionBack},
};

}  // namespace

constexpr ui::WindowDef frmLongCode = question({
    .name = "frmLongCode",
    .clientWidth = 5592,
    .clientHeight = 2976,
    .sizableAt = ScreenPlace{.left = 8760, .top = 4932},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
