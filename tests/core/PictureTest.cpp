// How the controls are drawn, as every backend replays it, natively and under node: the
// operations of a button's caption, its access letter's underline, its focus frame and its
// pressed look; a greyed caption; a choice's indicator; a text box's scrolling and selection;
// the clip of a caption's last line.
// Measured by a face of fixed widths.

#include "ui/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using nw::ui::ControlDef;
using nw::ui::ControlKind;
using nw::ui::Ctl;
using nw::ui::Moment;
using nw::ui::Op;

// Every character 5 pixels wide, lines 10 pixels apart.
class Fixed final : public nw::ui::TextFace {
public:
    double advance(std::string_view text) const override { return 5.0 * double(text.size()); }
    double ascent() const override { return 8; }
    double lineHeight() const override { return 10; }
    double underlinePosition() const override { return 1.5; }
    double lineThickness() const override { return 1; }
    int index() const override { return 3; }
};

class FixedFaces final : public nw::ui::Faces {
public:
    const nw::ui::TextFace& of(const nw::ui::WindowDef&, const ControlDef&) const override
    {
        return face;
    }
    Fixed face;
};

const FixedFaces kFaces;

std::vector<Op> only(const std::vector<Op>& ops, Op::Kind k)
{
    std::vector<Op> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [k](const Op& o) { return o.kind == k; });
    return out;
}

// One control in a window, drawn alone.
struct OneControl {
    explicit OneControl(const ControlDef& c)
        : control(c), def{.name = "frmOne",
                          .clientWidth = 3000,
                          .clientHeight = 3000,
                          .controls = std::span(&control, 1)},
          window(0, def, nullptr)
    {
    }
    std::vector<Op> draw(const Moment& now = {}) const
    {
        return nw::ui::paintControl(window, Ctl{0}, kFaces, now);
    }
    ControlDef control;
    nw::ui::WindowDef def;
    nw::ui::Window window;
};

// 60 pixels wide, `height` pixels high.
ControlDef button(int height, std::string_view caption = "&Next")
{
    return ControlDef{.name = "cmdNext",
                      .kind = ControlKind::Button,
                      .left = 300,
                      .top = 300,
                      .width = 900,
                      .height = height * 15,
                      .caption = caption};
}

TEST(Picture, TheAccessLetterIsUnderlinedUnderItsGlyphOnly)
{
    const OneControl one(button(25, "Ne&xt"));
    const std::vector<Op> ops = one.draw();
    const std::vector<Op> text = only(ops, Op::Text);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "Next");
    EXPECT_EQ(text[0].face, 3);
    // The fills after the bevel: the underline only.
    const std::vector<Op> fills = only(ops, Op::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].x, text[0].xs[2]);
    EXPECT_EQ(fills[0].w, 5);
    EXPECT_EQ(fills[0].h, 1);
    // On the first whole row the underline reaches below the baseline.
    EXPECT_EQ(fills[0].y, std::floor(text[0].y + 1.5));
    EXPECT_GT(fills[0].y, text[0].y);
}

TEST(Picture, APressedButtonShowsItsCaptionMovedByOnePixel)
{
    const OneControl one(button(25));
    const Op up = only(one.draw(), Op::Text).at(0);
    const Op down = only(one.draw({.pressed = Ctl{0}}), Op::Text).at(0);
    EXPECT_EQ(down.x, up.x + 1);
    EXPECT_EQ(down.y, up.y + 1);
    EXPECT_TRUE(only(one.draw({.pressed = Ctl{0}}), Op::Bevel).at(0).on);
    EXPECT_FALSE(only(one.draw(), Op::Bevel).at(0).on);
}

// The focus frame of a button: only with the focus; inside the bevel's highlight, and clear of
// the caption's lines, however low the button.
TEST(Picture, TheFocusFrameKeepsInsideTheButtonAndClearOfItsCaption)
{
    for (const int height : {13, 15, 17, 20, 25, 40}) {
        SCOPED_TRACE(height);
        const OneControl one(button(height));
        EXPECT_TRUE(only(one.draw(), Op::Dots).empty());
        const std::vector<Op> dots = only(one.draw({.focus = Ctl{0}}), Op::Dots);
        ASSERT_EQ(dots.size(), 1u);
        const Op& f = dots[0];
        const Op text = only(one.draw(), Op::Text).at(0);
        EXPECT_GE(f.y, 1);
        EXPECT_LE(f.y + f.h, height - 1);
        EXPECT_LE(f.y, 3);
        EXPECT_EQ(f.x, 3);
        EXPECT_EQ(f.w, 60 - 7);
        // A clear row between the frame and the caption's line, where the button has room.
        const double top = text.y - 8, bottom = top + 10;
        if (height >= 17) {
            EXPECT_LT(f.y, std::floor(top));
            EXPECT_GT(f.y + f.h, std::ceil(bottom));
        }
    }
}

// Each copy of the caption has its own underline under its access letter, in its colour.
TEST(Picture, ACaptionNotEnabledIsGreyOverAWhiteCopyOnePixelDownAndRight)
{
    OneControl one(button(25, "E&xit"));
    one.window.setEnabled(Ctl{0}, false);
    const std::vector<Op> ops = one.draw();
    const std::vector<Op> text = only(ops, Op::Text);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[0].colour, 0xFFFFFFu);
    EXPECT_EQ(text[1].colour, 0x808080u);
    EXPECT_EQ(text[0].x, text[1].x + 1);
    EXPECT_EQ(text[0].y, text[1].y + 1);
    const std::vector<Op> underlines = only(ops, Op::Fill);
    ASSERT_EQ(underlines.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(underlines[i].colour, text[i].colour);
        EXPECT_EQ(underlines[i].x, text[i].xs[1]);
        EXPECT_EQ(underlines[i].y, std::floor(text[i].y + 1.5));
    }
}

// An option button's indicator is cut off at a control lower than it; its caption is not.
TEST(Picture, AChoicesIndicatorIsCutOffAtItsStoredRectangle)
{
    const OneControl one(ControlDef{.name = "optLow",
                                    .kind = ControlKind::Option,
                                    .left = 150,
                                    .top = 150,
                                    .width = 1500,
                                    .height = 150,
                                    .caption = "low"});
    const std::vector<Op> ops = one.draw();
    const auto radio =
        std::find_if(ops.begin(), ops.end(), [](const Op& o) { return o.kind == Op::Radio; });
    ASSERT_NE(radio, ops.end());
    ASSERT_NE(radio, ops.begin());
    const Op& clip = *(radio - 1);
    EXPECT_EQ(clip.kind, Op::Clip);
    EXPECT_EQ(clip.h, 10);
    EXPECT_GT(radio->h, clip.h);
    EXPECT_EQ((radio + 1)->kind, Op::Unclip);
    EXPECT_GE(only(ops, Op::Text).at(0).x, nw::ui::choiceTextLeft());
}

// A text box 60 pixels wide with 100 pixels of text.
ControlDef textBox()
{
    return ControlDef{.name = "txtLong",
                      .kind = ControlKind::TextBox,
                      .left = 150,
                      .top = 150,
                      .width = 900,
                      .height = 300,
                      .caption = "abcdefghijklmnopqrst"};
}

// The text scrolls to keep the cursor in view, and only as far as that takes.
TEST(Picture, ATextBoxScrollsToKeepItsCursorInView)
{
    const OneControl one(textBox());
    struct Case {
        std::size_t cursor;
        double textX;
    } const cases[] = {{0, 0}, {11, 0}, {12, -2}, {20, -42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        const std::vector<Op> ops =
            one.draw({.focus = Ctl{0}, .editing = nw::ui::Editing{.cursor = c.cursor}});
        EXPECT_EQ(only(ops, Op::Text).at(0).x, c.textX);
        const Op cursor = only(ops, Op::Fill).back();
        EXPECT_EQ(cursor.w, 1);
        EXPECT_EQ(cursor.x, 5.0 * double(c.cursor) + c.textX);
        EXPECT_LE(cursor.x + 1, 60);
    }
    // Without the backend's editing, as the page draws it: the cursor at the end.
    EXPECT_EQ(only(one.draw({.focus = Ctl{0}}), Op::Text).at(0).x, -42);
}

// A selection is a band with the text drawn again in the band's colour, cut off at the band.
TEST(Picture, ATextBoxSelectionIsABandWithItsTextCutToIt)
{
    const OneControl one(textBox());
    const std::vector<Op> ops = one.draw(
        {.editing = nw::ui::Editing{.cursor = 3, .selectionStart = 2, .selectionLength = 3}});
    const auto clip =
        std::find_if(ops.begin(), ops.end(), [](const Op& o) { return o.kind == Op::Clip; });
    ASSERT_NE(clip, ops.end());
    ASSERT_GT(ops.end() - clip, 2);
    const Op& band = *(clip - 1);
    EXPECT_EQ(band.kind, Op::Fill);
    EXPECT_EQ(band.x, 10);
    EXPECT_EQ(band.w, 15);
    EXPECT_EQ(band.h, 10);
    EXPECT_EQ(clip->x, band.x);
    EXPECT_EQ(clip->w, band.w);
    EXPECT_EQ((clip + 1)->kind, Op::Text);
    EXPECT_EQ((clip + 1)->colour, 0xFFFFFFu);
    EXPECT_EQ((clip + 1)->x, only(ops, Op::Text).at(0).x);
    EXPECT_EQ((clip + 2)->kind, Op::Unclip);
    // Not focused: no cursor after the selection.
    EXPECT_EQ(ops.back().kind, Op::Unclip);
}

// A label too low for its three lines, with the room below it free or taken: its clip reaches its
// last line only where the room is free.
// clang-format off
constexpr ControlDef kLong{.name = "lblLong", .kind = ControlKind::Label, .left = 150, .top = 150,
    .width = 600, .height = 150, .caption = "one two three four five six seven"};
constexpr ControlDef kBelow{.name = "lblBelow", .kind = ControlKind::Label, .left = 150, .top = 300,
    .width = 1200, .height = 300, .caption = "x"};
// clang-format on
constexpr ControlDef kFree[] = {kLong};
constexpr ControlDef kTaken[] = {kLong, kBelow};

Op clipOfLong(const nw::ui::WindowDef& def)
{
    const nw::ui::Window w{0, def, nullptr};
    const std::vector<Op> ops = nw::ui::paint(w, kFaces, {});
    const auto clip = std::find_if(ops.begin(), ops.end(), [](const Op& o) {
        return o.kind == Op::Clip && o.x == 10 && o.y == 10;
    });
    EXPECT_NE(clip, ops.end());
    return clip == ops.end() ? Op{} : *clip;
}

TEST(Picture, TheClipReachesTheLastLineOnlyWhereTheStripIsFree)
{
    const nw::ui::WindowDef free{
        .name = "frmFree", .clientWidth = 3000, .clientHeight = 3000, .controls = kFree};
    const nw::ui::WindowDef taken{
        .name = "frmTaken", .clientWidth = 3000, .clientHeight = 3000, .controls = kTaken};
    // Three lines of 10 pixels in a label 10 pixels high.
    EXPECT_GE(clipOfLong(free).h, 30);
    EXPECT_EQ(clipOfLong(taken).h, 10);
}

}  // namespace
