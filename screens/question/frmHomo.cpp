/*
 * Asks whether a name is a later homonym and fails it on Yes. The question has two parts that must
 * both hold: the name repeats an earlier established one in its Denomination Class, and the reuse
 * has not been sanctioned. The user combines them, so a single click carries the whole finding to
 * the shared handlers. The notes below the question are fixed text and take no part in the result.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 735, .height = 375,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1080, .top = 3720, .width = 975, .height = 375,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3720, .top = 3720, .width = 975, .height = 375,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 1080, .top = 3000, .width = 4212, .height = 492,
     .caption = "   Later homonyms can be resolved by publishing a replacement if there is no available synonym.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1200, .top = 2760, .width = 3972, .height = 252,
     .caption = "An ICRA can sanction the reuse of defunct names", .font = kArial9, .backStyle = 0},
    {.name = "lblNote", .kind = ControlKind::Label, .left = 1080, .top = 2280, .width = 3852, .height = 492,
     .caption = "   If a generic name changes, the Denomination Class based on it follows the change.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblQuery2", .kind = ControlKind::Label, .left = 1200, .top = 1080, .width = 3252, .height = 612,
     .caption = "Being the same as an earlier established name in the same Denomination Class., and not sanctioned for reuse.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblQuery1", .kind = ControlKind::Label, .left = 1440, .top = 720, .width = 2892, .height = 372,
     .caption = "Is the name a later homonym?", .font = kArial102Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 960, .top = 600, .width = 3732, .height = 1332,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// A repeated name whose reuse was sanctioned is a No and goes on with "N"; a repeated name without
// sanction is a Yes and fails with "Y". The letters only repeat the button pressed. What makes Yes
// a failure is the choice of fails over answers, so a change of outcome needs a change of handler,
// not of letter.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"N">},
    {ctl["cmdYes"], fails<"Y">},
};

}  // namespace

// Sizable, at a fixed place on the screen.
constexpr ui::WindowDef frmHomo = question({
    .name = "frmHomo",
    .clientWidth = 5760,
    .clientHeight = 4344,
    .sizableAt = ScreenPlace{.left = 8292, .top = 4692},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
