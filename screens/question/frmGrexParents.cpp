/*
 * Puts one yes-or-no question about stated parentage and lets Yes pass. Two forms of description
 * satisfy it: accepted names for both parents, or a full name for one with a generic name for the
 * other. The user weighs both before clicking, so the handlers receive a single result and cannot
 * tell which form applied.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3720, .top = 2760, .width = 1212, .height = 492,
     .caption = "No", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 600, .top = 2760, .width = 1332, .height = 492,
     .caption = "Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4560, .top = 0, .width = 972, .height = 372,
     .caption = "Back", .font = kSystem96Bold, .focus = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 720, .top = 1920, .width = 4452, .height = 732,
     .caption = " The parents may be a species or another grex, but if one is unknown its generic name will suffice.  No further description needed", .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 480, .top = 840, .width = 4692, .height = 732,
     .caption = "Were the accepted names of both parents stated OR the full name of one and the generic name of the other?", .font = kArial102Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 240, .top = 600, .width = 5052, .height = 1092,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// A full species name for one parent and only a genus for the other is a Yes and gives "pass"; two
// bare genera are a No and give "fail".
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], fails<"fail">},
    {ctl["cmdYes"], answers<"pass">},
};

}  // namespace

// The buttons end at 2760 + 492 = 3252, inside the client height of 3540.
constexpr ui::WindowDef frmGrexParents = question({
    .name = "frmGrexParents",
    .clientWidth = 5436,
    .clientHeight = 3540,
    .sizableAt = ScreenPlace{.left = 8544, .top = 4692},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
