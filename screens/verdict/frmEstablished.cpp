/*
 * Defines the window for a name that is established but cannot be used: a constant table of
 * controls, the code that runs on activation, and the button handlers, all tied together in one
 * WindowDef. ctl turns a control name into its index in kControls while compiling, so a name used
 * in a handler has to match the table or the build fails. On activation the article box goes to
 * the shared verdict code, and each button then runs its entry in kClicks.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4515, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 3},
    {.name = "txtArticle", .kind = ControlKind::TextBox, .left = 1440, .top = 2520, .width = 1575, .height = 255,
     .caption = "Text1", .font = kArial9, .focus = 2},
    {.name = "cmdExit", .kind = ControlKind::Button, .left = 3240, .top = 3120, .width = 1215, .height = 495,
     .caption = "&Exit", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdNewName", .kind = ControlKind::Button, .left = 720, .top = 3120, .width = 1215, .height = 495,
     .caption = "&New name", .font = kSystem96Bold, .focus = 0},
    {.name = "lblArticle", .kind = ControlKind::Label, .left = 480, .top = 2520, .width = 975, .height = 255,
     .caption = "See Article:", .font = kArial9, .backStyle = 0},
    {.name = "shaEstablished", .kind = ControlKind::Shape, .left = 0, .top = 2880, .width = 5295, .height = 975,
     .backColor = 0xFFFF00, .fillColor = 0xFFFFFF},
    {.name = "lblInfo1", .kind = ControlKind::Label, .left = 240, .top = 960, .width = 4695, .height = 495,
     .caption = "but cannot be used as another name has precedence;         nor can it be reused without conservation.",
     .font = kArial96, .backStyle = 0},
    {.name = "lblTitle", .kind = ControlKind::Label, .left = 1320, .top = 480, .width = 2775, .height = 375,
     .caption = "THE NAME IS ESTABLISHED", .font = kArial96Bold, .backColor = kWhite, .foreColor = 0x808000},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void Form_Activate(Program& p, ui::Window& self)
{
    verdictActivateWithArticle(p, self, ctl["txtArticle"]);
}

// Rows refer to controls by the index ctl looks up, so kControls can be reordered without touching
// this table.
constexpr ui::ClickDef kClicks[] = {
    // Back here goes where Back on the priority question goes, not to that question again.
    {ctl["cmdBack"], questionBack},
    {ctl["cmdExit"], exitProgram},
    {ctl["cmdNewName"], verdictNewName},
};

}  // namespace

// The coloured band shaEstablished reaches past the client area, 5295 against 5220 wide and 2880 +
// 975 = 3855 against 3792 high, so enlarging the window means enlarging the band.
constexpr ui::WindowDef frmEstablished = verdict({
    .name = "frmEstablished",
    .foreColor = 0x808000,
    .clientWidth = 5220,
    .clientHeight = 3792,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
