/*
 * Lists what an epithet must not include, showing the paragraphs that apply to the publication
 * period in the state. Activation only reads intPubYear and sets the visibility of three labels.
 * The heading and the paragraph on fractions and symbols are not touched, so they show for every
 * period.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button, .left = 2520, .top = 3720, .width = 1215, .height = 495,
     .caption = "&Cancel", .font = kSystem96Bold, .focus = 0},
    {.name = "lblPunct", .kind = ControlKind::Label, .left = 360, .top = 2520, .width = 5652, .height = 612,
     .caption = "Any punctuation other than:- apostrophe, comma, full-stop, up to two non-adjacent exclamations, hyphen, slash, backslash.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblWord", .kind = ControlKind::Label, .left = 360, .top = 1680, .width = 5892, .height = 732,
     .caption = "The words cultivar, grex or group (unless a required part of the name), hybrid, maintenance, mixture, selection, series, sport, strain, improved, transformed, or their equivalents.",
     .font = kArial9, .backStyle = 0},
    {.name = "lblVar", .kind = ControlKind::Label, .left = 360, .top = 1320, .width = 3972, .height = 252,
     .caption = "The words form, variety or their equivalents.", .font = kArial9, .backStyle = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 360, .top = 720, .width = 5292, .height = 492,
     .caption = "Fractions or symbols other than punctuation. But ampersand ('and') or # ('number') may be transcribed.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1680, .top = 360, .width = 2652, .height = 252,
     .caption = "The epithet must not include:-", .font = kArial9, .backStyle = 0},
    {.name = "sheCancel", .kind = ControlKind::Shape, .left = 0, .top = 3360, .width = 6372, .height = 1092,
     .backColor = kReferenceBand},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Paragraphs on rules that came in with later periods; a hidden one leaves its place empty.
// A reference window leaves intNav alone.
void Form_Activate(Program& p, ui::Window& self)
{
    // Strictly later than the period: with To1958 stored the paragraph is hidden, and with To1972
    // it appears.
    self.setVisible(ctl["lblVar"], p.state.intPubYear > period::To1958);
    // One flag serves both labels because their rules share a boundary. With To1995 stored, lblVar
    // shows and these two stay hidden; with To2003, all three show.
    const bool after1995 = p.state.intPubYear > period::To1995;
    // Visibility is set either way on each activation, so a paragraph shown for a late date
    // disappears if the window is opened again after an earlier date is chosen.
    self.setVisible(ctl["lblWord"], after1995);
    self.setVisible(ctl["lblPunct"], after1995);
}

constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdCancel"], closeReference},
};

}  // namespace

// The announcement tests expect Label1's caption as the spoken title, so moving or rewording that
// label can change how the window is named to a screen reader.
constexpr ui::WindowDef frmProsHelp = reference({
    .name = "frmProsHelp",
    .clientWidth = 6384,
    .clientHeight = 4452,
    .controls = kControls,
    .activate = Form_Activate,
    .clicks = kClicks,
});

}  // namespace nw::def
