/*
 * Asks whether a name was already rejected and replaced under earlier editions of the Code, and
 * fails it on Yes. The outcome is final in the sense of the note on the window: being admissible
 * under the present rules does not bring the name back. The user supplies the history, since no
 * record of earlier names is consulted here.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 735, .height = 375,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3360, .top = 2640, .width = 1215, .height = 375,
     .caption = "&No", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1320, .top = 2640, .width = 1215, .height = 375,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 600, .top = 1800, .width = 4692, .height = 612,
     .caption = "Once replaced a name cannot be resurrected, even though admissible under the present version of the Code",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1200, .top = 600, .width = 3492, .height = 732,
     .caption = "Has the name been rejected and a replacement provided under earlier editions of the Code?",
     .font = kArial96Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 960, .top = 480, .width = 3852, .height = 972,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Yes needs both halves of the question. A name that was rejected but given no replacement is a No
// and goes on with "N"; one that was rejected and replaced is a Yes and fails with "Y".
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"N">},
    {ctl["cmdYes"], fails<"Y">},
};

}  // namespace

// Sizable, at a fixed place on the screen.
constexpr ui::WindowDef frmPreviousCode = question({
    .name = "frmPreviousCode",
    .clientWidth = 5676,
    .clientHeight = 3324,
    .sizableAt = ScreenPlace{.left = 9576, .top = 4932},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
