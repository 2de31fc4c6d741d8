// The hand-over of the keyboard from window to window, driven by made-up window system events,
// with no display: a window mapped late, the focus given to a window already hidden, a window
// hidden before it was ever mapped, a manager that maps without focusing, a double click that
// ends on the desktop, a window taken off the screen from outside, and a manager that starts
// after the program.

#include "ui/qt/Handover.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using nw::ui::qt::Handover;
using State = Handover::State;
using Fallback = Handover::Fallback;

// Records what the machine asks for; the window system's answers are the test's to give.
class FakeDesktop final : public Handover::Desktop {
public:
    void takeFocus(int w) override { asked.push_back("focus " + std::to_string(w)); }
    void unmap(int w) override { asked.push_back("unmap " + std::to_string(w)); }
    void map(int w) override { asked.push_back("map " + std::to_string(w)); }
    void keysGoOn() override { asked.push_back("keys"); }
    void start(Fallback f) override { running.insert(f); }
    void stop(Fallback f) override { running.erase(f); }

    // What was asked since the last call.
    std::vector<std::string> take() { return std::exchange(asked, {}); }

    std::vector<std::string> asked;
    std::set<Fallback> running;
};

constexpr int kQuestion = 3, kHelp = 4, kNext = 5;

class HandoverCase : public testing::Test {
protected:
    // The program shows a window and makes it active, as the screen host does.
    void show(int w)
    {
        machine.presented(w);
        machine.activated(w);
    }
    // The window on the screen and focused by a manager that does so, as openbox does.
    void up(int w)
    {
        machine.mapped(w);
        machine.focusIn(w);
    }
    // The fallback runs out, if it runs.
    void expire(Fallback f)
    {
        if (desktop.running.erase(f))
            machine.expired(f);
    }

    FakeDesktop desktop;
    Handover machine{desktop, true};
};

using Asked = std::vector<std::string>;

TEST_F(HandoverCase, AWindowHiddenStaysOnTheScreenUntilTheNextOneHasTheFocus)
{
    show(kQuestion);
    up(kQuestion);
    desktop.take();
    machine.concealed(kQuestion);
    show(kNext);
    EXPECT_EQ(machine.state(kQuestion), State::Leaving);
    EXPECT_TRUE(machine.waitsFor(kNext));  // the keys typed ahead wait for it
    machine.mapped(kNext);
    EXPECT_FALSE(machine.waitsFor(kNext));
    EXPECT_EQ(desktop.take(), (Asked{"keys", "focus 5"}));
    machine.focusIn(kNext);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
    EXPECT_EQ(machine.state(kQuestion), State::Gone);
    EXPECT_EQ(machine.state(kNext), State::Focused);
    // The program's own unmap is not one from outside.
    machine.unmapped(kQuestion);
    EXPECT_EQ(desktop.take(), Asked{});
}

TEST_F(HandoverCase, AWindowMappedLateTakesTheFocusAndTheKeysThen)
{
    show(kQuestion);
    EXPECT_EQ(machine.state(kQuestion), State::Presented);
    EXPECT_TRUE(machine.waitsFor(kQuestion));
    EXPECT_EQ(desktop.take(), Asked{});  // nothing to focus before it is on the screen
    machine.mapped(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"keys", "focus 3"}));
    EXPECT_EQ(machine.state(kQuestion), State::OnScreen);
}

TEST_F(HandoverCase, TheFocusTellsAWindowIsOnTheScreenBeforeItsMapIsTold)
{
    show(kQuestion);
    up(kQuestion);
    machine.concealed(kQuestion);
    show(kNext);
    desktop.take();
    machine.focusIn(kNext);
    EXPECT_EQ(machine.state(kNext), State::Focused);
    EXPECT_FALSE(machine.waitsFor(kNext));
    EXPECT_EQ(machine.state(kQuestion), State::Gone);
    const Asked asked = desktop.take();
    EXPECT_EQ(asked.front(), "keys");
    EXPECT_EQ(asked.back(), "unmap 3");
    machine.mapped(kNext);  // told late: nothing more
    EXPECT_EQ(desktop.take(), Asked{});
}

TEST_F(HandoverCase, AManagerThatNeverMapsTheWindowHoldsTheKeysOnlyForABoundedTime)
{
    show(kQuestion);
    ASSERT_TRUE(desktop.running.count(Fallback::MapBound));
    expire(Fallback::MapBound);
    EXPECT_EQ(desktop.take(), (Asked{"keys"}));
    EXPECT_FALSE(machine.waitsFor(kQuestion));
}

TEST_F(HandoverCase, AManagerThatMapsWithoutFocusingLeavesTheProgramToTakeTheFocus)
{
    show(kQuestion);
    machine.mapped(kQuestion);  // and no focus event
    EXPECT_EQ(desktop.take(), (Asked{"keys", "focus 3"}));
    machine.focusIn(kQuestion);  // the program's own request, answered
    machine.concealed(kQuestion);
    show(kNext);
    machine.mapped(kNext);
    EXPECT_EQ(desktop.take(), (Asked{"keys", "focus 5"}));
    // Until the next window has the focus, the one hidden stays on the screen.
    EXPECT_EQ(machine.state(kQuestion), State::Leaving);
    machine.focusIn(kNext);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
}

TEST_F(HandoverCase, TheFocusGivenToAWindowAlreadyHiddenGoesToTheActiveOne)
{
    show(kQuestion);
    up(kQuestion);
    machine.concealed(kQuestion);
    show(kNext);
    desktop.take();
    // A lagging manager focuses the hidden window again before it maps the next one: the
    // active window is not on the screen yet, and nothing is asked.
    machine.focusIn(kQuestion);
    EXPECT_EQ(desktop.take(), Asked{});
    EXPECT_EQ(machine.state(kQuestion), State::Leaving);
    machine.mapped(kNext);
    EXPECT_EQ(desktop.take(), (Asked{"keys", "focus 5"}));
    // Once it is there, a focus given to the hidden window is taken back at once.
    machine.focusIn(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"focus 5"}));
    machine.focusIn(kNext);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
}

TEST_F(HandoverCase, AWindowHiddenBeforeItWasEverMappedIsKeptOffTheScreen)
{
    show(kQuestion);
    expire(Fallback::MapBound);  // the keys typed ahead answered it anyway
    desktop.take();
    machine.concealed(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
    show(kNext);
    // The manager maps it late, and would give it the focus.
    machine.mapped(kQuestion);
    machine.focusIn(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
    EXPECT_EQ(machine.state(kQuestion), State::Gone);
    EXPECT_EQ(machine.state(kNext), State::Presented);
    EXPECT_TRUE(machine.waitsFor(kNext));
}

TEST_F(HandoverCase, AManagerThatNeverFocusesTheNextWindowHasTheHiddenOneGoAnyway)
{
    show(kQuestion);
    up(kQuestion);
    machine.concealed(kQuestion);
    show(kNext);
    desktop.take();
    // Counted from the time the next window is on the screen.
    expire(Fallback::LeaveAnyway);
    EXPECT_EQ(desktop.take(), Asked{});
    machine.mapped(kNext);
    desktop.take();
    expire(Fallback::LeaveAnyway);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
}

// A double click on a help window's Cancel: the first click closes it, and the question
// underneath, still on the screen, is active again; the second click falls on the desktop, for
// which the manager takes the focus.
TEST_F(HandoverCase, TheFocusLostToTheDesktopJustAfterAWindowIsActiveAgainIsTakenBack)
{
    show(kQuestion);
    up(kQuestion);
    show(kHelp);
    up(kHelp);
    expire(Fallback::TakeBack);
    desktop.take();
    machine.concealed(kHelp);
    machine.activated(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"focus 3"}));
    machine.focusIn(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 4"}));
    machine.focusOut();  // the second click, on the desktop
    EXPECT_EQ(desktop.take(), (Asked{"focus 3"}));
    // Later, the user may have gone to another program on purpose.
    machine.focusIn(kQuestion);
    expire(Fallback::TakeBack);
    machine.focusOut();
    EXPECT_EQ(desktop.take(), Asked{});
    EXPECT_EQ(machine.state(kQuestion), State::OnScreen);
}

TEST_F(HandoverCase, AWindowTakenOffTheScreenFromOutsideComesBack)
{
    show(kQuestion);
    up(kQuestion);
    expire(Fallback::TakeBack);
    desktop.take();
    machine.unmapped(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"map 3"}));
    EXPECT_EQ(machine.state(kQuestion), State::Presented);
    machine.mapped(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"focus 3"}));
}

// A manager that starts takes the window into its frame (an unmap and a map), then takes the
// focus for a window of its own.
TEST_F(HandoverCase, AManagerStartedAfterTheProgramLeavesTheFocusWithIt)
{
    show(kQuestion);
    machine.mapped(kQuestion);
    machine.focusIn(kQuestion);
    expire(Fallback::TakeBack);
    desktop.take();
    machine.unmapped(kQuestion);
    machine.mapped(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"map 3", "focus 3"}));
    machine.focusOut();
    EXPECT_EQ(desktop.take(), (Asked{"focus 3"}));
}

TEST(Handover, WithoutHoldingAWindowHiddenGoesAtOnce)
{
    FakeDesktop desktop;
    Handover machine(desktop, false);
    machine.presented(kQuestion);
    machine.activated(kQuestion);
    machine.mapped(kQuestion);
    desktop.take();
    machine.concealed(kQuestion);
    EXPECT_EQ(desktop.take(), (Asked{"unmap 3"}));
    EXPECT_EQ(machine.state(kQuestion), State::Gone);
}

}  // namespace
