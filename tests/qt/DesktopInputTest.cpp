// Input on its way to the windows, and windows kept in reach: keys that reach a window that has
// just hidden answer the next one in order, an auto-repeated access key does nothing and a key
// pressed twice acts twice, a click answers at once unless it ends a double click that answered
// the window before, a minimised window comes back, and a window off the usable area is moved
// the least distance onto it.

#include "QtHost.h"

#include "ui/qt/Input.h"
#include "ui/qt/Placement.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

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

// A window manager that lags behind gives the focus for a moment to another window between a
// key's press and its release (on the desktop: a window the program has just hidden, or none at
// all): the button that Space holds down still clicks at the release.
class FocusElsewhere : public testing::TestWithParam<bool> {};

TEST_P(FocusElsewhere, SpaceOnAButtonClicksThoughTheFocusWentElsewhereMeanwhile)
{
    const bool ofTheProgram = GetParam();
    QtHost h;
    QWidget outside;
    outside.setWindowTitle(QStringLiteral("another program"));
    bool closedAtRelease = false;
    h.show(win::frmCategory,
           {
               [] { press(Qt::Key_D, Qt::AltModifier); },  // frmCatHelp, its focus on Close
               [&] {
                   QWidget* close = h.control(win::frmCatHelp, "cmdCancel");
                   ASSERT_EQ(QApplication::focusWidget(), close);
                   QTest::keyPress(close, Qt::Key_Space);
                   QWidget* elsewhere = ofTheProgram ? h.widget(win::frmCategory) : &outside;
                   if (!ofTheProgram)
                       outside.show();
                   elsewhere->activateWindow();
                   QTRY_VERIFY(QGuiApplication::focusWindow() == elsewhere->windowHandle());
                   QWidget* at = elsewhere->focusWidget() ? elsewhere->focusWidget() : elsewhere;
                   if (!ofTheProgram) {
                       // A key released outside the program never reaches it: the focus comes
                       // back first.
                       outside.hide();
                       h.widget(win::frmCatHelp)->activateWindow();
                       QTRY_VERIFY(QGuiApplication::focusWindow() ==
                                   h.widget(win::frmCatHelp)->windowHandle());
                       at = close;
                   }
                   // The release comes to the window that has the focus now.
                   QTest::keyRelease(at, Qt::Key_Space);
                   closedAtRelease = !h.window(win::frmCatHelp).visible();
                   outside.hide();
               },
               [] { press(Qt::Key_B, Qt::AltModifier); },
           });
    EXPECT_TRUE(closedAtRelease);
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusElsewhere, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ToAnotherWindowOfTheProgram" : "ToNoWindowOfTheProgram");
});

// A key event as the window system hands it on, at the widget that had the focus when the key
// was typed: with its scan code, its timestamp and the toolkit's repeat mark.
void sendKey(QWidget* at, QEvent::Type type, Qt::Key key, quint32 scanCode, quint64 time)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent e(type, key, Qt::NoModifier, scanCode, 0, 0, text, false);
    e.setTimestamp(time);
    QApplication::sendEvent(at, &e);
}

// A key pressed and released `times` times at the focus, every event with the same timestamp, as
// the assistive technology bridge hands them on (it stamps them 0), and as the X server stamps
// keys typed within a millisecond.
void pressed(Qt::Key key, quint32 scanCode, int times)
{
    QWidget* at = QApplication::focusWidget();
    for (int i = 0; i < times; ++i) {
        sendKey(at, QEvent::KeyPress, key, scanCode, 0);
        sendKey(at, QEvent::KeyRelease, key, scanCode, 0);
    }
}

TEST(KeyTwice, ReturnTwiceAnswersTwoWindowsInARow)
{
    QtHost h;
    h.show(win::frmStartDate, {[] { pressed(Qt::Key_Return, 36, 2); }});  // No
    // The second Return came while no window waited; it answers the next one, which would
    // otherwise wait for ever.
    h.show(win::frmBotCorrect, {});
    EXPECT_FALSE(h.window(win::frmBotCorrect).visible());
}

TEST(KeyTwice, SpaceTwiceOnACheckBoxUnticksAndTicksIt)
{
    QtHost h;
    const nw::ui::Ctl box = *h.window(win::frmPub).find("chkPub1");
    int afterTwo = -1;
    h.show(win::frmPub, {
                            [&] {
                                h.control(win::frmPub, "chkPub1")->setFocus();
                                pressed(Qt::Key_Space, 65, 2);
                                afterTwo = h.window(win::frmPub).value(box);
                                pressed(Qt::Key_Space, 65, 1);
                            },
                            [] { press(Qt::Key_B, Qt::AltModifier); },
                        });
    EXPECT_EQ(afterTwo, 1);                          // ticked as it was
    EXPECT_EQ(h.window(win::frmPub).value(box), 0);  // and once more, unticked
}

struct KeyStep {
    QEvent::Type type;
    quint32 scanCode;
    bool marked;    // the toolkit's repeat mark
    bool repeated;  // what the program takes it for
};

struct RepeatCase {
    const char* name;
    bool pressesOnly;
    std::vector<KeyStep> steps;
    bool forgetAfterFirst = false;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;

// clang-format off
const RepeatCase kRepeatCases[] = {
    // The server repeats a held key as presses alone.
    {"HeldKeyRepeatsAsPresses", true,
     {{kPress, 36, false, false}, {kPress, 36, false, true}, {kPress, 36, false, true},
      {kRelease, 36, false, false}}},
    {"PressedAgainAfterItsReleaseIsNoRepeatWhateverTheToolkitGuesses", true,
     {{kPress, 36, false, false}, {kRelease, 36, true, false}, {kPress, 36, true, false},
      {kRelease, 36, false, false}}},
    {"AnotherKeyDownDoesNotHideARepeat", true,
     {{kPress, 36, false, false}, {kPress, 65, false, false}, {kPress, 36, false, true},
      {kRelease, 65, false, false}, {kPress, 65, false, false}}},
    {"AKeyWithoutAScanCodeTakesTheToolkitsMark", true,
     {{kPress, 0, false, false}, {kPress, 0, false, false}, {kPress, 0, true, true}}},
    {"AKeyHeldWhenTheProgramLostTheKeyboardIsPressedAfresh", true,
     {{kPress, 36, false, false}, {kPress, 36, false, false}}, true},
    // Elsewhere the toolkit's mark stands, and no timestamp is guessed from.
    {"ElsewhereTheToolkitsMarkStands", false,
     {{kPress, 36, false, false}, {kRelease, 36, false, false}, {kPress, 36, false, false},
      {kRelease, 36, true, true}, {kPress, 36, true, true}}},
};
// clang-format on

class KeyRepeatsTest : public testing::TestWithParam<RepeatCase> {};

TEST_P(KeyRepeatsTest, TellsARepeatFromAPress)
{
    const RepeatCase& c = GetParam();
    nw::ui::qt::KeyRepeats repeats(c.pressesOnly);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const KeyStep& k = c.steps[i];
        EXPECT_EQ(repeats.repeated(k.type, k.scanCode, k.marked), k.repeated) << "step " << i + 1;
        if (i == 0 && c.forgetAfterFirst)
            repeats.forget();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyRepeatsTest, testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A key's release that went elsewhere while the program did not have the keyboard: the keys
// held as it takes the keyboard again tell a new press from a repeat.
TEST(KeyRepeats, AKeyReleasedElsewhereIsPressedAfresh)
{
    struct Case {
        const char* name;
        std::vector<quint32> heldAtFocus;
        bool nextIsRepeat;
    };
    const Case cases[] = {
        {"released elsewhere", {}, false},
        {"another key held", {50}, false},
        {"still held", {36}, true},
        {"held with another", {50, 36}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nw::ui::qt::KeyRepeats repeats(true);
        EXPECT_FALSE(repeats.repeated(kPress, 36, false));
        EXPECT_FALSE(repeats.repeated(kPress, 50, false));
        EXPECT_FALSE(repeats.repeated(kRelease, 50, false));
        repeats.keysDown([&c](quint32 code) {
            return std::find(c.heldAtFocus.begin(), c.heldAtFocus.end(), code) !=
                   c.heldAtFocus.end();
        });
        EXPECT_EQ(repeats.repeated(kPress, 36, false), c.nextIsRepeat);
        EXPECT_TRUE(repeats.repeated(kPress, 36, false)) << "now down: a repeat";
        EXPECT_FALSE(repeats.repeated(kPress, 50, false)) << "released here: a new press";
    }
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

// A left click at a control, at the given time, the pointer at `global` on the screen (at the
// control's centre when not given).
void clickAt(QWidget* control, quint64 time, std::optional<QPointF> global = std::nullopt)
{
    const QPointF local = QRectF(control->rect()).center();
    const QPointF at = global.value_or(QPointF(control->mapToGlobal(local.toPoint())));
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, local, at, Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        e.setTimestamp(time);
        QApplication::sendEvent(control, &e);
    }
}

TEST(Clicks, ASingleClickAnswersAtOnceAfterTheWindowAppeared)
{
    const Interval interval(60000);
    QtHost h;
    h.show(win::frmPubDate, {[&] { clickAt(h.control(win::frmPubDate, "cmdNext"), 1000); }});
    EXPECT_EQ(h.state().intPubYear, 1952);
}

struct SecondClickCase {
    const char* name;
    quint64 after;  // ms after the first click
    qreal moved;    // pixels from where the first click was
    bool answers;   // whether the second click answers the window it falls on
};

void PrintTo(const SecondClickCase& c, std::ostream* os) { *os << c.name; }

// With an interval of 300 ms and the toolkit's distance of a few pixels.
// clang-format off
const SecondClickCase kSecondClicks[] = {
    {"SamePlaceWithinTheIntervalIsTheSecondOfADoubleClick", 60, 0, false},
    {"MovedLessThanTheDistanceIsTheSecondOfADoubleClick", 299, 2, false},
    {"AfterTheIntervalAnswers", 301, 0, true},
    {"FarFromTheFirstAnswers", 60, 40, true},
};
// clang-format on

class SecondClick : public testing::TestWithParam<SecondClickCase> {};

// The first click answers frmCategory; the second comes on frmPubDate, shown in its place.
TEST_P(SecondClick, IsKeptFromTheNextWindowOnlyWhenItEndsADoubleClick)
{
    const SecondClickCase& c = GetParam();
    const Interval interval(300);
    QtHost h;
    QWidget* next = nullptr;
    QPointF where;
    h.show(win::frmPubDate, {[&] {
               // Where the second click will fall, for the first click to have been there.
               next = h.control(win::frmPubDate, "cmdNext");
               where = QPointF(next->mapToGlobal(next->rect().center()));
               press(Qt::Key_B, Qt::AltModifier);
           }});
    const quint64 first = 5000;
    h.show(win::frmCategory,
           {[&] { clickAt(h.control(win::frmCategory, "cmdNext"), first, where); }});
    ASSERT_FALSE(h.window(win::frmCategory).visible());
    bool stillUp = false;
    h.show(win::frmPubDate, {
                                [&] {
                                    clickAt(next, first + c.after, where + QPointF(c.moved, 0));
                                    stillUp = h.window(win::frmPubDate).visible();
                                    if (stillUp)
                                        press(Qt::Key_B, Qt::AltModifier);
                                },
                            });
    EXPECT_EQ(stillUp, !c.answers);
    EXPECT_EQ(h.state().intNav, c.answers ? 0 : 1);  // answered by Next, else left by Back
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondClick, testing::ValuesIn(kSecondClicks),
                         [](const auto& info) { return std::string(info.param.name); });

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
