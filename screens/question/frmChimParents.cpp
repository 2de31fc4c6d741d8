/*
 * Asks whether the botanical names of both parents are correctly stated. Yes stores pass and the
 * check goes on; No stores fail, hides the question and brings up the unestablished verdict. The
 * window reads nothing from the program state, so its result does not depend on earlier answers.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4680, .top = 0, .width = 972, .height = 372,
     .caption = "Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3240, .top = 2160, .width = 1332, .height = 492,
     .caption = "No", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 840, .top = 2160, .width = 1332, .height = 492,
     .caption = "Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 1080, .top = 1560, .width = 3252, .height = 372,
     .caption = "If yes, no further description is required", .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1320, .top = 720, .width = 2892, .height = 612,
     .caption = "Are the correct botanical names of both parents stated?", .font = kArial9Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 840, .top = 600, .width = 3492, .height = 732},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// No must use fails and not answers with the same text: answers would store fail but show no
// verdict.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], fails<"fail">},
    {ctl["cmdYes"], answers<"pass">},
};

}  // namespace

// Because activate is left out, QuestionDef supplies questionActivate.
constexpr ui::WindowDef frmChimParents = question({
    .name = "frmChimParents",
    .clientWidth = 5628,
    .clientHeight = 3000,
    .sizableAt = ScreenPlace{.left = 8184, .top = 5172},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
