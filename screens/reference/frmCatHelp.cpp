/*
 * Shows a fixed page of definitions for ranks and kinds of name, from cultivar, Group and grex to
 * statutory names, trade designations and trademarks. The wording lives in the label captions and
 * does not depend on the program state, so no activation handler is supplied. Cancel hands over to
 * closeReference, the one action wired here. kControls lists the controls from the bottom of the
 * page upwards, apart from the shape, which comes last; the reading order is set by .top.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 3360, .top = 7560, .width = 1215, .height = 495,
     .caption = "&Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "lblMark", .kind = ControlKind::Label, .left = 360, .top = 6600, .width = 7092, .height = 492,
     .caption = "TRADEMARK  Legally assigned to a particular person or organization, and not available for general use.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblTradedes", .kind = ControlKind::Label, .left = 360, .top = 6000, .width = 6972, .height = 732,
     .caption = "TRADE DESIGNATION  A substitute name used to market a plant, when the original is deemed unsuitable for this purpose.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblStat", .kind = ControlKind::Label, .left = 360, .top = 5400, .width = 7092, .height = 492,
     .caption = "STATUTORY NAME  Assigned to a cultivar in Patent or Breeder's Rights legislation by a  Statutory Plant Registration Authority (listed in App. II), and taking priority over other names",
     .font = kArial9, .backStyle = 0},
    {.name = "lblClass", .kind = ControlKind::Label, .left = 360, .top = 4560, .width = 7092, .height = 732,
     .caption = "DENOMINATION CLASS  within which names may not be duplicated. Normally a genus, which follows changes in botanical nomenclature; but larger or smaller special classes may be designated by an ICRA (see Appendix V).",
     .font = kArial9, .backStyle = 0},
    {.name = "lblGrex", .kind = ControlKind::Label, .left = 360, .top = 3720, .width = 7092, .height = 612,
     .caption = "GREX   Reserved for Orchids and defined solely by parentage, being the progeny of an artificial cross between named parents (species or other grexes).  It can contain groups and cultivars.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblGroup", .kind = ControlKind::Label, .left = 360, .top = 2880, .width = 7092, .height = 612,
     .caption = "GROUP  An assemblage of one or more cultivars sharing defined characteristics.  It is an optional intermediate category reflecting horticultural practice, and a cultivar may be assigned to more than one group ii that accords with practice.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblVar", .kind = ControlKind::Label, .left = 360, .top = 2280, .width = 7092, .height = 372,
     .caption = "Note:  Variety and Form are botanical categories, not to be used as synonyms for cultivar (except when treated as such in Statutory Names). ",
     .font = kArial9, .backStyle = 0},
    {.name = "lblCult", .kind = ControlKind::Label, .left = 360, .top = 1200, .width = 7092, .height = 1092,
     .caption = "CULTIVAR  The basic category for cultivated plants, being a clearly distinguished segregate which propagates true. Indistinguishable plants, though of different origin, do not qualify; nor do plants whose characteristics are maintained solely by topiary or other cultural practices. A rootstock may be a cultivar; grafted plants take name of the scion. See Art. 2 of the code for list of acceptable propagation methods.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblGeneral", .kind = ControlKind::Label, .left = 600, .top = 240, .width = 6612, .height = 732,
     .caption = "   The International Commission for the Nomenclature of Cultivated Plants has ultimate authority, but responsibility for some families is delegated to International Cultivar Registration Authorities (ICRA). See list in Appendix I of the Code.",
     .font = kArial9, .backStyle = 0},
    {.name = "sheCancel", .kind = ControlKind::Shape, .left = 0, .top = 7320, .width = 7932, .height = 852,
     .backColor = kReferenceBand},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Tied to the button through its name, so renaming cmdCancel in kControls means changing this row
// too. The table lies in the unnamed namespace, which lets other windows have their own kClicks
// and kControls without a clash.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// The paragraphs are placed by fixed coordinates, so a longer one needs a taller box and a shift
// of everything below it. lblGrex, for example, ends at 3720 + 612 = 4332 and lblClass starts at
// 4560, which leaves 228 units to grow. The last paragraph ends at 7092 and the band sheCancel
// begins at 7320, ending at 8172 inside the client height of 8268. Pushing the band down therefore
// needs a larger clientHeight once those 96 units are used.
constexpr ui::WindowDef frmCatHelp = reference({
    .name = "frmCatHelp",
    .clientWidth = 7860,
    .clientHeight = 8268,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
