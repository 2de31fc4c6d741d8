/*
 * Tells the user that the name is unestablished and shows the article concerned. frmStyle is one
 * window that leads here, by naming it when a letter or number epithet is too late. Activation
 * fills in the parts that vary with the state, and the buttons hand over to the shared verdict and
 * exit handlers.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4305, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 3},
    {.name = "cmdExit", .kind = ControlKind::Button, .left = 3045, .top = 3060, .width = 1215, .height = 435,
     .caption = "E&xit", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdMore", .kind = ControlKind::Button, .left = 945, .top = 3060, .width = 1215, .height = 435,
     .caption = "&New name", .font = kSystem96Bold, .focus = 2},
    {.name = "txtArticle", .kind = ControlKind::TextBox, .left = 1800, .top = 2040, .width = 1695, .height = 255,
     .caption = "Text1", .font = kArial9, .focus = 1},
    {.name = "lblTradeDes", .kind = ControlKind::Label, .left = 720, .top = 1320, .width = 3492, .height = 732,
     .caption = "But may be associated with the accepted name if distiinguished typogrphically. Like Goldfingers in          Choysia ternata GOLDFINGERS ('Limo')",
     .backColor = kWhite},
    {.name = "shaUnest", .kind = ControlKind::Shape, .left = 0, .top = 2640, .width = 5055, .height = 1095,
     .backColor = 0xFF0000, .borderColor = 0xFF0000, .fillColor = 0xFF0000},
    {.name = "lblArticle", .kind = ControlKind::Label, .left = 720, .top = 2040, .width = 975, .height = 255,
     .caption = "See Article", .font = kArial9, .backStyle = 0},
    {.name = "LBLiNFO1", .kind = ControlKind::Label, .left = 1080, .top = 960, .width = 2775, .height = 255,
     .caption = "It has no status under the code", .font = kArial96, .backStyle = 0},
    {.name = "lblTitle", .kind = ControlKind::Label, .left = 960, .top = 240, .width = 3015, .height = 495,
     .caption = "THE NAME IS UNESTABLISHED", .font = kArial96Bold, .backColor = kWhite, .foreColor = 0xC00000},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

void Form_Activate(Program& p, ui::Window& self)
{
    // The shared helper is told which box is this window's article box. A screen reader names that
    // box by lblArticle, on the same line to its left, so an article of 13.1 is read as "See
    // Article 13.1".
    verdictActivateWithArticle(p, self, ctl["txtArticle"]);
    // The note on using the name beside an accepted one concerns trade designations alone. It
    // depends on the category, not on which question failed, and is hidden again when another name
    // of a different category ends here.
    self.setVisible(ctl["lblTradeDes"], p.state.intCategory == category::TradeDesignation);
}

// All three buttons use shared handlers, so this window has no click code of its own to keep in
// step.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], verdictBackAgain},
    {ctl["cmdExit"], exitProgram},
    {ctl["cmdMore"], verdictNewName},
};

}  // namespace

// Without the activate entry, the trade designation note would keep its state from the table and
// show for other categories too.
constexpr ui::WindowDef frmUnestablished = verdict({
    .name = "frmUnestablished",
    .foreColor = kBlack,
    .clientWidth = 4980,
    .clientHeight = 3732,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
