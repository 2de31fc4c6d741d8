/*
 * Asks whether publication came before the starting date, and words the question for the category
 * held in the state. Activation picks the year shown in lblInfo, and the buttons then report a
 * fixed answer word without storing anything in the state here.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// Used both as the label's first caption in kControls and as the text for categories other than
// grex, so the two cannot drift apart. The announcement tests compare this wording, joined with
// that of Label1, as the window's spoken title.
constexpr std::string_view kBefore1753 = "Does its publication precede the starting date of 1753";
constexpr std::string_view kBefore1858 = "Does its publication precede the starting date 0f 1858";

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4935, .top = 0, .width = 855, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3480, .top = 2160, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1080, .top = 2160, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "Label1", .kind = ControlKind::Label, .left = 360, .top = 1080, .width = 5172, .height = 612,
     .caption = "OR a later date set by an International Cultivar Registratio Authority for its class? ",
     .font = kArial102Bold, .backColor = kWhite, .backStyle = 1},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 360, .top = 720, .width = 5052, .height = 252,
     .caption = kBefore1753,
     .font = kArial102Bold, .backColor = kWhite, .backStyle = 1},
    {.name = "shaStartDate", .kind = ControlKind::Shape, .left = 240, .top = 600, .width = 5292, .height = 1212},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The grex starting date differs from that of every other category.
void Form_Activate(Program& p, ui::Window& self)
{
    questionActivate(p, self);
    // Sets the caption in both cases, not just for a grex. If the user goes back and changes the
    // category from grex to another, the 1858 text from the earlier showing is replaced.
    self.setCaption(ctl["lblInfo"],
                    p.state.intCategory == category::Grex ? kBefore1858 : kBefore1753);
}

// The question is put so that No is the good answer: a name not published before the starting date
// passes, and Yes fails.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"pass">},
    {ctl["cmdYes"], fails<"fail">},
};

}  // namespace

constexpr ui::WindowDef frmStartDate = question({
    .name = "frmStartDate",
    .clientWidth = 5712,
    .clientHeight = 3276,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
