/*
 * Asks two questions about forbidden content in an epithet and fails it if either applies. A tick
 * reports a defect here, the opposite of frmPub and frmNameAgreed, where a tick reports a
 * condition met. The help button opens a separate window and records no answer, so the question
 * stays open until Next or Back is used.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// The check boxes belong to the window, not to fraPros: they lie over the frame, in front of it,
// placed relative to the window.
// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4935, .top = 0, .width = 750, .height = 345,
     .caption = "&Back", .font = kSystem96Bold, .focus = 4},
    {.name = "cmdHelp", .kind = ControlKind::Button, .left = 4320, .top = 2520, .width = 1215, .height = 495,
     .caption = "&Proscribed words", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2400, .top = 2520, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 3},
    {.name = "chkPros2", .kind = ControlKind::Check, .left = 600, .top = 1320, .width = 4695, .height = 495,
     .caption = "Include proscribed symbols or punctuation?", .font = kArial102Bold, .backColor = kWhite,
     .focus = 2},
    {.name = "chkPros1", .kind = ControlKind::Check, .left = 600, .top = 840, .width = 4575, .height = 375,
     .caption = "Include proscribed words implying rank or status?", .font = kArial102Bold,
     .backColor = kWhite, .focus = 1},
    {.name = "fraPros", .kind = ControlKind::Frame, .left = 360, .top = 480, .width = 5055, .height = 1575,
     .caption = "Does the epithet:", .font = kArial102Bold, .backColor = kWhite},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 600, .top = 2040, .width = 1335, .height = 255,
     .caption = "Tick box if true", .font = kArial84, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The question window is not needed, so its parameter has no name; the ticks are left as they are.
void cmdHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmProsHelp); }

void cmdNext_Click(Program& p, ui::Window& self)
{
    // The last argument is true for a failure. With chkPros1 clear and chkPros2 ticked it is true
    // and the epithet fails; with both clear it is false and the epithet passes.
    passOrFail(p, self, self.ticked(ctl["chkPros1"]) || self.ticked(ctl["chkPros2"]));
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdHelp"], cmdHelp_Click},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

constexpr ui::WindowDef frmProscribed = question({
    .name = "frmProscribed",
    .clientWidth = 5664,
    .clientHeight = 3264,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
