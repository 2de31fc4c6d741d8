// Where a window goes on its first showing, and that it keeps its place afterwards.

#include "QtHost.h"

#include "ui/qt/Placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using nw::ui::StartUp;
using nw::ui::qt::firstPosition;

// Checks where a window's client area is first put and that a later display leaves it alone. The
// table cases call firstPosition with made-up screens and need no window. The two Placement tests
// show real windows through QtHost, whose show() blocks until the window is hidden, so their steps
// measure the geometry while it is up, store it in locals and end by clicking cmdBack.
struct PlaceCase {
    const char* name;
    StartUp startUp;
    int clientLeft, clientTop;  // twips
    // A fixed position counts from the screen's corner and is then kept inside usable: 336 twips
    // are 22 pixels, and a usable area that starts at 30 gives 30, not 30 + 22.
    QRect screen, usable;
    QMargins frame;
    // The corner of the client area, not of the frame. With the frame {4, 28, 4, 4} the outer
    // height is 232, so the frame starts at (800 - 232) / 2 = 284 and the client area at 284 + 28
    // = 312.
    std::optional<QPoint> expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// A client area of 300 x 200 pixels.
// clang-format off
const PlaceCase kPlaceCases[] = {
    {"Centred", StartUp::CenterScreen, 0, 0, {0, 0, 1000, 800}, {0, 0, 1000, 800}, {}, QPoint(350, 300)},
    {"CentredWithItsFrame", StartUp::CenterScreen, 0, 0, {0, 0, 1000, 800}, {0, 0, 1000, 800}, {4, 28, 4, 4}, QPoint(350, 312)},
    {"CentredOnTheUsableArea", StartUp::CenterScreen, 0, 0, {0, 0, 1000, 800}, {0, 40, 1000, 760}, {}, QPoint(350, 320)},
    {"FixedAtItsClientPosition", StartUp::Manual, 48, 336, {0, 0, 1000, 800}, {0, 0, 1000, 800}, {}, QPoint(3, 22)},
    {"FixedFromTheScreensCorner", StartUp::Manual, 1500, 1500, {1000, 0, 1000, 800}, {1000, 0, 1000, 800}, {}, QPoint(1100, 100)},
    {"FixedFrameKeptOnTheScreen", StartUp::Manual, 48, 336, {0, 0, 1000, 800}, {0, 0, 1000, 800}, {4, 28, 4, 4}, QPoint(4, 28)},
    {"FixedBelowAPanel", StartUp::Manual, 48, 336, {0, 0, 1000, 800}, {0, 30, 1000, 770}, {}, QPoint(3, 30)},
    {"FixedMovedOntoASmallScreen", StartUp::Manual, 8544, 4692, {0, 0, 400, 300}, {0, 0, 400, 300}, {}, QPoint(100, 100)},
    {"FixedLargerThanTheScreen", StartUp::Manual, 8544, 4692, {0, 0, 250, 150}, {0, 0, 250, 150}, {}, QPoint(0, 0)},
    {"SystemDefault", StartUp::WindowsDefault, 0, 0, {0, 0, 1000, 800}, {0, 0, 1000, 800}, {}, std::nullopt},
};
// clang-format on

class FirstPosition : public testing::TestWithParam<PlaceCase> {};

TEST_P(FirstPosition, PlacesTheClientArea)
{
    const PlaceCase& c = GetParam();
    const nw::ui::WindowDef def{.name = "frmTest",
                                .clientWidth = 4500,
                                .clientHeight = 3000,
                                .startUpPosition = c.startUp,
                                .clientLeft = c.clientLeft,
                                .clientTop = c.clientTop};
    EXPECT_EQ(firstPosition(def, c.screen, c.usable, c.frame), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPosition, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, CentredWindowOnTheScreen)
{
    nw::test::QtHost h;
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed;
    h.show(
        nw::win::frmAccepted,
        {
            [&] { placed = h.widget(nw::win::frmAccepted)->geometry(); },
            [&] { QTest::mouseClick(h.control(nw::win::frmAccepted, "cmdBack"), Qt::LeftButton); },
        });
    EXPECT_EQ(placed.size(), QSize(349, 253));
    // A pixel of slack, since an odd remainder cannot be halved: 349 in a width of 800 leaves 451.
    EXPECT_LE(std::abs(placed.center().x() - usable.center().x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - usable.center().y()), 1);
}

TEST(Placement, FixedWindowMovedOnlyAsFarAsTheScreenNeedsAndKeptThere)
{
    // frmGrexParents stands at 8544, 4692 twips: its right part lies beyond the offscreen
    // screen's 800 pixels.
    nw::test::QtHost h;
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    // Without an overhang the rest would prove nothing. 8544 / 15 = 569.6 rounds to 570, and 362
    // more pixels reach 932, past the right edge.
    ASSERT_LT(usable.right(), 570 + 362);
    QRect first, firstOuter, moved, second;
    const auto leave = [&] {
        QTest::mouseClick(h.control(nw::win::frmGrexParents, "cmdBack"), Qt::LeftButton);
    };
    h.show(nw::win::frmGrexParents, {[&] {
                                         QWidget* w = h.widget(nw::win::frmGrexParents);
                                         // Moved again once its frame is known.
                                         EXPECT_TRUE(QTest::qWaitFor([&] {
                                             return w->frameGeometry().right() <= usable.right();
                                         }));
                                         first = w->geometry();
                                         firstOuter = w->frameGeometry();
                                     },
                                     leave});
    // As the user would move it by its title bar.
    h.widget(nw::win::frmGrexParents)->move(20, 30);
    moved = h.widget(nw::win::frmGrexParents)->geometry();
    h.show(nw::win::frmGrexParents,
           {[&] { second = h.widget(nw::win::frmGrexParents)->geometry(); }, leave});
    // The frame touches the edge exactly, so the window went no further left than it had to.
    EXPECT_EQ(firstOuter.right(), usable.right());
    // 4692 / 15 = 312.8 rounds to 313: the height fitted, so the top stayed where the definition
    // puts it.
    EXPECT_EQ(first.top(), 313);
    // The second display must not work out a first position again, which would undo the user's
    // move.
    EXPECT_EQ(second, moved);
}

}  // namespace
