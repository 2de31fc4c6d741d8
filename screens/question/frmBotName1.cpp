/*
 * Asks whether the name keeps the botanical epithet and needs no handler of its own, since both
 * answers are fixed: Yes stores Y and lets the check go on, while No ends it with the
 * unestablished verdict.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 645, .height = 345,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3600, .top = 2040, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 840, .top = 2040, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 600, .top = 840, .width = 4692, .height = 372,
     .caption = "Does it retain the name of the botanical epithet?", .font = kArial102Bold, .backColor = kWhite},
    {.name = "shaBasedOnAcc", .kind = ControlKind::Shape, .left = 480, .top = 600, .width = 4812, .height = 732},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The template argument makes a separate function for each text, which a click entry can then
// name. For "N" the literal has two characters, and view() drops the closing zero, so the tag is N
// with length 1.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], fails<"N">},
    {ctl["cmdYes"], answers<"Y">},
};

}  // namespace

constexpr ui::WindowDef frmBotName1 = question({
    .name = "frmBotName1",
    .clientWidth = 5664,
    .clientHeight = 3192,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
