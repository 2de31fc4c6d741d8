/*
 * Shows a fixed page on naming graft chimaeras: by formula, by cultivar name or by a combined
 * generic name. The captions carry all of the content, nothing is read from or written to the
 * program state here, and Cancel passes to closeReference.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 2520, .top = 3720, .width = 1215, .height = 495,
     .caption = "&Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "Label5", .kind = ControlKind::Label, .left = 240, .top = 2760, .width = 5892, .height = 372,
     .caption = "   Distinctive chimaeras from the same parents can have separate epithets.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label4", .kind = ControlKind::Label, .left = 240, .top = 1920, .width = 6012, .height = 612,
     .caption = "If derived from different genera a unique generic name, in Latin form, must be made by combining the generic names of the parents (name of first - connecting vowel - all or part of last), prefixed by a plus sign.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label3", .kind = ControlKind::Label, .left = 240, .top = 1440, .width = 5892, .height = 492,
     .caption = "   Alternatively they can be given a cultivar name consisting of the generic name, followed by the epithet in single quotes (no + sign).",
     .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 240, .top = 600, .width = 5892, .height = 732,
     .caption = "   Chimaeras can be designated by a formula comprising the accepted botanical names of the parents in alphabetical order and separated by a plus sign.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 2400, .top = 240, .width = 1572, .height = 372,
     .caption = "Graft chimaeras", .font = kArial9, .backStyle = 0},
    {.name = "sheCancel", .kind = ControlKind::Shape, .left = 0, .top = 3480, .width = 6372, .height = 1092,
     .backColor = kReferenceBand},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The button is the sole control with a row, and its key must repeat the .name given in kControls.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// The heights fit together exactly: the band sheCancel starts at 3480 and is 1092 high, which
// gives the clientHeight of 4572. Label5 ends at 3132, so text can grow by 348 units before it
// meets the band; beyond that the band, the button and clientHeight have to move by the same
// amount.
constexpr ui::WindowDef frmChimHelp = reference({
    .name = "frmChimHelp",
    .clientWidth = 6384,
    .clientHeight = 4572,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
