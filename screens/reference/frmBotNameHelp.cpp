/*
 * Shows a fixed page of advice on how a full name is built from a botanical name and an epithet,
 * with a paragraph each for cultivar, Group, grex and graft chimaera. The text is held in the
 * control table and reads nothing from the program state, so the page is the same whatever was
 * answered before. Its one click handler is closeReference on the Cancel button.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 3600, .top = 4800, .width = 1215, .height = 495,
     .caption = "&Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "Label5", .kind = ControlKind::Label, .left = 360, .top = 3840, .width = 7692, .height = 612,
     .caption = "GRAFT CHIMAERA  Latin generic name, with epithet.  Like:  Camellia 'Dawnspire'  or  +Laburnocytisus 'Adamii'.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label4", .kind = ControlKind::Label, .left = 360, .top = 2760, .width = 7572, .height = 972,
     .caption = "GREX  Latin or vernacular name of a genus, with epithet followed by the word grex or gr. (can be omitted if no Group cited).  Like:  Paphiopedilum  Atlantis grex. The parentage can be corrected without changing the grex, but if this results in two grexes having the same parents, the earlier grex has priority.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label3", .kind = ControlKind::Label, .left = 360, .top = 1440, .width = 7692, .height = 1092,
     .caption = "GROUP  Latin or vernacular name of a genus (if unambiguous) or lower taxon, with an epithet accompanied by the word Group (or its equivalent; abbreviated Gp. in all languages), these between parentheses if included in a cultivar name.  Like:  Brassica oleracea (Sabauda Group) 'Cantasia'.  It may be translated, so can have more than one name. If the Group is divided, united or significantly redefined a new name must be given.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 360, .top = 840, .width = 7932, .height = 1212,
     .caption = "CULTIVAR  Latin or vernacular name of a genus (if unambiguous) or lower taxon, with an epithet between single quotes. Like: Iris 'Cantab'. The epithet can stand alone if its context is obvious.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1560, .top = 240, .width = 5412, .height = 492,
     .caption = ".Names are formed by combining the botanical name with an epithet. Authors are not required, but may be attached if desirable.",
     .font = kArial9, .backStyle = 0},
    {.name = "sheCancel", .kind = ControlKind::Shape, .left = 0, .top = 4560, .width = 8412, .height = 1092,
     .backColor = kReferenceBand},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// The lookup by name is done at compile time, since the table is constexpr, and the string must
// match the button's .name in kControls. The labels and the shape have no row, so a click on them
// has no handler here.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// sheCancel is the band around the button: it runs from 4560 to 5652, just past the client height
// of 5640, and Cancel sits within it from 4800 to 5295. Moving one means moving the other, and
// changing clientHeight as well.
constexpr ui::WindowDef frmBotNameHelp = reference({
    .name = "frmBotNameHelp",
    .clientWidth = 8448,
    .clientHeight = 5640,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
