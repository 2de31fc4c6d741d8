// Where controls lie in their window: the frames that hold them, found once from the names
// their table gives, and their rectangles in the client area in twips and in pixels.

#include "ui/Geometry.h"
#include "ui/CaptionArea.h"
#include "ui/Stacking.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using nw::ui::Containers;
using nw::ui::ControlDef;
using nw::ui::ControlKind;
using nw::ui::Ctl;
using nw::ui::Rect;
using nw::ui::Units;

// A frame inside a frame, a button in each and one in the client area; a label, and a button
// listed as lying in it (a label holds nothing); two frames that name each other as their
// container, and a button in one of them; and a button whose container names nothing.
// clang-format off
constexpr ControlDef kControls[] = {
    {.name = "fraOuter", .kind = ControlKind::Frame, .left = 150, .top = 300, .width = 3000, .height = 3000},
    {.name = "fraInner", .kind = ControlKind::Frame, .container = "fraOuter", .left = 22, .top = 22, .width = 1500, .height = 1500},
    {.name = "cmdDeep", .kind = ControlKind::Button, .container = "fraInner", .left = 22, .top = 30, .width = 450, .height = 300},
    {.name = "cmdShallow", .kind = ControlKind::Button, .container = "fraOuter", .left = 15, .top = 15, .width = 450, .height = 300},
    {.name = "cmdTop", .kind = ControlKind::Button, .left = 30, .top = 45, .width = 450, .height = 300},
    {.name = "lblNote", .kind = ControlKind::Label, .left = 0, .top = 0, .width = 600, .height = 300},
    {.name = "cmdInLabel", .kind = ControlKind::Button, .container = "lblNote", .left = 15, .top = 15, .width = 300, .height = 300},
    {.name = "fraRingA", .kind = ControlKind::Frame, .container = "fraRingB", .left = 15, .top = 15, .width = 900, .height = 900},
    {.name = "fraRingB", .kind = ControlKind::Frame, .container = "fraRingA", .left = 15, .top = 15, .width = 900, .height = 900},
    {.name = "cmdInRing", .kind = ControlKind::Button, .container = "fraRingA", .left = 15, .top = 15, .width = 300, .height = 300},
    {.name = "cmdNowhere", .kind = ControlKind::Button, .container = "fraMissing", .left = 15, .top = 15, .width = 300, .height = 300},
};
// clang-format on
constexpr nw::ui::WindowDef kWindow{
    .name = "frmFrames", .clientWidth = 6000, .clientHeight = 6000, .controls = kControls};

enum : int {
    outer,
    inner,
    deep,
    shallow,
    top,
    note,
    inLabel,
    ringA,
    ringB,
    inRing,
    nowhere,
};

TEST(Containers, EachControlLiesInTheFrameItsTableNamesOrNowhere)
{
    const Containers frames(kWindow);
    struct Case {
        int control;
        bool inWindow;
        std::optional<Ctl> frame;
    };
    const Case cases[] = {
        {outer, true, std::nullopt},    {inner, true, Ctl{outer}},
        {deep, true, Ctl{inner}},       {shallow, true, Ctl{outer}},
        {top, true, std::nullopt},      {note, true, std::nullopt},
        {inLabel, false, std::nullopt}, {ringA, false, std::nullopt},
        {ringB, false, std::nullopt},   {inRing, false, std::nullopt},
        {nowhere, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kControls[c.control].name);
        EXPECT_EQ(frames.inWindow(Ctl{c.control}), c.inWindow);
        EXPECT_EQ(frames.frameOf(Ctl{c.control}), c.frame);
    }
    EXPECT_TRUE(frames.holds(Ctl{outer}, Ctl{deep}));
    EXPECT_TRUE(frames.holds(Ctl{inner}, Ctl{deep}));
    EXPECT_FALSE(frames.holds(Ctl{inner}, Ctl{shallow}));
    EXPECT_FALSE(frames.holds(Ctl{ringB}, Ctl{inRing}));
    EXPECT_EQ(frames.heldBy(Ctl{outer}), (std::vector<Ctl>{Ctl{inner}, Ctl{shallow}}));
    EXPECT_EQ(frames.heldBy(std::nullopt), (std::vector<Ctl>{Ctl{outer}, Ctl{top}, Ctl{note}}));
}

// In twips every frame's place is added as stored; in pixels each place is rounded on its own,
// as the controls lie inside their frames on the screen: 150 + 22 + 22 twips would round to 13
// pixels, but each rounded makes 10 + 1 + 1.
TEST(Containers, AControlIsMovedByEveryFrameAroundIt)
{
    const Containers frames(kWindow);
    EXPECT_EQ(frames.inClientArea(Ctl{deep}, Units::Twips),
              (Rect{150 + 22 + 22, 300 + 22 + 30, 450, 300}));
    EXPECT_EQ(frames.inClientArea(Ctl{deep}, Units::Pixels),
              (Rect{10 + 1 + 1, 20 + 1 + 2, 30, 20}));
    EXPECT_EQ(frames.inClientArea(Ctl{top}, Units::Pixels), (Rect{2, 3, 30, 20}));
    // A control that lies nowhere keeps its own place.
    EXPECT_EQ(frames.inClientArea(Ctl{inRing}, Units::Twips), (Rect{15, 15, 300, 300}));
}

// Frames that name each other are never drawn, and the questions asked of what lies in them
// come to an end.
TEST(Containers, FramesInARingAreNeitherDrawnNorReached)
{
    const std::vector<std::size_t> order = nw::ui::stackingOrder(kWindow);
    EXPECT_EQ(order, (std::vector<std::size_t>{note, top, outer, shallow, inner, deep}));
    const nw::ui::Window w{0, kWindow, nullptr};
    EXPECT_TRUE(nw::ui::shown(w, Ctl{inRing}));
    EXPECT_TRUE(nw::ui::usable(w, Ctl{deep}));
    EXPECT_EQ(nw::ui::captionArea(w, Ctl{inRing}, {3, 10}), (Rect{0, 0, 20, 20}));
}

}  // namespace
