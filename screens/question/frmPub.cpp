/*
 * Asks whether the name was effectively published, where a tick means the condition holds.
 * Activation puts the boxes back to ticked, locks the date condition for early periods, and picks
 * the notes that fit the category and period. Next then turns the boxes into a pass or fail for
 * the shared helper. The notes guide the user and play no part in that result.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4830, .top = 0, .width = 855, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 4},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2040, .top = 5760, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 3},
    {.name = "chkPub3", .kind = ControlKind::Check, .left = 480, .top = 2130, .width = 4695, .height = 495,
     .caption = " Distributed to the public (by sale, exchange or gift);  or at least to accessible technical libraries?",
     .font = kArial102, .backColor = kWhite, .focus = 2, .value = ui::kTicked},
    {.name = "chkPub2", .kind = ControlKind::Check, .left = 480, .top = 1650, .width = 3255, .height = 375,
     .caption = "Dated at least to year?", .font = kArial102, .backColor = kWhite, .focus = 1, .value = ui::kTicked},
    {.name = "chkPub1", .kind = ControlKind::Check, .left = 480, .top = 1050, .width = 3255, .height = 495,
     .caption = "Published in printed or similarly duplicated matter?",
     .font = kArial102, .backColor = kWhite, .focus = 0, .value = ui::kTicked},
    {.name = "fraPub", .kind = ControlKind::Frame, .left = 240, .top = 600, .width = 5175, .height = 2415,
     .caption = "Has the name been:", .font = kArial102Bold, .backColor = kWhite},
    {.name = "lblNote3", .kind = ControlKind::Label, .container = "fraPub", .left = 3840, .top = 720, .width = 1215, .height = 375,
     .caption = "(But see notes)", .font = kArial9, .backColor = kWhite, .backStyle = 1},
    {.name = "lblChimSeed", .kind = ControlKind::Label, .left = 3120, .top = 4800, .width = 2292, .height = 732,
     .caption = "Nor are seed exchange lists.", .font = kArial9, .backStyle = 0},
    {.name = "lblAuto", .kind = ControlKind::Label, .left = 600, .top = 4560, .width = 4812, .height = 612,
     .caption = "   Indelible autograph (reproduced handwriting) is acceptable.", .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 600, .top = 3600, .width = 4572, .height = 852,
     .caption = "   Nor are electronic media, but publication can be formally effected by printing and depositing two copies in a designated library (listed in App. IV of the Code), the date being that of receiipt by the library.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblChimAuto", .kind = ControlKind::Label, .left = 600, .top = 4560, .width = 4572, .height = 492,
     .caption = "   Indelible autograph, trade catalogues and non-scientific newspapers are not acceptable",
     .font = kArial9, .backStyle = 0},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 4320, .top = 330, .width = 1335, .height = 255,
     .caption = "Tick box if true", .font = kArial84, .backStyle = 0},
    {.name = "lblJap", .kind = ControlKind::Label, .left = 600, .top = 5040, .width = 4572, .height = 492,
     .caption = "   Hand copied books in Chinese, Japanese or Korean are acceptable before 1900.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblNote1", .kind = ControlKind::Label, .left = 600, .top = 3120, .width = 4452, .height = 492,
     .caption = "   Public meetiings, garden labels, microfilm, and confidential trade lists are not acceptable.",
     .font = kArial9, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Every showing starts with all three conditions met; the notes follow the category and the
// period.
void Form_Activate(Program& p, ui::Window& self)
{
    questionActivate(p, self);
    // Activation also happens when the user returns to this window, so boxes unticked before are
    // ticked again. The reset protects the date box in particular: if a later-period name left it
    // unticked and the next name greys it, the user could not restore it and the name would fail.
    self.setValue(ctl["chkPub1"], ui::kTicked);
    self.setValue(ctl["chkPub2"], ui::kTicked);
    self.setValue(ctl["chkPub3"], ui::kTicked);
    const std::int16_t year = p.state.intPubYear;
    // Before 1959 a publication need not be dated, so that condition cannot be unticked.
    self.setEnabled(ctl["chkPub2"], year > period::To1958);
    // This note depends on the period alone, so it is set outside the category branches and can
    // appear for any category.
    self.setVisible(ctl["lblJap"], year <= period::Before1953);
    // The test is for GraftChimaera itself. A chimaera whose category has become
    // ChimaeraAsCultivar takes the other branch and gets the ordinary notes.
    if (p.state.intCategory == category::GraftChimaera) {
        const bool chimaeraRules = year > period::Before1953;
        // lblAuto and lblChimAuto are laid out at the same place, 600, 4560, so they must be
        // switched as opposites or their texts would overlap.
        self.setVisible(ctl["lblAuto"], !chimaeraRules);
        self.setVisible(ctl["lblChimAuto"], chimaeraRules);
        // This limit is later than the one for lblChimAuto. A graft chimaera in the To1972 period
        // itself shows the chimaera note without the line on seed exchange lists; a later period
        // shows both.
        self.setVisible(ctl["lblChimSeed"], year > period::To1972);
    } else {
        // The labels keep their visibility between showings, so this branch sets each of them
        // again. Without it the notes of a previous graft chimaera would stay on view for a
        // Cultivar.
        self.setVisible(ctl["lblAuto"], true);
        self.setVisible(ctl["lblChimAuto"], false);
        self.setVisible(ctl["lblChimSeed"], false);
    }
}

void cmdNext_Click(Program& p, ui::Window& self)
{
    // Each condition is required. With chkPub1 and chkPub3 ticked but chkPub2 cleared, allTicked
    // is false.
    const bool allTicked =
        self.ticked(ctl["chkPub1"]) && self.ticked(ctl["chkPub2"]) && self.ticked(ctl["chkPub3"]);
    // passOrFail expects true for a failure, hence the negation: the ticks here state what is in
    // order, so a missing one gives "fail" and the unestablished verdict.
    passOrFail(p, self, !allTicked);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

// Form_Activate is needed for more than the notes: it is also what restores the ticks, since the
// values in the control table describe just the starting state.
constexpr ui::WindowDef frmPub = question({
    .name = "frmPub",
    .clientWidth = 5664,
    .clientHeight = 6564,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
