/*
 * Shows a fixed page on the powers to conserve, reject or reuse names, and on the priority of
 * statutory names. The list of powers is spread over several labels: Label2 holds the introduction
 * and the first item, and Label3, Label4 and Label6 carry on below it. Cancel is wired to
 * closeReference, and the program state is not consulted.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 2520, .top = 3840, .width = 1215, .height = 495,
     .caption = "&Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "Label6", .kind = ControlKind::Label, .left = 600, .top = 2280, .width = 5292, .height = 492,
     .caption = "-  Rule on confusingly similar names..", .font = kArial9, .backStyle = 0},
    {.name = "Label5", .kind = ControlKind::Label, .left = 600, .top = 2760, .width = 5412, .height = 612,
     .caption = "Statutory names, being legal instruments, take priority over all others, despite use of incorrect rank or words.  They retain priority even if the protecting legislation lapses.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label4", .kind = ControlKind::Label, .left = 600, .top = 1800, .width = 5172, .height = 492,
     .caption = "-  Sanction for reuse an epithet which has fallen out of use; but not      if it features in the pedigree of a current cultivar,",
     .font = kArial9, .backStyle = 0},
    {.name = "Label3", .kind = ControlKind::Label, .left = 600, .top = 1560, .width = 5052, .height = 252,
     .caption = "-  Reject an offensive name.", .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 600, .top = 720, .width = 5172, .height = 852,
     .caption = "The International Commission is empowered to:                                -  Conserve an epithet when a familiar name would otherwise be        rejected; at the same time rejecting any competing synonyms or     homonyms.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 2520, .top = 360, .width = 1212, .height = 372,
     .caption = "Conservation", .font = kArial9, .backStyle = 0},
    {.name = "sheCancel", .kind = ControlKind::Shape, .left = 0, .top = 3600, .width = 6372, .height = 1092,
     .backColor = kReferenceBand},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// ctl is built from the kControls above, so the name resolves to the Cancel button of this window
// and not to one of the same name elsewhere.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// The label numbers do not give the reading order: Label6 stands at 2280, above Label5 at 2760.
// Label2 relies on a run of spaces, not a line break, to set off its first list item, so changing
// its width of 5172 or its font can shift that break.
constexpr ui::WindowDef frmConsHelp = reference({
    .name = "frmConsHelp",
    .clientWidth = 6384,
    .clientHeight = 4620,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
