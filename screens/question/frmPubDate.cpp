/*
 * Asks in which period the name was published and records the answer as a year in the shared
 * program state. The option buttons do nothing when clicked. Next walks kPeriods to find the
 * selected one, stores its year in intPubYear and hides the window. frmStyle and frmProsHelp later
 * compare that field with the same period constants, so their rules depend on the value left here.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "Frame1", .kind = ControlKind::Frame, .left = 1080, .top = 600, .width = 3372, .height = 3252,
     .caption = "When was the name published?", .font = kArial102Bold},
    {.name = "optDate7", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 2760, .width = 2532, .height = 252,
     .caption = "After 2009", .font = kArial102, .focus = 8},
    {.name = "optDate6", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 2280, .width = 2292, .height = 372,
     .caption = "2004-2009", .font = kArial102, .focus = 7},
    {.name = "optDate5", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 1800, .width = 2172, .height = 372,
     .caption = "1996-2003", .font = kArial102, .focus = 6},
    {.name = "optDate4", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 1440, .width = 1692, .height = 252,
     .caption = "1973-1995", .font = kArial102, .focus = 5},
    {.name = "optDate3", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 1080, .width = 1572, .height = 192,
     .caption = "1959-1972", .font = kArial102, .focus = 4},
    {.name = "optDate2", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 720, .width = 2172, .height = 252,
     .caption = "1953-1958", .font = kArial102, .focus = 3},
    {.name = "optDate1", .kind = ControlKind::Option, .container = "Frame1", .left = 960, .top = 360, .width = 2172, .height = 252,
     .caption = "Before 1953", .font = kArial102, .focus = 2, .value = ui::kSelected},
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4620, .top = 0, .width = 855, .height = 330,
     .caption = "&Back", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 2280, .top = 5160, .width = 1215, .height = 495,
     .caption = "&Next", .font = kSystem96Bold, .focus = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 960, .top = 4560, .width = 3732, .height = 372,
     .caption = "   When the date is unknown an approximation is usually sufficient, but experiment if borderline.",
     .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 960, .top = 4080, .width = 3972, .height = 852,
     .caption = "   When a dated publication spans more than one year, the earliest date is used.  ",
     .font = kArial9, .backStyle = 0},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Ties an option button to the year stored for it. The controls are looked up by name while
// compiling, so an option renamed in kControls but not in kPeriods stops the build.
struct Period {
    ui::Ctl option;
    // Later windows test this value with a strict greater-than. With "1973-1995" chosen, a test
    // for "after To1995" is false, while the same test against an earlier period is true.
    std::int16_t lastYear;
};

// clang-format off
constexpr Period kPeriods[] = {
    {ctl["optDate1"], period::Before1953},
    {ctl["optDate2"], period::To1958},
    {ctl["optDate3"], period::To1972},
    {ctl["optDate4"], period::To1995},
    {ctl["optDate5"], period::To2003},
    {ctl["optDate6"], period::To2009},
};
// clang-format on

void cmdNext_Click(Program& p, ui::Window& self)
{
    // "After 2009" is never tested: none of the others selected means the open period.
    std::int16_t year = period::After2009;
    // optDate1 starts selected in the table, so Next on an untouched window stores Before1953, not
    // the open period.
    for (const Period& period : kPeriods)
        if (self.selected(period.option)) {
            year = period.lastYear;
            break;
        }
    // The result travels in the state, and no answer word is handed over as frmStyle does. It is
    // stored before the window is hidden, so that whatever follows the hide finds the new year.
    p.state.intPubYear = year;
    p.host.hide(self);
}

// The options have no entry, because their selection is read only when Next is clicked. Back does
// not pass through cmdNext_Click, so a changed selection is not stored by that route.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNext"], cmdNext_Click},
};

}  // namespace

constexpr ui::WindowDef frmPubDate = question({
    .name = "frmPubDate",
    .clientWidth = 5472,
    .clientHeight = 6072,
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
