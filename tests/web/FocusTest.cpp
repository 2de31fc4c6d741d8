// The page's keyboard rules over the window model: Tab stops in the focus order (of an option
// group only its selected button, or its first when none is), the arrows inside a group, and
// the buttons an access letter goes to.

#include "ui/web/Focus.h"
#include "ui/web/Paint.h"

#include <gtest/gtest.h>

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

// Each value is the control's index in kControls, since the tests wrap these numbers in Ctl and
// compare them with the indices the focus functions return. The two lists must keep the same
// order: a control put into the table before optLate would make late, now 6, name a different one.
enum : int { back, next, note, frame, early, mid, late, label, sure };

struct FocusTest : testing::Test {
    // GoogleTest builds a new fixture for each test, so a value, focus or disabled control set in
    // one does not carry over to the next.
    nw::ui::Window w{0, kWindow, nullptr};
};

TEST_F(FocusTest, TabVisitsTheFocusOrderWithTheGroupAsOneStopAtItsFirstButton)
{
    std::vector<int> seen;
    // -1 stands for no current stop. Each result is fed back in as the next start, and the sixth
    // step shows the order wrapping after five stops.
    for (int at = -1, i = 0; i < 6; ++i)
        seen.push_back(at = nw::ui::web::nextStop(w, at, true));
    // With no option selected, mid and late are passed over, so focus 0 is followed by 3, 4, 5 and
    // 6.
    EXPECT_EQ(seen, (std::vector<int>{early, next, back, note, sure, early}));
    EXPECT_EQ(nw::ui::web::nextStop(w, early, false), sure);
}

TEST_F(FocusTest, TheSelectedOptionIsTheGroupsStopAndDisabledControlsAreNone)
{
    w.setValue(Ctl{late}, kSelected);
    w.setEnabled(Ctl{back}, false);
    EXPECT_EQ(nw::ui::web::nextStop(w, -1, true), late);
    // back, at focus 4, is disabled, so Tab goes from 3 straight to 5.
    EXPECT_EQ(nw::ui::web::nextStop(w, next, true), note);
    // The first showing goes to the first enabled control in the order, stop or not.
    EXPECT_EQ(nw::ui::web::initialFocus(w), early);
}

TEST_F(FocusTest, TheFocusComesBackToTheControlThatHadIt)
{
    w.focus = note;
    EXPECT_EQ(nw::ui::web::initialFocus(w), note);
    // A remembered focus counts only while its control can be shown; once hidden, the choice falls
    // back to focus 0.
    w.setVisible(Ctl{note}, false);
    EXPECT_EQ(nw::ui::web::initialFocus(w), early);
}

TEST_F(FocusTest, ArrowsGoRoundTheGroupOnly)
{
    EXPECT_EQ(nw::ui::web::nextInGroup(w, early, true), mid);
    EXPECT_EQ(nw::ui::web::nextInGroup(w, late, true), early);
    EXPECT_EQ(nw::ui::web::nextInGroup(w, early, false), late);
    // A button outside any option group has no neighbour for the arrows, which gives -1.
    EXPECT_EQ(nw::ui::web::nextInGroup(w, next, true), -1);
}

TEST_F(FocusTest, AnAccessLetterOfOneButtonClicksItAndOfTwoGoesBetweenThem)
{
    EXPECT_EQ(nw::ui::web::accessTarget(w, 'B'), back);
    EXPECT_EQ(nw::ui::web::accessButtons(w, 'N'), (std::vector<int>{next, note}));
    w.focus = next;
    // With two buttons on one letter, the target depends on w.focus: the letter moves on from the
    // button that has it, and from the last back to the first.
    EXPECT_EQ(nw::ui::web::accessTarget(w, 'N'), note);
    w.focus = note;
    EXPECT_EQ(nw::ui::web::accessTarget(w, 'N'), next);
    EXPECT_EQ(nw::ui::web::accessTarget(w, 'Q'), -1);
    w.setEnabled(Ctl{back}, false);
    EXPECT_EQ(nw::ui::web::accessTarget(w, 'B'), -1);
}

TEST(Stacking, LabelsLieBehindTheOtherKindsAndAFramesContentsOverIt)
{
    const std::vector<std::size_t> order = nw::ui::web::stackingOrder(kWindow);
    // Turns a control's index into its place in the drawing order, where a larger place is drawn
    // later and so lies in front.
    const auto at = [&order](int i) {
        return std::find(order.begin(), order.end(), static_cast<std::size_t>(i)) - order.begin();
    };
    ASSERT_EQ(order.size(), std::size(kControls));
    EXPECT_EQ(order.front(), static_cast<std::size_t>(label));
    EXPECT_LT(at(frame), at(early));
    // Earlier in the table lies in front: drawn later.
    EXPECT_LT(at(note), at(next));
    EXPECT_LT(at(next), at(back));
}

TEST(AccessCaption, TheAmpersandMarksTheLetterAndADoubledOneStandsForItself)
{
    const auto a = nw::ui::web::accessCaption("Fish && &Chips");
    EXPECT_EQ(a.text, "Fish & Chips");
    // The index counts in the text as shown, not in the caption: C is at 7 in "Fish & Chips" but
    // at 9 in the marked string.
    EXPECT_EQ(a.letter, 7u);
    EXPECT_EQ(nw::ui::web::accessCaption("None").letter, nw::ui::web::kNoLetter);
}

}  // namespace
