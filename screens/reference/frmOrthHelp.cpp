/*
 * Shows a fixed page of spelling rules for epithets, covering capitals, accents, ligatures,
 * abbreviations, hyphens and possessives. The rules are plain label captions, with no dependence
 * on the answers given so far, and closeReference handles the Cancel button. The window is defined
 * as sizable and without a font of its own.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 2880, .top = 3960, .width = 1572, .height = 492,
     .caption = "Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 0, .top = 3600, .width = 7452, .height = 1092,
     .backColor = kReferenceBand},
    {.name = "Label5", .kind = ControlKind::Label, .left = 240, .top = 2640, .width = 6732, .height = 852,
     .caption = "   Hyphenated names, other than Latin,  must not be split or united unless correcting errors. The second part starts with lower case.                                                                    Use the 's form for possessive nouns; wrong use is correctable.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label4", .kind = ControlKind::Label, .left = 240, .top = 1800, .width = 6852, .height = 852,
     .caption = "   Ligatures (like oe) to be separated;   #, ampersand and German ss to be transcribed.      No abbreviations except customary forms of address (such as Mr.; also Gp. and gx.).      Initials used with personal names should not subsequently be spelt out                              No x before epithets thought to be hybrids.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label3", .kind = ControlKind::Label, .left = 240, .top = 1320, .width = 6972, .height = 492,
     .caption = "   Accents and diacritical marks should be retained, or added if linguistic custom is better served, but diaeresis may be omitted.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 240, .top = 840, .width = 7212, .height = 492,
     .caption = "   Each word of the epithet begins with a capital letter, except prepositions etc where linguistic custom prevails.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 240, .top = 360, .width = 7092, .height = 492,
     .caption = "   Latin names follow the Botanical Code, otherwise author's spelling must be adopted, though unintentional errors or errors of conversion from non-roman script can be corrected",
     .font = kArial9, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// One row is enough because the page has no other action; Shape1, the band around the button, and
// the labels have no click handler here.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// An explicit std::nullopt leaves the font passed to reference empty. No text here needs it,
// because the button and all five labels name a font themselves; a captioned control added later
// should do the same. Nothing here reacts to a change of size, and the coordinates in kControls
// are laid out for 7440 by 4656.
constexpr ui::WindowDef frmOrthHelp = reference({
    .name = "frmOrthHelp",
    .clientWidth = 7440,
    .clientHeight = 4656,
    .sizable = true,
    .font = std::nullopt,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
