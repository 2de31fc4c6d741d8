// Input on its way to the windows, and windows kept in reach: keys that reach a window that has
// just hidden answer the next one in order, an auto-repeated access key and a click too soon
// after a window appeared do nothing, a minimised window comes back, and a window off the
// usable area is moved the least distance onto it.

#include "QtHost.h"

#include "ui/qt/Placement.h"

#include <QKeyEvent>
#include <QStyleHints>

#include <gtest/gtest.h>

namespace {

using nw::test::press;
using nw::test::QtHost;
namespace win = nw::win;

// The keys of the cultivar road's period, 1973-1995, from frmPubDate's first focus.
const Qt::Key kToThePeriod[] = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};

TEST(TypeAhead, KeysAtAWindowThatHasJustHiddenAnswerTheNextWindowInOrder)
{
    QtHost h;
    h.show(win::frmCategory, {[&] {
               QWidget* category = h.widget(win::frmCategory);
               press(Qt::Key_N, Qt::AltModifier);  // Next: frmCategory hides
               ASSERT_FALSE(h.window(win::frmCategory).visible());
               // Typed on before the next window is up, where the toolkit still has the focus.
               QWidget* at = category->focusWidget() ? category->focusWidget() : category;
               for (Qt::Key k : kToThePeriod)
                   QTest::keyClick(at, k);
               QTest::keyClick(at, Qt::Key_N, Qt::AltModifier);
           }});
    EXPECT_EQ(h.state().intPubYear, 0);  // nothing answered yet
    // No step of its own: the keys typed ahead choose the period and answer Next.
    h.show(win::frmPubDate, {});
    EXPECT_EQ(h.state().intPubYear, 1995);
    EXPECT_FALSE(h.window(win::frmPubDate).visible());
}

TEST(TypeAhead, AKeyAtAWindowUnderneathGoesToTheActiveWindow)
{
    QtHost h;
    std::string answeredOn;
    h.show(win::frmCategory, {
                                 [] { press(Qt::Key_D, Qt::AltModifier); },  // frmCatHelp
                                 [&] {
                                     // Alt+N is Next on frmCategory and nothing on the help
                                     // window; Alt+C closes the help window.
                                     QWidget* under = h.widget(win::frmCategory);
                                     QTest::keyClick(under, Qt::Key_N, Qt::AltModifier);
                                     answeredOn = h.host().active()->def().name;
                                     QTest::keyClick(under, Qt::Key_C, Qt::AltModifier);
                                 },
                                 [] { press(Qt::Key_B, Qt::AltModifier); },
                             });
    EXPECT_EQ(answeredOn, "frmCatHelp");
    EXPECT_EQ(h.state().intNav, 1);  // left by Back, never by Next
}

TEST(AccessKeys, AnAutoRepeatedAccessKeyDoesNothing)
{
    QtHost h;
    bool stillUp = false;
    h.show(win::frmPubDate, {
                                [&] {
                                    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_N, Qt::AltModifier,
                                                     QStringLiteral("n"), true);
                                    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
                                    stillUp = h.window(win::frmPubDate).visible();
                                },
                                [] { press(Qt::Key_N, Qt::AltModifier); },
                            });
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(h.state().intPubYear, 1952);
}

// The desktop's double-click interval for the length of a test.
class Interval {
public:
    explicit Interval(int ms) : saved_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    ~Interval() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(saved_); }
    Interval(const Interval&) = delete;
    Interval& operator=(const Interval&) = delete;

private:
    int saved_;
};

TEST(Clicks, AClickWithinTheDoubleClickIntervalAfterTheWindowAppearedIsIgnored)
{
    const Interval interval(300);
    QtHost h;
    bool stillUp = false;
    h.show(win::frmPubDate,
           {
               [&] {
                   QTest::mouseClick(h.control(win::frmPubDate, "cmdNext"), Qt::LeftButton);
                   stillUp = h.window(win::frmPubDate).visible();
               },
               [&] {
                   QTest::qWait(450);
                   QTest::mouseClick(h.control(win::frmPubDate, "cmdNext"), Qt::LeftButton);
               },
           });
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(h.state().intPubYear, 1952);
}

TEST(Clicks, KeysAreTakenAtOnceAfterTheWindowAppeared)
{
    const Interval interval(60000);
    QtHost h;
    h.show(win::frmPubDate, {[] { press(Qt::Key_N, Qt::AltModifier); }});
    EXPECT_EQ(h.state().intPubYear, 1952);
}

TEST(Minimise, AMinimisedWindowComesBackAndTakesItsKeys)
{
    QtHost h;
    bool restored = false;
    h.show(win::frmPubDate, {
                                [&] { h.widget(win::frmPubDate)->showMinimized(); },
                                [&] {
                                    QWidget* w = h.widget(win::frmPubDate);
                                    restored = QTest::qWaitFor([w] { return !w->isMinimized(); });
                                    press(Qt::Key_N, Qt::AltModifier);
                                },
                            });
    EXPECT_TRUE(restored);
    EXPECT_EQ(h.state().intPubYear, 1952);
}

struct ReachCase {
    const char* name;
    QRect outer, usable;
    QPoint expected;  // top-left corner of the outer rectangle
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const ReachCase kReachCases[] = {
    {"AlreadyOnTheScreenStays", {100, 100, 300, 200}, {0, 0, 640, 480}, {100, 100}},
    {"RightEdgeMovedInByTheOverhang", {500, 100, 300, 200}, {0, 0, 640, 480}, {340, 100}},
    {"BottomEdgeMovedUpByTheOverhang", {100, 400, 300, 200}, {0, 0, 640, 480}, {100, 280}},
    {"OffTheLeftAndTopMovedOn", {-50, -20, 300, 200}, {0, 0, 640, 480}, {0, 0}},
    {"BelowAPanelMovedUnderIt", {100, 10, 300, 200}, {0, 30, 640, 450}, {100, 30}},
    {"TallerThanTheScreenKeepsItsTitleBar", {100, 200, 300, 600}, {0, 0, 640, 480}, {100, 0}},
    {"WiderThanTheScreenKeepsItsLeftEdge", {300, 100, 800, 200}, {0, 0, 640, 480}, {0, 100}},
    {"LargerThanTheScreenKeepsItsTopLeftCorner", {300, 300, 800, 600}, {20, 30, 620, 450}, {20, 30}},
};
// clang-format on

class KeptInReach : public testing::TestWithParam<ReachCase> {};

TEST_P(KeptInReach, MovesTheLeastDistance)
{
    const ReachCase& c = GetParam();
    const QRect moved = nw::ui::qt::keptInReach(c.outer, c.usable);
    EXPECT_EQ(moved.topLeft(), c.expected);
    EXPECT_EQ(moved.size(), c.outer.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptInReach, testing::ValuesIn(kReachCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
