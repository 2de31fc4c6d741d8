/*
 * Asks what the epithet is made of and turns the selected option into an answer word. Activation
 * first decides from the state whether the code option is open to this name. Next then combines
 * the chosen style with the publication year: it either passes the word on, or fails the name and
 * names frmUnestablished as the verdict window.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4920, .top = 0, .width = 735, .height = 375,
     .caption = "&Back", .font = kSystem96Bold, .focus = 5},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2160, .top = 4200, .width = 1335, .height = 375,
     .caption = "&Next", .font = kSystem96Bold, .focus = 4},
    {.name = "optWord", .kind = ControlKind::Option, .left = 1080, .top = 2640, .width = 3492, .height = 492,
     .caption = "Composed of words, with or without additional characters?", .font = kArial102,
     .backColor = kWhite, .focus = 0, .value = ui::kSelected},
    {.name = "optCode", .kind = ControlKind::Option, .left = 1080, .top = 2040, .width = 3612, .height = 375,
     .caption = "A code of mixed letters and numbers?", .font = kArial102, .backColor = kWhite, .focus = 3},
    {.name = "optNum", .kind = ControlKind::Option, .left = 1080, .top = 1320, .width = 3492, .height = 492,
     .caption = "Solely a Roman or Arabic number, with or without punctuation?", .font = kArial102,
     .backColor = kWhite, .focus = 2},
    {.name = "optLet", .kind = ControlKind::Option, .left = 1080, .top = 720, .width = 3012, .height = 375,
     .caption = "A single letter, with or without a punctuation mark?", .font = kArial102,
     .backColor = kWhite, .focus = 1},
    {.name = "Label2", .kind = ControlKind::Label, .left = 1560, .top = 3720, .width = 3132, .height = 492,
     .caption = "Invented words are permissible", .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1320, .top = 240, .width = 1455, .height = 255,
     .caption = "Is the epithet:", .font = kArial102Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 840, .top = 480, .width = 4212, .height = 3012,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Codes are for cultivars only. The selection is left alone, so a code chosen on an earlier
// showing stays chosen, greyed, and is still the answer.
void Form_Activate(Program& p, ui::Window& self)
{
    questionActivate(p, self);
    // Passes the condition itself, so the option is enabled again as well as greyed. A user who
    // goes back and changes the category finds it right at the next activation.
    self.setEnabled(ctl["optCode"], examinedAsCultivar(p.state));
}

// Relies on intPubYear having been set by frmPubDate. Take optNum as selected: with To2003 stored,
// the strict comparison is false and "num" is the answer; with To2009 stored, it is true and the
// name fails. "word" and "code" are passed on whatever the year.
void cmdNext_Click(Program& p, ui::Window& self)
{
    // optWord is never tested: none of the other three selected means words.
    std::string_view style = "word";
    // The words assigned here are tested again below and are also what the caller receives as the
    // answer, so a changed spelling must be changed in each of those places.
    if (self.selected(ctl["optLet"]))
        style = "let";
    else if (self.selected(ctl["optNum"]))
        style = "num";
    else if (self.selected(ctl["optCode"]))
        style = "code";
    // A single letter or a number alone is no longer established after 2003.
    if ((style == "num" || style == "let") && p.state.intPubYear > period::To2003)
        failWith(p, self, "fail", win::frmUnestablished);
    else
        answer(p, self, style);
}

// The four options have no entry, so choosing one has no effect until Next reads them.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

constexpr ui::WindowDef frmStyle = question({
    .name = "frmStyle",
    .clientWidth = 5664,
    .clientHeight = 4836,
    .sizableAt = ScreenPlace{.left = 8412, .top = 4464},
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
