/*
 * Asks whether an epithet contains the name of its own genus and fails it on Yes. The note under
 * the question narrows what counts, for instance for vernacular names that custom does not tie to
 * the whole genus, and the user has to weigh that before clicking. No text is searched, and the
 * handlers see only which button was pressed.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// Label1: three leading spaces, and a run of 74 that starts the second sentence on a new line.
// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 5145, .top = 0, .width = 645, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3840, .top = 3240, .width = 1215, .height = 495,
     .caption = "&No", .font = kSystem96Bold, .focus = 0},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 1080, .top = 3240, .width = 1215, .height = 495,
     .caption = "&Yes", .font = kSystem96Bold, .focus = 1},
    {.name = "Label1", .kind = ControlKind::Label, .left = 960, .top = 1800, .width = 4332, .height = 1212,
     .caption = "   Vernacular names of a genus are acceptable if linguistic custom does not associate them with the whole genus.                                                                          Japanese epithets including a generic name are acceptable if the generic element is removed.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblInfo", .kind = ControlKind::Label, .left = 1080, .top = 720, .width = 3732, .height = 492,
     .caption = "Does the epithet contain the botanical or vernacular name of its own genus?",
     .font = kArial102Bold, .backColor = kWhite},
    {.name = "shaOwnGroup", .kind = ControlKind::Shape, .left = 840, .top = 600, .width = 4212, .height = 732},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The failing handler belongs to Yes because the question asks for a defect. Rewording it so that
// Yes becomes the good answer would mean exchanging fails and answers as well.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"N">},
    {ctl["cmdYes"], fails<"Y">},
};

}  // namespace

// The note ends at 1800 + 1212 = 3012 and the buttons begin at 3240, so a longer note has 228
// units to grow before it reaches them.
constexpr ui::WindowDef frmOwnGenus = question({
    .name = "frmOwnGenus",
    .clientWidth = 5784,
    .clientHeight = 4176,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
