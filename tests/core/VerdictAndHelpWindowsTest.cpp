// The verdict windows, the opening window and the reference windows, each shown on its own with
// scripted input, and a reference window opened from a real question window.

#include "Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nw {
namespace {

using test::answered;
using test::ctl;
using test::Harness;
using test::name;
using test::WindowTable;
using test::WindowTest;

// The tests call this after the window has closed, so it reads the control's own flag as the last
// showing left it, not whether the control is on the screen now.
bool visible(Harness& h, win::Id id, std::string_view control)
{
    ui::Window& w = h.window(id);
    return w.state(ctl(w, control)).visible;
}

// For a text box the caption is its current text, including what a script typed into it, and it
// can still be read once the window has closed.
const std::string& text(Harness& h, win::Id id, std::string_view control)
{
    ui::Window& w = h.window(id);
    return w.caption(ctl(w, control));
}

// Distinct values in every field, so that a write to any of them shows.
FlowState sampleState()
{
    FlowState s;
    s.intCategory = 3;
    s.intPubYear = 1995;
    s.strArticle = "27.2";
    s.intNav = 7;
    s.blnRetainsBotName = kTrue;
    s.blnStatutory = kFalse;
    s.blnFailed = kTrue;
    return s;
}

// Compares field by field so that a failure names the field that changed. A field added to
// FlowState must be added here and in sampleState(), or a stray write to it goes unnoticed.
void expectSameState(const FlowState& a, const FlowState& b)
{
    EXPECT_EQ(a.intCategory, b.intCategory);
    EXPECT_EQ(a.intPubYear, b.intPubYear);
    EXPECT_EQ(a.strArticle, b.strArticle);
    EXPECT_EQ(a.intNav, b.intNav);
    EXPECT_EQ(a.blnRetainsBotName, b.blnRetainsBotName);
    EXPECT_EQ(a.blnStatutory, b.blnStatutory);
    EXPECT_EQ(a.blnFailed, b.blnFailed);
}

using ProsHelpWindow = WindowTest;

// Both limits are tested from either side: 1958 hides all three labels and 1959 shows lblVar
// alone; 1995 still shows lblVar alone and 1996 shows all three. Zero and the two ends of the
// 16-bit range check that extreme years fall on the expected side.
TEST_F(ProsHelpWindow, ParagraphsFollowThePeriodWithStrictThresholds)
{
    struct Case {
        std::int16_t intPubYear;
        bool forms;       // lblVar: later than 1958
        bool wordsPunct;  // lblWord and lblPunct: later than 1995
    };
    // One window shown again and again: the order alternates so that a paragraph left over
    // from the last showing would show.
    const Case cases[] = {
        {2010, true, true},  {1958, false, false}, {1996, true, true},  {1995, true, false},
        {1959, true, false}, {1952, false, false}, {2003, true, true},  {1972, true, false},
        {2009, true, true},  {0, false, false},    {32767, true, true}, {-32768, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intPubYear);
        h.state().intPubYear = c.intPubYear;
        h.state().intNav = 2;  // not a question window: it leaves the navigation code alone
        EXPECT_EQ(h.show(win::frmProsHelp, {"click cmdCancel"}), answered(win::frmProsHelp));
        EXPECT_EQ(visible(h, win::frmProsHelp, "lblVar"), c.forms);
        EXPECT_EQ(visible(h, win::frmProsHelp, "lblWord"), c.wordsPunct);
        EXPECT_EQ(visible(h, win::frmProsHelp, "lblPunct"), c.wordsPunct);
        // These two labels do not depend on the year and must stay up in every round.
        EXPECT_TRUE(visible(h, win::frmProsHelp, "Label1"));
        EXPECT_TRUE(visible(h, win::frmProsHelp, "Label2"));
        EXPECT_EQ(h.state().intNav, 2);
        EXPECT_EQ(h.state().intPubYear, c.intPubYear);
    }
}

using HelpWindow = WindowTable<win::Id>;

// The state is filled with the sample before the showing and compared with a fresh sample after
// it, so even intNav must still be 7: a reference window may not reset it as the question and
// verdict windows do.
TEST_P(HelpWindow, CancelClosesAndWritesNothing)
{
    const win::Id id = GetParam();
    h.state() = sampleState();
    EXPECT_EQ(h.show(id, {"click cmdCancel"}), answered(id));
    EXPECT_FALSE(h.ended);
    expectSameState(h.state(), sampleState());
    EXPECT_EQ(h.window(id).tag(), "");
}

INSTANTIATE_TEST_SUITE_P(HelpWindows, HelpWindow,
                         testing::Values(win::frmCatHelp, win::frmConsHelp, win::frmChimHelp,
                                         win::frmBotNameHelp, win::frmOrthHelp, win::frmProsHelp,
                                         win::frmTranslitHelp),
                         [](const auto& info) { return name(info.param); });

using HelpWindows = WindowTest;

TEST_F(HelpWindows, CancelReactivatesTheQuestionWindowUnderneath)
{
    // While the definitions are up the navigation code is spoilt; the category question's own
    // Activate must set it back when it becomes active again.
    h.beforeLine = [this](std::size_t i) {
        // Lines are counted from 0, so 2 is "click cmdCancel": the 9 is written while frmCatHelp
        // is still up, just before it closes.
        if (i == 2)
            h.state().intNav = 9;
    };
    // The "state" line runs after the help has closed and before Next. It must already show
    // intNav=0, which proves that the second activation replaced the 9. It still shows
    // intCategory=0 although optCat3 is selected, because the choice reaches the state only with
    // Next.
    const std::string out = h.show(win::frmCategory, {"select optCat3", "click cmdHelp",
                                                      "click cmdCancel", "state", "click cmdNext"});
    EXPECT_EQ(out, "show frmCategory\n"
                   "activate frmCategory\n"
                   "show frmCatHelp\n"
                   "activate frmCatHelp\n"
                   "hide frmCatHelp\n"
                   "activate frmCategory\n"
                   "state intCategory=0 intPubYear=0 strArticle=\"\" intNav=0 blnRetainsBotName=0 "
                   "blnStatutory=0 blnFailed=0\n"
                   "hide frmCategory\n");
    EXPECT_EQ(h.state().intNav, 0);
    EXPECT_EQ(h.state().intCategory, 3);  // the selection made before the help survived it

    // Back after closing the definitions still means Back.
    h.beforeLine = nullptr;
    EXPECT_EQ(h.show(win::frmCategory, {"click cmdHelp", "click cmdCancel", "click cmdBack"}),
              "show frmCategory\nactivate frmCategory\nshow frmCatHelp\nactivate frmCatHelp\n"
              "hide frmCatHelp\nactivate frmCategory\nhide frmCategory\n");
    // Back leaves 1 here, where Next left the 0 checked above, so the two ways out stay
    // distinguishable after a visit to the help.
    EXPECT_EQ(h.state().intNav, 1);
    // The help was shown from within the category window; once both have hidden, the host must be
    // back at depth 0.
    EXPECT_EQ(h.host().depth(), 0u);
}

// One button of one verdict window and the intNav it must leave behind. The windows differ: Back
// leaves 2 on frmAccepted and frmUnestablished but 1 on frmEstablished, and the button for a new
// name is cmdMore on the first two and cmdNewName on the last.
struct VerdictButtonCase {
    const char* what;
    win::Id verdict;
    const char* button;
    std::int16_t intNav;
};

void PrintTo(const VerdictButtonCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const VerdictButtonCase kVerdictButtons[] = {
    {"Accepted_Back", win::frmAccepted, "cmdBack", 2},
    {"Accepted_NewName", win::frmAccepted, "cmdMore", 0},
    {"Established_Back", win::frmEstablished, "cmdBack", 1},
    {"Established_NewName", win::frmEstablished, "cmdNewName", 0},
    {"Unestablished_Back", win::frmUnestablished, "cmdBack", 2},
    {"Unestablished_NewName", win::frmUnestablished, "cmdMore", 0},
};
// clang-format on

using VerdictButton = WindowTable<VerdictButtonCase>;

TEST_P(VerdictButton, LeavesItsNavigationCode)
{
    const VerdictButtonCase& c = GetParam();
    h.state() = sampleState();  // intNav 7: New name must leave the 0 of the Activate
    EXPECT_EQ(h.show(c.verdict, {std::string("click ") + c.button}), answered(c.verdict));
    EXPECT_FALSE(h.ended);
    // Only intNav may differ from the sample. The other six fields must come through unchanged, so
    // a button that cleared strArticle, for instance, would fail here.
    FlowState expected = sampleState();
    expected.intNav = c.intNav;
    expectSameState(h.state(), expected);
    EXPECT_EQ(h.window(c.verdict).tag(), "");
}

INSTANTIATE_TEST_SUITE_P(VerdictWindows, VerdictButton, testing::ValuesIn(kVerdictButtons),
                         test::kByWhat);

using ExitButton = WindowTable<win::Id>;

TEST_P(ExitButton, EndsAtOnce)
{
    const win::Id id = GetParam();
    // The lines after the Exit click must have no effect: the transcript stops at "end", with no
    // "hide", no state line and no answer to the later clicks.
    EXPECT_EQ(h.show(id, {"click cmdExit", "state", "click cmdBack", "click cmdNext"}),
              "show " + name(id) + "\nactivate " + name(id) + "\nend\n");
    EXPECT_TRUE(h.ended);
}

INSTANTIATE_TEST_SUITE_P(VerdictWindows, ExitButton,
                         testing::Values(win::frmCultSplash, win::frmAccepted, win::frmEstablished,
                                         win::frmUnestablished),
                         [](const auto& info) { return name(info.param); });

using OpeningWindow = WindowTest;

// The aliases of WindowTest name the same fixture type; each only gives its tests a suite name of
// their own.
TEST_F(OpeningWindow, NextOnlyHides)
{
    h.state() = sampleState();
    EXPECT_EQ(h.show(win::frmCultSplash, {"click cmdNext"}), answered(win::frmCultSplash));
    EXPECT_FALSE(h.ended);
    expectSameState(h.state(), sampleState());  // no Activate handler: even intNav stays
    EXPECT_EQ(h.window(win::frmCultSplash).tag(), "");
}

// A verdict window with an article box, and the button that closes it for a new name, which is not
// called the same on both windows.
struct ArticleVerdict {
    const char* what;
    win::Id id;
    const char* newName;
};

void PrintTo(const ArticleVerdict& c, std::ostream* os) { *os << c.what; }

using ArticleBox = WindowTable<ArticleVerdict>;

TEST_P(ArticleBox, ShowsTheReferenceAtEveryShowing)
{
    const ArticleVerdict& v = GetParam();
    // Each round the user types over the box; the next showing must put the reference back,
    // also when it has not changed.
    const char* const articles[] = {"18.1", "18.1", "29.1, 29.2", "App.X h"};
    for (const char* article : articles) {
        SCOPED_TRACE(article);
        h.state().strArticle = article;
        // The order of the script matters: "look" records the box as the showing filled it, before
        // "type" overwrites it, and the click then closes the window with the typed text still in
        // the box.
        const std::string out = h.show(
            v.id, {"look", "type txtArticle  typed by hand ", std::string("click ") + v.newName});
        // The pattern runs from line break to line break, so the whole text must match: "18.1"
        // would not be found in a box that reads "18.1, 29.2".
        EXPECT_NE(out.find("\n  txtArticle textbox visible=1 enabled=1 value=- text=\"" +
                           std::string(article) + "\"\n"),
                  std::string::npos)
            << out;
        // Proves that the typing took effect, outer spaces included, so the next round really
        // starts from a wrong text. Without this, a box that ignored input would pass.
        EXPECT_EQ(text(h, v.id, "txtArticle"), " typed by hand ");
        EXPECT_EQ(h.state().strArticle, article);  // the box is never read back
    }
}

INSTANTIATE_TEST_SUITE_P(
    VerdictWindows, ArticleBox,
    testing::Values(ArticleVerdict{"Established", win::frmEstablished, "cmdNewName"},
                    ArticleVerdict{"Unestablished", win::frmUnestablished, "cmdMore"}),
    test::kByWhat);

using VerdictWindows = WindowTest;

TEST_F(VerdictWindows, AcceptedShowsTheStatutoryNotesTogether)
{
    // The order covers all four steps from one showing to the next: on to off, off to off, off to
    // on, and on to on. Notes that were only ever switched one way would fail.
    const std::int16_t statutory[] = {kTrue, kFalse, kFalse, kTrue, kTrue, kFalse};
    for (std::int16_t s : statutory) {
        SCOPED_TRACE(s);
        h.state().blnStatutory = s;
        h.show(win::frmAccepted, {"click cmdMore"});
        EXPECT_EQ(visible(h, win::frmAccepted, "lblInfo1"), s == kTrue);
        EXPECT_EQ(visible(h, win::frmAccepted, "lblInfo2"), s == kTrue);
        // The title does not depend on blnStatutory and stays up in each round.
        EXPECT_TRUE(visible(h, win::frmAccepted, "lblTitle"));
    }
}

TEST_F(VerdictWindows, UnestablishedShowsTheTradeDesignationNoteOnlyForCategory4)
{
    struct Case {
        std::int16_t intCategory;
        bool note;
    };
    // Category 4 comes up twice, followed by 5 and then by 0, so the note must also disappear
    // again on the same window. The neighbours 3 and 5 rule out a comparison by range.
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, true},
                          {5, false}, {6, false}, {4, true},  {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intCategory);
        h.state().intCategory = c.intCategory;
        h.show(win::frmUnestablished, {"click cmdMore"});
        EXPECT_EQ(visible(h, win::frmUnestablished, "lblTradeDes"), c.note);
        // This label stays up for each category, so hiding the note must not take it along.
        EXPECT_TRUE(visible(h, win::frmUnestablished, "LBLiNFO1"));
    }
}

}  // namespace
}  // namespace nw
