/*
 * Asks whether an authority has already settled the epithet's standing, and ends the check when
 * one has. Next first records whether the statutory option was chosen, then picks a verdict from
 * the options, or stores the tag next when there is nothing to stop the check. The verdict
 * branches carry the tag restart, while Help leaves options and state alone.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "fraCons", .kind = ControlKind::Frame, .left = 1200, .top = 360, .width = 3612, .height = 2772,
     .caption = "Has the epithet been:", .font = kArial102Bold},
    {.name = "optNone", .kind = ControlKind::Option, .container = "fraCons", .left = 480, .top = 2160, .width = 2652, .height = 372,
     .caption = "None of these?", .font = kArial102, .focus = 1, .value = ui::kSelected},
    {.name = "optRej", .kind = ControlKind::Option, .container = "fraCons", .left = 480, .top = 1680, .width = 1932, .height = 252,
     .caption = "Rejected?", .font = kArial102, .focus = 6},
    {.name = "optCons", .kind = ControlKind::Option, .container = "fraCons", .left = 480, .top = 1200, .width = 2772, .height = 252,
     .caption = "Conserved?", .font = kArial102, .focus = 5},
    {.name = "optStat", .kind = ControlKind::Option, .container = "fraCons", .left = 480, .top = 480, .width = 3012, .height = 612,
     .caption = "Denominated by a Statutory  Plant Registration Authority?", .font = kArial102, .focus = 4},
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4935, .top = 0, .width = 855, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 3},
    {.name = "cmdHelp", .kind = ControlKind::Button, .left = 3720, .top = 4080, .width = 1215, .height = 495,
     .caption = "&Help", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 960, .top = 4080, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 480, .top = 3480, .width = 5052, .height = 372,
     .caption = "Conserved and rejected names are listed in App. VI of the Code.", .font = kArial9, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void cmdHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmConsHelp); }

void cmdNext_Click(Program& p, ui::Window& self)
{
    // Written on each Next, whichever option is selected, so a true from an earlier name cannot
    // linger. It comes before failWith, so the value is settled when the verdict opens.
    p.state.blnStatutory = self.selected(ctl["optStat"]) ? kTrue : kFalse;
    // Statutory and conserved names share the accepted verdict, and blnStatutory is what tells
    // them apart: optCons gives kFalse, optStat gives kTrue. failWith serves here for acceptance
    // too, since it merely stores, hides and shows. optNone needs no test because it is what
    // remains, and it relies on the hide below, as setTag alone would leave the window open.
    if (self.selected(ctl["optCons"]) || self.selected(ctl["optStat"]))
        failWith(p, self, "restart", win::frmAccepted);
    else if (self.selected(ctl["optRej"]))
        failWith(p, self, "restart", win::frmUnestablished);
    else
        self.setTag("next");
    // After a verdict the window is hidden already and this changes nothing.
    p.host.hide(self);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdHelp"], cmdHelp_Click},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

constexpr ui::WindowDef frmConserve = question({
    .name = "frmConserve",
    .clientWidth = 5760,
    .clientHeight = 5016,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
