/*
 * Sorts an epithet into Latin or modern-language treatment by a single question. Neither answer is
 * a failure: both buttons use the plain answering handler, and the token alone tells the two
 * routes apart. The user has to apply the note on the window before clicking, as the program does
 * not look at the epithet here.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5250, .top = 0, .width = 645, .height = 345,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3600, .top = 3480, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 960, .top = 3480, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "Label2", .kind = ControlKind::Label, .left = 960, .top = 2640, .width = 4452, .height = 492,
     .caption = "Adjectival epithets agree in gender with the genus;  but if a noun-adjective combination they agree with the noun.", .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 2400, .top = 960, .width = 1212, .height = 252,
     .caption = "But see note", .font = kArial9, .backStyle = 0},
    {.name = "lblNote2", .kind = ControlKind::Label, .left = 960, .top = 1560, .width = 4572, .height = 852,
     .caption = "NOTE: Latin words or phrases can be accepted as non-Latin if shown to be current in a modern language. Epithets coinciding with a generic name are also treated as vernacular", .font = kArial9, .backStyle = 0},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 1680, .top = 600, .width = 2892, .height = 252,
     .caption = "  Is the epithet wholly in Latin ?", .font = kArial96Bold, .backColor = kWhite},
    {.name = "shaLatin", .kind = ControlKind::Shape, .left = 1440, .top = 480, .width = 3132, .height = 852},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The tokens name the route, not the button. A Latin phrase shown to be current in a modern
// language counts as non-Latin under the note, so the user clicks No and the answer is "modern".
// Code that reads the answer must compare with these exact words, not with "Y" or "N".
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"modern">},
    {ctl["cmdYes"], answers<"latin">},
};

}  // namespace

// No activate handler is given, as the notes are the same whatever the state holds. The buttons
// end at 3480 + 495 = 3975, inside the client height of 4284.
constexpr ui::WindowDef frmLatin = question({
    .name = "frmLatin",
    .clientWidth = 5820,
    .clientHeight = 4284,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
