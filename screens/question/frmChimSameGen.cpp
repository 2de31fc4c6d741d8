/*
 * Asks whether the parents of a chimaera belong to one genus. The answer travels as a tag, and a
 * Yes also changes the category in the program state, which steers how later question windows
 * behave. Help opens a reference window over the question and leaves both tag and category alone.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3960, .top = 2040, .width = 1092, .height = 492,
     .caption = "No", .font = kSystem96Bold, .focus = 3},
    {.name = "cmdHelp", .kind = ControlKind::Button, .left = 2280, .top = 2040, .width = 1212, .height = 492,
     .caption = "Help", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4560, .top = 0, .width = 972, .height = 372,
     .caption = "Back", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 480, .top = 2040, .width = 1212, .height = 492,
     .caption = "Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "lblQuery", .kind = ControlKind::Label, .left = 1080, .top = 840, .width = 3612, .height = 492,
     .caption = "Are the parents in th same genus?", .font = kArial102Bold, .backColor = kWhite},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 600, .top = 720, .width = 4092, .height = 732,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void cmdHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmChimHelp); }

void cmdYes_Click(Program& p, ui::Window& self)
{
    // Parents in one genus: the epithet is examined like a cultivar epithet.
    p.state.intCategory = category::ChimaeraAsCultivar;
    // The category is already changed when the answer is handed on, so code that acts on "yes"
    // does not meet the old one.
    answer(p, self, "yes");
}

// No needs no handler of its own: answers<"no"> passes on the tag, and intCategory keeps the value
// it had.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdHelp"], cmdHelp_Click},
    {ctl["cmdNo"], answers<"no">},
    {ctl["cmdYes"], cmdYes_Click},
};

}  // namespace

// Giving sizableAt makes question() take its manual branch: the window opens at 8184, 4584 and
// fixFrame is not applied, so the user can resize it.
constexpr ui::WindowDef frmChimSameGen = question({
    .name = "frmChimSameGen",
    .clientWidth = 5532,
    .clientHeight = 3144,
    .sizableAt = ScreenPlace{.left = 8184, .top = 4584},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
