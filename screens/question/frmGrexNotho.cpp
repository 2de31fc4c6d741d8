/*
 * Asks the user whether a grex epithet matches a nothospecific epithet of the same parentage and
 * turns the click into an answer. The program compares no names itself, so the judgement is the
 * user's. The control table is the one source of control names: the lookup object is built from
 * it, the click table finds its buttons through that lookup, and question() takes both tables into
 * the window definition.
 */
#include "screens/Common.h"

namespace nw::def {
namespace {

using namespace screens;

// clang-format off
constexpr ui::ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .left = 4680, .top = 0, .width = 1092, .height = 372,
     .caption = "Back", .font = kSystem96Bold, .focus = 2},
    {.name = "cmdNo", .kind = ControlKind::Button, .left = 3600, .top = 2880, .width = 1332, .height = 492,
     .caption = "No", .font = kSystem96Bold, .focus = 1},
    {.name = "cmdYes", .kind = ControlKind::Button, .left = 720, .top = 2880, .width = 1332, .height = 492,
     .caption = "Yes", .font = kSystem96Bold, .focus = 0},
    {.name = "Label2", .kind = ControlKind::Label, .left = 480, .top = 2040, .width = 4572, .height = 612,
     .caption = "   Botanical hybrid names include backcrosses but grexes do not, so  they cannot be treated as equivalent.", .font = kArial9, .backStyle = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 600, .top = 960, .width = 4212, .height = 612,
     .caption = "Is the epithet identical with a nothospecific epithet of the same parentage?", .font = kArial102Bold, .backStyle = 0},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 240, .top = 720, .width = 4812, .height = 972,
     .backColor = kWhite},
};
// clang-format on

constexpr ui::Controls<kControls> ctl;

// Yes is the failing answer here, the reverse of frmGrexParents, although both screens use the
// tokens "pass" and "fail". Exchanging the two handlers would reverse the result.
constexpr ui::ClickDef kClicks[] = {
    {ctl["cmdBack"], questionBack},
    {ctl["cmdNo"], answers<"pass">},
    {ctl["cmdYes"], fails<"fail">},
};

}  // namespace

constexpr ui::WindowDef frmGrexNotho = question({
    .name = "frmGrexNotho",
    .clientWidth = 5604,
    .clientHeight = 3612,
    .sizableAt = ScreenPlace{.left = 8772, .top = 4692},
    .controls = kControls,
    .clicks = kClicks,
});

}  // namespace nw::def
