/*
 * Introduces the program with a title, an outline of what it does and the choice to go on or
 * leave. Next hides the window without touching p.state, and Exit goes to the shared exitProgram
 * handler. There is no activation handler, as the text is fixed.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdExit", .kind = ControlKind::Button, .left = 4680, .top = 4080, .width = 1215, .height = 495,
     .caption = "E&xit", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 1200, .top = 4080, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 0},
    {.name = "lbl4", .kind = ControlKind::Label, .left = 2280, .top = 3240, .width = 2535, .height = 495,
     .caption = "Hortalis", .font = kArial96, .foreColor = 0x404040, .backStyle = 0},
    {.name = "lbl3", .kind = ControlKind::Label, .left = 240, .top = 2640, .width = 4095, .height = 255,
     .caption = "          For botanical names see program Taxalyst.", .font = kArial96, .backStyle = 0},
    {.name = "lbl2", .kind = ControlKind::Label, .left = 240, .top = 1680, .width = 6615, .height = 975,
     .caption = "          The program assumes that you wish to check the validity of a plant name. It runs through the principal requirements of the International Code, asking questions about the name as it goes. It is intended only as a guide, to be amplified by consulting the code itself.",
     .font = kArial96, .backStyle = 0},
    {.name = "lbl1", .kind = ControlKind::Label, .left = 240, .top = 240, .width = 6375, .height = 855,
     .caption = "International Code of Nomenclature       for Cultivated Plants 2009",
     .font = ui::FontDef{"Bookman Old Style", 18, 300}, .foreColor = 0x804000, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Hiding is all that happens: no answer is recorded and no following window is named here.
void cmdNext_Click(Program& p, ui::Window& self) { p.host.hide(self); }

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdExit"], exitProgram},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

// Written out as a plain WindowDef, without question, reference or verdict, so colour, border,
// buttons, position and font are all stated here. Designated initialisers must follow the order in
// which WindowDef declares its members, so a new field has to go in its proper place and not
// simply at the end.
constexpr ui::WindowDef frmCultSplash = {
    .name = "frmCultSplash",
    .caption = "Namewise Version 5",
    .backColor = kQuestionBack,
    .borderStyle = 1,
    .maxButton = false,
    .minButton = false,
    .clientWidth = 7128,
    .clientHeight = 4692,
    .startUpPosition = ui::StartUp::CenterScreen,
    .font = kSystem96Bold,
    .controls = kControls,
    .clicks = kClicks,
};

}  // namespace nw::def
