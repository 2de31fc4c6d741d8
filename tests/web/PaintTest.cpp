// The page draws a caption's last line whole where the strip below its control is free, and cuts
// it off at the stored bottom where another control lies there, as the desktop does; it
// underlines a button's access letter, in each colour the caption is drawn in.

#include "ui/web/Paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    const std::vector<Op> ops = nw::ui::web::paint(w, -1);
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

// Buttons with their access letter first, inside and nowhere.
// clang-format off
constexpr ControlDef kButtons[] = {
    {.name = "cmdNext", .kind = ControlKind::Button, .left = 150, .top = 150, .width = 1200,
     .height = 400, .caption = "&Next", .focus = 0},
    {.name = "cmdExit", .kind = ControlKind::Button, .left = 150, .top = 700, .width = 1200,
     .height = 400, .caption = "E&xit", .focus = 1},
    {.name = "cmdOk", .kind = ControlKind::Button, .left = 150, .top = 1250, .width = 1200,
     .height = 400, .caption = "OK", .focus = 2}};
// clang-format on
constexpr nw::ui::WindowDef kButtonsWindow{
    .name = "frmButtons", .clientWidth = 3000, .clientHeight = 3000, .controls = kButtons};

// A caption's line as drawn, and the underlines drawn after it in its colour just below it.
struct DrawnLine {
    const Op* text;
    std::vector<const Op*> underlines;
};

std::vector<DrawnLine> drawnLines(const std::vector<Op>& ops, std::string_view text)
{
    std::vector<DrawnLine> out;
    for (auto t = ops.begin(); t != ops.end(); ++t) {
        if (t->kind != Op::Text || t->text != text)
            continue;
        out.push_back({&*t, {}});
        for (auto o = t + 1; o != ops.end() && o->kind != Op::Text; ++o)
            if (o->kind == Op::Fill && o->colour == t->colour && o->y > t->y && o->y <= t->y + 4 &&
                o->h >= 1)
                out.back().underlines.push_back(&*o);
    }
    return out;
}

TEST(PaintTest, AButtonsAccessLetterIsUnderlinedInEachColourOfItsCaption)
{
    nw::ui::Window w{0, kButtonsWindow, nullptr};
    struct Case {
        std::string_view text;
        std::size_t letter;  // the glyph underlined, or npos for none
    };
    const Case cases[] = {{"Next", 0}, {"Exit", 1}, {"OK", std::string_view::npos}};
    for (const bool enabled : {true, false}) {
        for (int c = 0; c < 3; ++c)
            w.setEnabled(nw::ui::Ctl{c}, enabled);
        const std::vector<Op> ops = nw::ui::web::paint(w, -1);
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.text) + (enabled ? " enabled" : " disabled"));
            // A disabled caption is drawn twice, its shadow and then itself, each underlined.
            const std::vector<DrawnLine> lines = drawnLines(ops, k.text);
            ASSERT_EQ(lines.size(), enabled ? 1u : 2u);
            for (const DrawnLine& l : lines) {
                if (k.letter == std::string_view::npos) {
                    EXPECT_TRUE(l.underlines.empty());
                    continue;
                }
                // Under the letter's glyph, from its start to the next one's.
                ASSERT_EQ(l.underlines.size(), 1u);
                EXPECT_DOUBLE_EQ(l.underlines[0]->x, l.text->xs[k.letter]);
                EXPECT_DOUBLE_EQ(l.underlines[0]->x + l.underlines[0]->w, l.text->xs[k.letter + 1]);
            }
        }
    }
}

}  // namespace
