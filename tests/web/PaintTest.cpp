// The page draws a caption's last line whole where the strip below its control is free, and cuts
// it off at the stored bottom where another control lies there, as the desktop does.

#include "ui/web/Paint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nw::ui::ControlDef;
using nw::ui::ControlKind;
using nw::ui::web::Op;

// A label too low for its three lines, with the room below it free or taken.
// clang-format off
constexpr ControlDef kLong{.name = "lblLong", .kind = ControlKind::Label, .left = 150, .top = 150,
    .width = 1200, .height = 450, .caption = "one two three four five six seven eight nine"};
constexpr ControlDef kBelow{.name = "lblBelow", .kind = ControlKind::Label, .left = 150, .top = 600,
    .width = 1200, .height = 300, .caption = "x"};
// clang-format on
constexpr ControlDef kFree[] = {kLong};
constexpr ControlDef kTaken[] = {kLong, kBelow};
constexpr nw::ui::WindowDef kFreeWindow{
    .name = "frmFree", .clientWidth = 3000, .clientHeight = 3000, .controls = kFree};
constexpr nw::ui::WindowDef kTakenWindow{
    .name = "frmTaken", .clientWidth = 3000, .clientHeight = 3000, .controls = kTaken};

// The clip lblLong is drawn in, and the lowest bottom of its lines.
struct Drawn {
    Op clip;
    double textBottom = 0;
};

Drawn longLabel(const nw::ui::WindowDef& def)
{
    const nw::ui::Window w{0, def, nullptr};
    const std::vector<Op> ops = nw::ui::web::paint(w, std::nullopt);
    // lblLong's clip starts at its top-left corner, (10, 10).
    const auto clip = std::find_if(ops.begin(), ops.end(), [](const Op& o) {
        return o.kind == Op::Clip && o.x == 10 && o.y == 10;
    });
    EXPECT_NE(clip, ops.end());
    Drawn out{*clip, 0};
    const auto& f = nw::ui::web::metricsOf(def, def.controls[0]);
    for (auto o = clip; o != ops.end() && o->kind != Op::Unclip; ++o)
        if (o->kind == Op::Text)
            out.textBottom = std::max(out.textBottom, o->y - f.ascent + f.lineHeight);
    return out;
}

TEST(PaintTest, TheClipReachesTheLastLineOnlyWhereTheStripIsFree)
{
    const Drawn free = longLabel(kFreeWindow);
    const Drawn taken = longLabel(kTakenWindow);
    // The lines run past the stored 30 px in both.
    ASSERT_GT(free.textBottom, free.clip.y + 30);
    ASSERT_GT(taken.textBottom, taken.clip.y + 30);
    EXPECT_GE(free.clip.y + free.clip.h, free.textBottom);
    EXPECT_EQ(taken.clip.h, 30);
}

}  // namespace
