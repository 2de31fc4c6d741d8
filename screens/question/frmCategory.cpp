/*
 * Asks for the category of the name and writes the choice to the program state, where other
 * question windows read it to adapt their notes and boxes. The option buttons sit in one frame and
 * are read when Next is pressed, not as they are clicked. Definitions opens a reference window on
 * top without touching the choice, and Back follows the rule shared by the question windows.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4935, .top = 0, .width = 750, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .backColor = 0x00FF00, .focus = 3},
    {.name = "cmdHelp", .kind = ControlKind::Button, .left = 3600, .top = 5400, .width = 1215, .height = 495,
     .caption = "&Definitions", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 1200, .top = 5400, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 1},
    {.name = "fraCategory", .kind = ControlKind::Frame, .left = 1440, .top = 360, .width = 3255, .height = 3015,
     .caption = "What category is the name?", .font = kArial102Bold, .backColor = kWhite},
    {.name = "optCat6", .kind = ControlKind::Option, .container = "fraCategory", .left = 600, .top = 2520, .width = 2052, .height = 255,
     .caption = "Graft chimaera", .font = kArial102, .backColor = kWhite, .focus = 8},
    {.name = "optCat5", .kind = ControlKind::Option, .container = "fraCategory", .left = 600, .top = 2040, .width = 1335, .height = 255,
     .caption = "Trademark", .font = kArial102, .backColor = kWhite, .focus = 7},
    {.name = "optCat4", .kind = ControlKind::Option, .container = "fraCategory", .left = 600, .top = 1560, .width = 1935, .height = 375,
     .caption = "Trade designation", .font = kArial102, .backColor = kWhite, .focus = 6},
    {.name = "optCat3", .kind = ControlKind::Option, .container = "fraCategory", .left = 600, .top = 1200, .width = 1575, .height = 255,
     .caption = "Grex", .font = kArial102, .backColor = kWhite, .focus = 5},
    {.name = "optCat2", .kind = ControlKind::Option, .container = "fraCategory", .left = 600, .top = 720, .width = 1575, .height = 375,
     .caption = "Group", .font = kArial102, .backColor = kWhite, .focus = 4},
    {.name = "optCat1", .kind = ControlKind::Option, .container = "fraCategory", .left = 600, .top = 360, .width = 1575, .height = 375,
     .caption = "Cultivar", .font = kArial102, .backColor = kWhite, .focus = 0, .value = ui::kSelected},
    {.name = "lblGrex1", .kind = ControlKind::Label, .left = 1200, .top = 3840, .width = 3972, .height = 612,
     .caption = "If published before 2004 its use in other families should be corrected to Group. If misused after that date it is rejected.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblWild", .kind = ControlKind::Label, .left = 1200, .top = 4560, .width = 3972, .height = 732,
     .caption = "    Wild plants brought into cultivation retain their boanical name, unless sufficiently distinct to justify  Cultivar or Group status.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblGrex", .kind = ControlKind::Label, .left = 1200, .top = 3600, .width = 3972, .height = 492,
     .caption = "NOTE: Grex is reserved for Orchids. ", .font = kArial9, .backColor = kQuestionBack, .backStyle = 1},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Neither the category nor the tag changes here and this window is not hidden, so the question is
// still open when the reference window's Cancel makes it active again.
void cmdHelp_Click(Program& p, ui::Window&) { p.host.show(win::frmCatHelp); }

// No tag is set on this path. The activation rule already counts the window as answered unless
// Back is pressed, and the result itself travels in intCategory.
void cmdNext_Click(Program& p, ui::Window& self)
{
    // optCat6 is never tested: none of the first five selected means a graft chimaera.
    std::int16_t code = category::GraftChimaera;
    // The first selected option decides and the later tests are skipped. With optCat3 selected,
    // the tests of optCat1 and optCat2 fail, the third sets Grex, and optCat4 and optCat5 are not
    // looked at. The control table starts optCat1 as selected, so Next on an untouched window
    // gives Cultivar.
    if (self.selected(ctl["optCat1"]))
        code = category::Cultivar;
    else if (self.selected(ctl["optCat2"]))
        code = category::Group;
    else if (self.selected(ctl["optCat3"]))
        code = category::Grex;
    else if (self.selected(ctl["optCat4"]))
        code = category::TradeDesignation;
    else if (self.selected(ctl["optCat5"]))
        code = category::Trademark;
    p.state.intCategory = code;
    // The category is stored before the window goes away, so whatever runs on the hide already
    // reads the new value.
    p.host.hide(self);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdHelp"], cmdHelp_Click},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

// No activate is named, so the default in QuestionDef, questionActivate, applies. No sizableAt is
// given either, so question() chooses the fixed frame centred on the screen.
constexpr ui::WindowDef frmCategory = question({
    .name = "frmCategory",
    .clientWidth = 5700,
    .clientHeight = 6252,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
