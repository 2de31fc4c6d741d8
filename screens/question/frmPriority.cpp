/*
 * Asks whether a name is the earliest acceptable one and turns either answer straight into a
 * verdict window. On activation the notes are chosen from the state: one text for a retained
 * botanical epithet, another pair for the rest. The choice affects only what the user reads, as
 * the click handlers do not look at it.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4830, .top = 0, .width = 855, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3480, .top = 2400, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 840, .top = 2400, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "lblLatin", .kind = ControlKind::Label, .left = 840, .top = 1320, .width = 3972, .height = 612,
     .caption = "Priority is taken from the fearliest botanical epithet regardless of rank.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblInfo1", .kind = ControlKind::Label, .left = 840, .top = 1800, .width = 3852, .height = 372,
     .caption = "It may also be displaced by a Statutory name", .font = kArial9, .backStyle = 0},
    {.name = "lblInfo2", .kind = ControlKind::Label, .left = 840, .top = 1320, .width = 4092, .height = 612,
     .caption = "There is no absolute priority; it may be overruled by conservation if this better preserves existing usage.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblQuery1", .kind = ControlKind::Label, .left = 600, .top = 600, .width = 4572, .height = 372,
     .caption = "Is it the earliest acceptable name for the taxon?",
     .font = kArial102Bold, .backColor = kWhite, .backStyle = 1},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 360, .top = 360, .width = 4932, .height = 732},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// lblLatin and lblInfo2 share one place: the note on a retained botanical epithet, or the two
// general notes.
void Form_Activate(Program& p, ui::Window& self)
{
    // Comes before the visibility settings, so these decide what is finally shown.
    questionActivate(p, self);
    // Only the exact value kTrue counts as retained; anything else gives the general notes.
    const bool retained = p.state.blnRetainsBotName == kTrue;
    // lblLatin reaches down to 1320 + 612 = 1932 and so also overlaps lblInfo1, which starts at
    // 1800. That is why both general notes must be hidden when it is shown. All three are set at
    // each activation, so a changed state is followed in either direction.
    self.setVisible(ctl["lblLatin"], retained);
    self.setVisible(ctl["lblInfo1"], !retained);
    self.setVisible(ctl["lblInfo2"], !retained);
}

// Both answers end the check; the flow reads only what the verdict leaves in intNav.
void cmdYes_Click(Program& p, ui::Window& self) { showVerdict(p, self, win::frmAccepted); }

// A name that is not the earliest is still given the established verdict, not a failing one.
void cmdNo_Click(Program& p, ui::Window& self) { showVerdict(p, self, win::frmEstablished); }

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], cmdNo_Click},
    {ctl["cmdYes"], cmdYes_Click},
};

}  // namespace

constexpr ui::WindowDef frmPriority = question({
    .name = "frmPriority",
    .clientWidth = 5628,
    .clientHeight = 3552,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
