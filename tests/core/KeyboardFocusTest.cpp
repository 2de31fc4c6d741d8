// The keyboard rules over the window model, which both backends follow: Tab stops in the focus
// order (of an option group only its selected button, or its first when none is), the arrows
// inside a group, and the buttons an access letter goes to; and how the controls stack.

#include "ui/KeyboardFocus.h"
#include "ui/CaptionLayout.h"
#include "ui/Stacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using nw::ui::ControlDef;
using nw::ui::ControlKind;
using nw::ui::Ctl;
using nw::ui::kSelected;

// clang-format off
constexpr ControlDef kControls[] = {
    {.name = "cmdBack", .kind = ControlKind::Button, .caption = "&Back", .focus = 4},
    {.name = "cmdNext", .kind = ControlKind::Button, .caption = "&Next", .focus = 3},
    {.name = "cmdNote", .kind = ControlKind::Button, .caption = "&Notes", .focus = 5},
    {.name = "fraWhen", .kind = ControlKind::Frame, .caption = "When?"},
    {.name = "optEarly", .kind = ControlKind::Option, .container = "fraWhen", .caption = "Early", .focus = 0},
    {.name = "optMid", .kind = ControlKind::Option, .container = "fraWhen", .caption = "Middle", .focus = 1},
    {.name = "optLate", .kind = ControlKind::Option, .container = "fraWhen", .caption = "Late", .focus = 2},
    {.name = "lblQuestion", .kind = ControlKind::Label, .caption = "A question"},
    {.name = "chkSure", .kind = ControlKind::Check, .caption = "Sure", .focus = 6},
};
// clang-format on
constexpr nw::ui::WindowDef kWindow{.name = "frmTest", .controls = kControls};

// Each number is the control's row in kControls, counted from 0, so cmdNote in the third row is
// note{2}. A row added or moved in the table shifts the ones after it, and these must follow.
constexpr Ctl back{0}, next{1}, note{2}, frame{3}, early{4}, mid{5}, late{6}, label{7}, sure{8};

// The stops of Tab from the first, once round (eight at the most).
std::vector<Ctl> tabCycle(const nw::ui::Window& w)
{
    std::vector<Ctl> seen;
    // Starting from nullopt asks for the first stop. The walk ends when no stop is left or when it
    // comes back to the first; the limit of eight ends it should Tab ever circle among later stops
    // without meeting the first again.
    for (auto at = nw::ui::nextStop(w, std::nullopt, true); at && seen.size() < 8;
         at = nw::ui::nextStop(w, at, true)) {
        // Checked before the stop is added, so the first one is listed once and not again at the
        // end.
        if (!seen.empty() && *at == seen.front())
            break;
        seen.push_back(*at);
    }
    return seen;
}

// GoogleTest builds the fixture anew for each test, so a focus, value or flag set in one test does
// not reach the next.
struct FocusTest : testing::Test {
    nw::ui::Window w{0, kWindow, nullptr};
};

TEST_F(FocusTest, TabVisitsTheFocusOrderWithTheGroupAsOneStopAtItsFirstButton)
{
    std::vector<Ctl> seen;
    std::optional<Ctl> at;
    // Five stops and a sixth step to see the order wrap. The focus numbers run early 0, mid 1,
    // late 2, next 3, back 4, note 5, sure 6; mid and late are passed over because the group
    // already had its stop at early.
    for (int i = 0; i < 6; ++i) {
        at = nw::ui::nextStop(w, at, true);
        ASSERT_TRUE(at);
        seen.push_back(*at);
    }
    EXPECT_EQ(seen, (std::vector<Ctl>{early, next, back, note, sure, early}));
    EXPECT_EQ(nw::ui::nextStop(w, early, false), sure);
}

TEST_F(FocusTest, TheSelectedOptionIsTheGroupsStopAndDisabledControlsAreNone)
{
    // With late selected the group's stop moves to it, although early comes first in the focus
    // order. From next (3), Tab then passes the disabled back (4) and lands on note (5).
    w.setValue(Ctl{late}, kSelected);
    w.setEnabled(Ctl{back}, false);
    EXPECT_EQ(nw::ui::nextStop(w, std::nullopt, true), late);
    EXPECT_EQ(nw::ui::nextStop(w, next, true), note);
    // The first showing goes to the first enabled control in the order, stop or not.
    EXPECT_EQ(nw::ui::initialFocus(w), early);
}

TEST_F(FocusTest, TheFocusComesBackToTheControlThatHadIt)
{
    w.focus = note;
    EXPECT_EQ(nw::ui::initialFocus(w), note);
    // A hidden control cannot take the focus back, so the choice falls to the first in the order
    // again, though w.focus still names note.
    w.setVisible(Ctl{note}, false);
    EXPECT_EQ(nw::ui::initialFocus(w), early);
}

TEST_F(FocusTest, ArrowsGoRoundTheGroupOnly)
{
    EXPECT_EQ(nw::ui::nextInGroup(w, early, true), mid);
    EXPECT_EQ(nw::ui::nextInGroup(w, late, true), early);
    EXPECT_EQ(nw::ui::nextInGroup(w, early, false), late);
    // A button belongs to no option group, so there is nothing for the arrows to go round.
    EXPECT_EQ(nw::ui::nextInGroup(w, next, true), std::nullopt);
}

TEST_F(FocusTest, AnAccessLetterOfOneButtonClicksItAndOfTwoGoesBetweenThem)
{
    EXPECT_EQ(nw::ui::accessTarget(w, 'B'), back);
    EXPECT_EQ(nw::ui::accessButtons(w, 'N'), (std::vector<Ctl>{next, note}));
    w.focus = next;
    // With two buttons on one letter the answer depends on w.focus: from either of them the key
    // leads to the other.
    EXPECT_EQ(nw::ui::accessTarget(w, 'N'), note);
    w.focus = note;
    EXPECT_EQ(nw::ui::accessTarget(w, 'N'), next);
    EXPECT_EQ(nw::ui::accessTarget(w, 'Q'), std::nullopt);
    w.setEnabled(Ctl{back}, false);
    EXPECT_EQ(nw::ui::accessTarget(w, 'B'), std::nullopt);
}

TEST(Stacking, LabelsLieBehindTheOtherKindsAndAFramesContentsOverIt)
{
    // The order runs from back to front, so its first entry is drawn first and lies behind the
    // rest.
    const std::vector<std::size_t> order = nw::ui::stackingOrder(kWindow);
    // A control missing from the order would get the position order.size() and seem to lie in
    // front of everything; the size is asserted before any positions are compared.
    const auto at = [&order](Ctl c) {
        return std::find(order.begin(), order.end(), static_cast<std::size_t>(c.index)) -
               order.begin();
    };
    ASSERT_EQ(order.size(), std::size(kControls));
    EXPECT_EQ(order.front(), static_cast<std::size_t>(label.index));
    EXPECT_LT(at(frame), at(early));
    // Earlier in the table lies in front: drawn later.
    EXPECT_LT(at(note), at(next));
    EXPECT_LT(at(next), at(back));
}

TEST(AccessCaption, TheAmpersandMarksTheLetterAndADoubledOneStandsForItself)
{
    const auto a = nw::ui::accessCaption("Fish && &Chips");
    EXPECT_EQ(a.text, "Fish & Chips");
    // The letter's place is counted in the text as shown, not in the caption: C is at 7 in "Fish &
    // Chips" but at 9 in "Fish && &Chips".
    EXPECT_EQ(a.letter, 7u);
    EXPECT_EQ(nw::ui::accessCaption("None").letter, nw::ui::kNoLetter);
}

TEST_F(FocusTest, AnAccessKeyClicksOnlyTheOneButtonWithItsLetterInEitherCase)
{
    EXPECT_EQ(nw::ui::accessButtons(w, 'n'), nw::ui::accessButtons(w, 'N'));
    const nw::ui::AccessKeyPress one = nw::ui::pressAccessKey(w, 'b');
    EXPECT_EQ(one.button, back);
    EXPECT_TRUE(one.clicks);
    // Both Next and Notes answer to N, so the key picks a button to move to but does not click it.
    const nw::ui::AccessKeyPress two = nw::ui::pressAccessKey(w, 'N');
    EXPECT_EQ(two.button, next);
    EXPECT_FALSE(two.clicks);
    EXPECT_EQ(nw::ui::pressAccessKey(w, 'Q').button, std::nullopt);
}

// A frame that holds a group and a button, a button beside it, and a button whose container is
// a label: no frame, so the window never places it.
// clang-format off
constexpr ControlDef kFramed[] = {
    {.name = "cmdOut", .kind = ControlKind::Button, .caption = "&Out", .focus = 0},
    {.name = "fraIn", .kind = ControlKind::Frame, .caption = "In"},
    {.name = "optA", .kind = ControlKind::Option, .container = "fraIn", .caption = "A", .focus = 1},
    {.name = "optB", .kind = ControlKind::Option, .container = "fraIn", .caption = "B", .focus = 2},
    {.name = "cmdIn", .kind = ControlKind::Button, .container = "fraIn", .caption = "&In", .focus = 3},
    {.name = "lblNote", .kind = ControlKind::Label, .caption = "Note"},
    {.name = "cmdLost", .kind = ControlKind::Button, .container = "lblNote", .caption = "&Lost", .focus = 4},
};
// clang-format on
constexpr nw::ui::WindowDef kFramedWindow{.name = "frmFramed", .controls = kFramed};

// Rows of kFramed; 5, the label, has no constant here, which is why lostButton is 6.
constexpr Ctl outside{0}, frameIn{1}, groupA{2}, groupB{3}, inside{4}, lostButton{6};

TEST(FocusThroughFrames, AControlIsReachedOnlyWhileEveryFrameAroundItIsEnabledAndVisible)
{
    struct Case {
        const char* what;
        bool enabled, visible;
        std::vector<Ctl> cycle;
        // Where the focus goes when it cannot return to the button inside the frame.
        Ctl first;
        std::optional<Ctl> in;  // where Alt+I goes
    };
    const Case cases[] = {
        {"the frame as it stands", true, true, {outside, groupA, inside}, outside, inside},
        {"the frame disabled", false, true, {outside}, outside, std::nullopt},
        {"the frame hidden", true, false, {outside}, outside, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nw::ui::Window w{0, kFramedWindow, nullptr};
        // Only the frame's own flags change. The controls inside keep theirs, so whatever becomes
        // unreachable does so through the frame.
        w.setEnabled(Ctl{frameIn}, c.enabled);
        w.setVisible(Ctl{frameIn}, c.visible);
        EXPECT_EQ(tabCycle(w), c.cycle);
        EXPECT_EQ(nw::ui::accessTarget(w, 'I'), c.in);
        // The focus left inside the frame does not come back to it while the frame is shut.
        w.focus = inside;
        EXPECT_EQ(nw::ui::initialFocus(w), c.enabled && c.visible ? inside : c.first);
        // Being shown depends on visibility alone, being usable on both flags: in the disabled
        // frame groupB is still shown but not usable.
        EXPECT_EQ(nw::ui::shown(w, Ctl{groupB}), c.visible);
        EXPECT_EQ(nw::ui::usable(w, Ctl{groupB}), c.visible && c.enabled);
    }
}

TEST(FocusThroughFrames, AControlInAContainerThatIsNoFrameIsNeitherPlacedNorReached)
{
    nw::ui::Window w{0, kFramedWindow, nullptr};
    const std::vector<std::size_t> order = nw::ui::stackingOrder(kFramedWindow);
    EXPECT_EQ(std::count(order.begin(), order.end(), static_cast<std::size_t>(lostButton.index)),
              0);
    // Seven rows give six places: the label itself is stacked, and only the button that names it
    // as container is left out.
    EXPECT_EQ(order.size(), std::size(kFramed) - 1);
    // The focus order lists both options of the group, where Tab would stop at just one of them.
    EXPECT_EQ(nw::ui::focusOrder(w), (std::vector<Ctl>{outside, groupA, groupB, inside}));
    EXPECT_EQ(nw::ui::accessTarget(w, 'L'), std::nullopt);
    w.focus = lostButton;
    EXPECT_EQ(nw::ui::initialFocus(w), outside);
    const nw::ui::Containers frames(kFramedWindow);
    EXPECT_FALSE(frames.inWindow(Ctl{lostButton}));
    // No frame is also the answer for a control lying directly in the window, so inWindow is what
    // tells the two apart.
    EXPECT_EQ(frames.frameOf(Ctl{lostButton}), std::nullopt);
    EXPECT_EQ(frames.frameOf(Ctl{inside}), Ctl{frameIn});
}

TEST(AccessCaption, TheKeyIsTheMarkedLetterInUpperCase)
{
    struct Case {
        std::string_view caption;
        char key;
    };
    // A key of 0 means that no letter is marked, as when a space or nothing follows the ampersand.
    // In "&&&Go" the first two make a plain ampersand and the third marks G. A digit can be a key
    // too.
    const Case cases[] = {
        {"&yes", 'Y'}, {"New &name", 'N'}, {"&3 years", '3'}, {"Fish && Chips", 0},
        {"& x", 0},    {"Ends &", 0},      {"&&&Go", 'G'},    {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nw::ui::accessKey(c.caption), c.key) << c.caption;
}

}  // namespace
