/*
 * Lets the user choose between examining the epithet of a graft chimaera and checking an
 * intergeneric name. The choice travels as a tag, and the category in the program state is moved
 * along with it where the epithet is chosen. Back undoes that move, so the two handlers have to
 * stay in step.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4830, .top = 0, .width = 855, .height = 330,
     .caption = "Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdEpithet", .kind = ControlKind::Button, .left = 840, .top = 2160, .width = 1215, .height = 495,
     .caption = "&Epithet", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdGenus", .kind = ControlKind::Button, .left = 3480, .top = 2160, .width = 1215, .height = 495,
     .caption = "&Genus", .font = kSystem96Bold, .focus = 1},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 720, .top = 840, .width = 4416, .height = 492,
     .caption = "Do you want to proceed with the epithet or check an intergeneric chimaera name,?", .font = kArial102Bold, .backColor = kWhite},
    {.name = "shaIntergen", .kind = ControlKind::Shape, .left = 360, .top = 720, .width = 5028, .height = 828},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void cmdBack_Click(Program& p, ui::Window& self)
{
    // Going back always leaves the graft-chimaera category, whatever an earlier answer set.
    p.state.intCategory = category::GraftChimaera;
    // The reset comes first so that code acting on Back reads GraftChimaera. Had Epithet been
    // chosen on an earlier pass, ChimaeraAsCultivar would otherwise still be in force at the
    // earlier question.
    questionBack(p, self);
}

void cmdEpithet_Click(Program& p, ui::Window& self)
{
    // The epithet is examined like a cultivar epithet.
    p.state.intCategory = category::ChimaeraAsCultivar;
    answer(p, self, "E");
}

// Back is bound to the local handler instead of questionBack because of the category reset. Genus
// passes on "G" and leaves intCategory unchanged.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], cmdBack_Click},
    {ctl["cmdEpithet"], cmdEpithet_Click},
    {ctl["cmdGenus"], answers<"G">},
};

}  // namespace

constexpr ui::WindowDef frmIntergen = question({
    .name = "frmIntergen",
    .clientWidth = 5652,
    .clientHeight = 3192,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
