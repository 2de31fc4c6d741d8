/*
 * Asks whether a name is over the length limit and fails it on Yes; the user counts the characters
 * and the program measures nothing.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3480, .top = 2040, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1080, .top = 2040, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "lblInfo2", .kind = ControlKind::Label, .left = 960, .top = 720, .width = 3948, .height = 612,
     .caption = " Does the name comprise more than 30 characters , excluding spaces?  ",
     .font = kArial102Bold, .backColor = kWhite},
    {.name = "shaLongName", .kind = ControlKind::Shape, .left = 600, .top = 600, .width = 4452, .height = 732,
     .backColor = kWhite, .borderColor = kBlack},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The limit itself is allowed: a name of 30 characters without its spaces is a No and goes on with
// "N", one of 31 is a Yes and fails with "Y".
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"N">},
    {ctl["cmdYes"], fails<"Y">},
};

}  // namespace

// The limit of 30 stands only in the caption of lblInfo2, so a change to it touches no handler.
constexpr ui::WindowDef frmLongName = question({
    .name = "frmLongName",
    .clientWidth = 5700,
    .clientHeight = 3192,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
