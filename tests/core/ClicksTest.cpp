// Which clicks a window takes: every click of a double click on its own window, and not the
// second click of one begun on the window before.

#include "ui/Clicks.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

using ui::PointerPress;

struct ClickCase {
    const char* what;
    PointerPress second;
    bool taken;
};

TEST(Clicks, OnlyTheSecondClickOfADoubleClickBegunOnAnotherWindowIsDropped)
{
    const ui::DoubleClickSpan span{.interval = 400, .distance = 5};
    const PointerPress first{.window = 1, .button = 1, .x = 100, .y = 100, .time = 1000};
    // clang-format off
    const ClickCase cases[] = {
        {"on the same window, as a check box's second tick", {1, 1, 100, 100, 1200}, true},
        {"on the window the first click brought", {2, 1, 100, 100, 1200}, false},
        {"just inside the distance", {2, 1, 105, 95, 1200}, false},
        {"just past the distance", {2, 1, 106, 100, 1200}, true},
        {"just inside the interval", {2, 1, 100, 100, 1399}, false},
        {"at the interval", {2, 1, 100, 100, 1400}, true},
        {"another button", {2, 2, 100, 100, 1200}, true},
        {"a clock that went back", {2, 1, 100, 100, 900}, true},
    };
    // clang-format on
    for (const ClickCase& c : cases) {
        ui::Clicks clicks(span);
        ASSERT_TRUE(clicks.takes(first)) << c.what;
        EXPECT_EQ(clicks.takes(c.second), c.taken) << c.what;
    }
}

TEST(Clicks, AThirdClickIsHeldToTheFirstAndADroppedClickBeginsNothing)
{
    ui::Clicks clicks({.interval = 400, .distance = 5});
    ASSERT_TRUE(clicks.takes({.window = 1, .button = 1, .time = 1000}));
    EXPECT_FALSE(clicks.takes({.window = 2, .button = 1, .time = 1150}));
    EXPECT_FALSE(clicks.takes({.window = 2, .button = 1, .time = 1300}));
    // Past the first click's interval, the new window's clicks are the user's own.
    EXPECT_TRUE(clicks.takes({.window = 2, .button = 1, .time = 1450}));
    EXPECT_TRUE(clicks.takes({.window = 2, .button = 1, .time = 1600}));
}

TEST(Clicks, WhereThePlatformCountsTheClicksItsCountDecides)
{
    // A browser's click count: 2 is the second of a double click, however slow or far.
    ui::Clicks clicks({.interval = 400, .distance = 5});
    ASSERT_TRUE(clicks.takes({.window = 1, .button = 0, .time = 1000, .count = 1}));
    EXPECT_TRUE(clicks.takes({.window = 2, .button = 0, .time = 1100, .count = 1}));
    EXPECT_FALSE(clicks.takes({.window = 3, .button = 0, .x = 50, .time = 2000, .count = 2}));
    EXPECT_TRUE(clicks.takes({.window = 2, .button = 0, .time = 2100, .count = 2}));
}

}  // namespace
}  // namespace nw
