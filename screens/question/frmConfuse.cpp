/*
 * Asks for the faults that make an epithet confusing or exaggerated, where a tick means the fault
 * is present. Activation first fits the similarity box to the publication period, then Next
 * reduces the boxes to a single pass or fail for the shared helper. The boxes hold their state in
 * the window between showings, which is why activation has to set the period-dependent one each
 * time.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 735, .height = 255,
     .caption = "&Back", .font = kSystem96Bold, .focus = 4},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2400, .top = 3960, .width = 1335, .height = 375,
     .caption = "&Next", .font = kSystem96Bold, .focus = 3},
    {.name = "chkExag", .kind = ControlKind::Check, .left = 840, .top = 2280, .width = 3732, .height = 375,
     .caption = "Exaggerating the merits of the cultivar?", .font = kArial102, .backColor = kWhite,
     .focus = 2},
    {.name = "chkSyn", .kind = ControlKind::Check, .left = 840, .top = 1560, .width = 4215, .height = 495,
     .caption = "Cofusingly similar to another epithet in the same denomination class?",
     .font = kArial102, .backColor = kWhite, .focus = 1},
    {.name = "chkGen", .kind = ControlKind::Check, .left = 840, .top = 720, .width = 4215, .height = 732,
     .caption = "The name of a genus or common name of a species in the same denomination class, and liable to cause confusion?",
     .font = kArial102, .backColor = kWhite, .focus = 0},
    {.name = "Label3", .kind = ControlKind::Label, .left = 840, .top = 3240, .width = 4332, .height = 612,
     .caption = "'Confusion' is undefined, but there are many examples under Articles 21.22 and 22.13.  The ICRA adjudicates in doubtful cases.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 600, .top = 2880, .width = 1092, .height = 252,
     .caption = "Tick box if true", .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 840, .top = 480, .width = 1452, .height = 252,
     .caption = "Is the epithet:", .font = kArial9Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 600, .top = 360, .width = 4572, .height = 2532,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Up to 1995 similarity to another epithet is not asked: its tick is cleared, so that a tick
// left from an earlier name cannot fail this one, and the box is greyed.
void Form_Activate(Program& p, ui::Window& self)
{
    // The shared activation comes first so that the window counts as answered unless Back is
    // pressed; the rest adjusts the box alone.
    questionActivate(p, self);
    if (p.state.intPubYear > period::To1995) {
        // Enabling has to be explicit, because an earlier name from an older period may have left
        // the box greyed. Its tick is not changed on this branch.
        self.setEnabled(ctl["chkSyn"], true);
    } else {
        // Clearing matters as well as greying: cmdNext_Click reads the tick whether or not the box
        // is enabled, and the user could not remove it from a greyed box.
        self.setValue(ctl["chkSyn"], ui::kUnticked);
        self.setEnabled(ctl["chkSyn"], false);
    }
}

void cmdNext_Click(Program& p, ui::Window& self)
{
    // One fault is enough. With chkExag alone ticked the result is true and the name fails; with
    // no box ticked it is false and the answer is "pass".
    const bool anyTicked =
        self.ticked(ctl["chkGen"]) || self.ticked(ctl["chkSyn"]) || self.ticked(ctl["chkExag"]);
    passOrFail(p, self, anyTicked);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

// Form_Activate must be named here, since the default would run questionActivate alone and leave
// chkSyn out of step with the period.
constexpr ui::WindowDef frmConfuse = question({
    .name = "frmConfuse",
    .clientWidth = 5688,
    .clientHeight = 4644,
    .sizableAt = ScreenPlace{.left = 9000, .top = 4104},
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
