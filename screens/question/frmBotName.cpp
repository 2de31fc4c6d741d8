/*
 * Asks whether a name rests on a correct botanical epithet that is now treated as a cultivar. Yes
 * goes through the shared answer helper, while No is decided here from the publication period in
 * the program state and ends either in a plain hide or in the unestablished verdict. The control
 * table feeds both the handle lookup and the definition, so a click is bound by the same name that
 * places the button.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5040, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3480, .top = 2280, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1320, .top = 2280, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 960, .top = 840, .width = 4212, .height = 612,
     .caption = "Is it based on a correct  botanical epithet now reclassified as a cultivar?", .font = kArial102Bold, .backColor = kWhite},
    {.name = "shaBotName", .kind = ControlKind::Shape, .left = 600, .top = 600, .width = 4692, .height = 972},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void cmdNo_Click(Program& p, ui::Window& self)
{
    // Up to 1958 an epithet so based was still allowed; from 1959 on it makes the name
    // unestablished.
    self.setTag("N");
    // The comparison is inclusive: a name in the To1958 period itself keeps the tag "N" and leaves
    // without a verdict.
    if (p.state.intPubYear <= period::To1958) {
        p.host.hide(self);
        return;
    }
    // "U" takes the place of the "N" set above, so the stored tag tells a No that fails the name
    // from a No that is tolerated.
    failWith(p, self, "U", win::frmUnestablished);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], cmdNo_Click},
    {ctl["cmdYes"], answers<"Y">},
};

}  // namespace

constexpr ui::WindowDef frmBotName = question({
    .name = "frmBotName",
    .clientWidth = 5724,
    .clientHeight = 3192,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
