/*
 * Shows a fixed page on translating epithets and on carrying them over from other scripts. Its
 * four paragraphs are label captions that ignore the program state, and the Cancel button is given
 * to closeReference.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 2040, .top = 3120, .width = 1215, .height = 495,
     .caption = "&Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "Label4", .kind = ControlKind::Label, .left = 240, .top = 2040, .width = 4452, .height = 492,
     .caption = "   Non-alphabetic scripts nay be transcribed. See Art. 34 for methods.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label3", .kind = ControlKind::Label, .left = 240, .top = 1440, .width = 4332, .height = 612,
     .caption = "   Alphabetic scripts may be transliterated character by character.  See Art. 33 for methods.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 240, .top = 840, .width = 4452, .height = 492,
     .caption = "   Group epithets, other than Latin, may be translated, but only one version for each language.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 240, .top = 240, .width = 4572, .height = 492,
     .caption = "   Cultivar and grex epithets may not be translated, unless intended as Trade Designations.",
     .font = kArial9, .backStyle = 0},
    {.name = "sheCancel", .kind = ControlKind::Shape, .left = 0, .top = 2760, .width = 5052, .height = 1092,
     .backColor = kReferenceBand},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Keyed by control name and resolved at compile time, so this row still finds the button if
// kControls is reordered.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// The band sheCancel covers 2760 to 3852 and the client area ends at 3864. Label4 ends at 2532, so
// a further paragraph of 492 units would not fit in the 228 left above the band without enlarging
// the window.
constexpr ui::WindowDef frmTranslitHelp = reference({
    .name = "frmTranslitHelp",
    .clientWidth = 5004,
    .clientHeight = 3864,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
