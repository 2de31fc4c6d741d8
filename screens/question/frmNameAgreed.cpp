/*
 * Asks whether the conditions for accepting a name were met, where a tick means the condition
 * holds. Activation relaxes the originator's condition for a Group, and Next walks a table of
 * boxes in order until one is unticked. The article belonging to that box goes into the program
 * state before the verdict is shown. A name with all boxes ticked goes on through the shared
 * answer helper.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4935, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 3},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2310, .top = 4680, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 2},
    {.name = "chkExist", .kind = ControlKind::Check, .left = 945, .top = 2520, .width = 4092, .height = 375,
     .caption = "Applied to a cultivar already in existence?",
     .font = kArial102, .backColor = kWhite, .focus = 1, .value = ui::kTicked},
    {.name = "chkOrig", .kind = ControlKind::Check, .left = 960, .top = 1320, .width = 3615, .height = 495,
     .caption = "Unopposed by the originator?", .font = kArial102, .backColor = kWhite, .focus = 0, .value = ui::kTicked},
    {.name = "fraAgreed", .kind = ControlKind::Frame, .left = 600, .top = 600, .width = 4440, .height = 2352,
     .caption = "Was the name:", .font = kArial102Bold, .backColor = kWhite},
    {.name = "chkPrior", .kind = ControlKind::Check, .container = "fraAgreed", .left = 360, .top = 1320, .width = 3732, .height = 372,
     .caption = "Unchallenged by prior rights in a trademark or name of an organization?",
     .font = kArial102, .backColor = kWhite, .focus = 5, .value = ui::kTicked},
    {.name = "chkAuth", .kind = ControlKind::Check, .container = "fraAgreed", .left = 360, .top = 210, .width = 3480, .height = 540,
     .caption = "Agreed by the author?", .font = kArial102, .backColor = kWhite, .focus = 4, .value = ui::kTicked},
    {.name = "lblGroup", .kind = ControlKind::Label, .left = 960, .top = 4200, .width = 3852, .height = 372,
     .caption = "But groups may have translated names", .font = kArial9, .backStyle = 0},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 3840, .top = 435, .width = 1455, .height = 255,
     .caption = "Tick box if true", .font = kArial84, .backStyle = 0},
    {.name = "lblNote2", .kind = ControlKind::Label, .left = 960, .top = 3600, .width = 3855, .height = 735,
     .caption = "If an author simultaneously proposes alternative names for the same taxon, then neither is accepted unless the meaning is clear.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblNote1", .kind = ControlKind::Label, .left = 1440, .top = 3000, .width = 2655, .height = 450,
     .caption = "Note: This rules out provisional,       anticipatory or pirated names", .font = kArial9, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Keeping the box and its article in one row lets cmdNext_Click handle a condition without naming
// it. A new condition needs a row here, and its place decides which article wins when several
// fail.
struct Condition {
    ui::Ctl box;
    std::string_view article;
};

// The conditions top to bottom as they stand on the window, each with the article that its
// failure shows; the first unticked one decides.
// clang-format off
constexpr Condition kConditions[] = {
    {ctl["chkAuth"], "27.6"},
    {ctl["chkOrig"], "31.4"},
    {ctl["chkPrior"], "31.3"},
    {ctl["chkExist"], "27,7"},
};
// clang-format on

// The boxes keep the user's ticks; only the originator's consent is taken for granted for a
// Group.
void Form_Activate(Program& p, ui::Window& self)
{
    // The shared activation runs before the category rules, so Back is treated here as on the
    // other question windows.
    questionActivate(p, self);
    const bool group = p.state.intCategory == category::Group;
    if (group)
        self.setValue(ctl["chkOrig"], ui::kTicked);
    // Forcing the tick above has to go with the greying: a box left unticked by an earlier name
    // could not be ticked by the user, and the Group would fail with "31.4". For other categories
    // the box is enabled again and keeps its present tick.
    self.setEnabled(ctl["chkOrig"], !group);
    self.setVisible(ctl["lblGroup"], group);
}

void cmdNext_Click(Program& p, ui::Window& self)
{
    bool failed = false;
    // With chkOrig and chkExist both unticked, chkAuth passes, chkOrig stores "31.4" and the loop
    // stops, so chkExist has no effect on the article. The break is what keeps a later failure
    // from overwriting the first one.
    for (const Condition& c : kConditions)
        if (!self.ticked(c.box)) {
            p.state.strArticle = c.article;
            failed = true;
            break;
        }
    // strArticle is written on failure alone, so after a "pass" it still holds whatever was there
    // before and says nothing about this name.
    if (!failed) {
        answer(p, self, "pass");
        return;
    }
    // The article is already in the program state at this point, so it is available as soon as the
    // verdict opens.
    showVerdict(p, self, win::frmUnestablished);
    self.setTag("fail");
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

// The control table starts the boxes ticked, so on a first showing the user marks what was not
// fulfilled, and pressing Next at once gives "pass".
constexpr ui::WindowDef frmNameAgreed = question({
    .name = "frmNameAgreed",
    .clientWidth = 5688,
    .clientHeight = 5520,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
