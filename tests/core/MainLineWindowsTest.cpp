// The main-line question windows, each shown on its own with scripted input: what every answer
// leaves for the flow, which verdict it opens, and what each Activate resets and keeps.

#include "Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nw {
namespace {

using test::answered;
using test::count;
using test::ctl;
using test::events;
using test::failed;
using test::name;

// The buttons of the verdicts.
std::string newNameOn(win::Id verdict)
{
    // The established verdict carries its restart button as cmdNewName, while the accepted and
    // unestablished ones carry it as cmdMore. The result is a complete script command, so a test
    // can append it straight after the answer that opened the verdict.
    return verdict == win::frmEstablished ? "click cmdNewName" : "click cmdMore";
}

// ---------------------------------------------------------------------------------------------
// Answers that open a verdict, with Back and New name on the verdict.

struct FailCase {
    // The row's label, which PrintTo writes in place of the row's contents when a test reports its
    // parameter.
    const char* what;
    // The question window the row shows, which is not the window left on screen once the last
    // command of answer has run.
    win::Id window;
    std::vector<std::string> answer;  // the user's input up to the failing click
    win::Id verdict;
    std::string tag;       // the Tag the window leaves; empty: the window writes none
    std::int16_t backNav;  // intNav after Back on the verdict
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const FailCase kFailCases[] = {
    {"conserve_rejected", win::frmConserve, {"select optRej", "click cmdNext"}, win::frmUnestablished, "restart", 2},
    {"conserve_statutory", win::frmConserve, {"select optStat", "click cmdNext"}, win::frmAccepted, "restart", 2},
    {"conserve_conserved", win::frmConserve, {"select optCons", "click cmdNext"}, win::frmAccepted, "restart", 2},
    {"startdate_yes", win::frmStartDate, {"click cmdYes"}, win::frmUnestablished, "fail", 2},
    {"pub_box_unticked", win::frmPub, {"untick chkPub3", "click cmdNext"}, win::frmUnestablished, "fail", 2},
    {"description_no", win::frmDescription, {"click cmdNo"}, win::frmUnestablished, "N", 2},
    {"nameagreed_box_unticked", win::frmNameAgreed, {"untick chkPrior", "click cmdNext"}, win::frmUnestablished, "fail", 2},
    {"homo_yes", win::frmHomo, {"click cmdYes"}, win::frmUnestablished, "Y", 2},
    {"previouscode_yes", win::frmPreviousCode, {"click cmdYes"}, win::frmUnestablished, "Y", 2},
    {"priority_yes", win::frmPriority, {"click cmdYes"}, win::frmAccepted, "", 2},
    {"priority_no", win::frmPriority, {"click cmdNo"}, win::frmEstablished, "", 1},
};
// clang-format on

using FailingAnswer = test::WindowTable<FailCase>;

// The cmdBack pushed after the answer goes to the verdict, because by then the verdict is the
// window waiting for input. The value left in intNav tells the flow which question to ask again:
// the rows expect 2, except priority_no on the established verdict, which expects 1.
TEST_P(FailingAnswer, HidesThenShowsTheVerdictAndBackOnItAsksAgain)
{
    const FailCase& c = GetParam();
    h.state().intCategory = 1;
    h.state().intPubYear = 2009;
    h.state().strArticle = "9.9";
    // "earlier" marks the Tag before the question is shown. For the two frmPriority rows, whose
    // tag is empty, the same word must still be there afterwards, which proves that the window
    // wrote nothing.
    h.window(c.window).setTag("earlier");
    auto input = c.answer;
    input.push_back("click cmdBack");
    // This local hides the name test::events brought in by the using-declaration, which is why
    // tests that need both spell out test::events.
    const std::string events = h.show(c.window, input);

    EXPECT_EQ(events, failed(c.window, c.verdict));
    EXPECT_EQ(h.state().intNav, c.backNav);
    EXPECT_EQ(h.window(c.window).tag(), c.tag.empty() ? "earlier" : c.tag);
}

// The same rows as the Back test, ended by the verdict's restart button instead. The events and
// the Tag must come out the same as after Back, so the flow tells the two endings apart by intNav
// alone: 0 here, backNav there.
TEST_P(FailingAnswer, NewNameOnTheVerdictLeavesTheAnswerForTheFlow)
{
    const FailCase& c = GetParam();
    h.state().intCategory = 1;
    h.state().intPubYear = 2009;
    // Starting from 1 makes the expected 0 a value that has to be written during the showing, not
    // one left over from a fresh state.
    h.state().intNav = 1;
    h.window(c.window).setTag("earlier");
    auto input = c.answer;
    input.push_back(newNameOn(c.verdict));
    const std::string events = h.show(c.window, input);

    EXPECT_EQ(events, failed(c.window, c.verdict));
    EXPECT_EQ(h.state().intNav, 0);
    EXPECT_EQ(h.window(c.window).tag(), c.tag.empty() ? "earlier" : c.tag);
}

INSTANTIATE_TEST_SUITE_P(MainLine, FailingAnswer, testing::ValuesIn(kFailCases), test::kByWhat);

// A plain TEST_F on the parameterised fixture runs once and has no parameter, so it must not call
// GetParam(). The start date window does not choose an article itself, so the text set before the
// question has to reach the verdict unchanged.
TEST_F(FailingAnswer, TheVerdictShowsTheArticleStoredBeforeTheQuestion)
{
    h.state().strArticle = "18.1";
    h.show(win::frmStartDate, {"click cmdYes", "click cmdMore"});
    // The verdict is already hidden here. Its window object and captions outlive the showing, so
    // the text can be read after show has returned.
    ui::Window& verdict = h.window(win::frmUnestablished);
    EXPECT_EQ(verdict.caption(ctl(verdict, "txtArticle")), "18.1");
}

// ---------------------------------------------------------------------------------------------
// Answers that go on, and Back.

struct PassCase {
    // Label of the row, used in the same way as in FailCase. There is no verdict or intNav column,
    // because these answers open no verdict and are all expected to leave intNav at 0.
    const char* what;
    win::Id window;
    std::vector<std::string> answer;
    std::string tag;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const PassCase kPassCases[] = {
    {"conserve_none", win::frmConserve, {"click cmdNext"}, "next"},
    {"startdate_no", win::frmStartDate, {"click cmdNo"}, "pass"},
    {"pub_all_ticked", win::frmPub, {"click cmdNext"}, "pass"},
    {"description_yes", win::frmDescription, {"click cmdYes"}, "Y"},
    {"nameagreed_all_ticked", win::frmNameAgreed, {"click cmdNext"}, "pass"},
    {"homo_no", win::frmHomo, {"click cmdNo"}, "N"},
    {"previouscode_no", win::frmPreviousCode, {"click cmdNo"}, "N"},
};
// clang-format on

using PassingAnswer = test::WindowTable<PassCase>;

// frmPriority has no row here, since both of its answers open a verdict. The row conserve_none
// clicks Next without selecting anything, so it also pins down what the window answers as it first
// appears.
TEST_P(PassingAnswer, StoresTheTagAndHidesOnce)
{
    const PassCase& c = GetParam();
    h.state().intCategory = 1;
    h.state().intPubYear = 2009;
    // Both values are set so that a change or the lack of one can be seen: intNav has to go from 1
    // to 0, and "9.9" has to survive, as a passing answer must not touch the article.
    h.state().intNav = 1;
    h.state().strArticle = "9.9";
    const std::string events = h.show(c.window, c.answer);

    EXPECT_EQ(events, answered(c.window));
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 0);
    EXPECT_EQ(h.state().strArticle, "9.9");
}

INSTANTIATE_TEST_SUITE_P(MainLine, PassingAnswer, testing::ValuesIn(kPassCases), test::kByWhat);

using BackButton = test::WindowTable<win::Id>;

// Back on the question itself leaves 1, whereas Back on most of the verdicts leaves 2. The flow
// depends on that difference to choose between the previous question and the same one, so neither
// value can be changed alone.
TEST_P(BackButton, LeavesOneAndKeepsTheTagAndTheAnswerValues)
{
    h.state().intCategory = 2;
    h.state().intPubYear = 1995;
    h.window(GetParam()).setTag("earlier");
    const std::string events = h.show(GetParam(), {"click cmdBack"});

    EXPECT_EQ(events, answered(GetParam()));
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.window(GetParam()).tag(), "earlier");
    EXPECT_EQ(h.state().intCategory, 2);
    EXPECT_EQ(h.state().intPubYear, 1995);
}

// The parameter is the window id itself, so the lambda turns it into the window's name for the
// test name. GoogleTest requires those names to be unique, so a window may be listed once.
// frmCategory is left to its own Back test below.
INSTANTIATE_TEST_SUITE_P(MainLine, BackButton,
                         testing::Values(win::frmPubDate, win::frmConserve, win::frmStartDate,
                                         win::frmPub, win::frmDescription, win::frmNameAgreed,
                                         win::frmHomo, win::frmPreviousCode, win::frmPriority),
                         [](const auto& info) { return name(info.param); });

// ---------------------------------------------------------------------------------------------
// frmCategory

struct CategoryCase {
    // The option's control name serves both as the argument of the select command and as the name
    // of the test.
    const char* option;
    std::int16_t category;
};

void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.option; }

using CategoryOption = test::WindowTable<CategoryCase>;

// Each option stores its own code, whatever code the last name left and whichever option was
// selected before it.
TEST_P(CategoryOption, NextStoresItsCategory)
{
    const CategoryCase& c = GetParam();
    // The harness lives through the whole loop, so the selection of one round is still there when
    // the next one begins. The list contains some of the tested options too: for optCat1 the
    // second round selects the same option twice and must still store 1.
    for (const char* before : {"optCat6", "optCat1", "optCat4", "optCat5"}) {
        // The starting code differs from the expected one in every row. Option optCat3 starts from
        // 2 and must end at 3, and the other options start from 3, so a Next that stored nothing
        // would fail.
        h.state().intCategory = c.category == 3 ? 2 : 3;
        h.state().intNav = 1;
        EXPECT_EQ(h.show(win::frmCategory, {std::string("select ") + before,
                                            std::string("select ") + c.option, "click cmdNext"}),
                  answered(win::frmCategory));
        EXPECT_EQ(h.state().intCategory, c.category) << "after " << before;
        EXPECT_EQ(h.state().intNav, 0);
        // This window reports through intCategory and leaves its Tag empty, unlike the questions
        // whose answer is read from the Tag.
        EXPECT_EQ(h.window(win::frmCategory).tag(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(MainLine, CategoryOption,
                         testing::Values(CategoryCase{"optCat1", 1}, CategoryCase{"optCat2", 2},
                                         CategoryCase{"optCat3", 3}, CategoryCase{"optCat4", 4},
                                         CategoryCase{"optCat5", 5}, CategoryCase{"optCat6", 6}),
                         [](const auto& info) { return std::string(info.param.option); });

using Category = test::WindowTest;

// The code stored without a selection is 6, the same one that optCat6 stores, so the last option
// doubles as the fallback of Next.
TEST_F(Category, NoOptionSelectedIsAGraftChimaera)
{
    ui::Window& w = h.window(win::frmCategory);
    // The script commands used in these tests can select an option but not clear one, so the value
    // is set directly on the control before the window is shown.
    w.setValue(ctl(w, "optCat1"), ui::kCleared);
    h.show(win::frmCategory, {"click cmdNext"});
    EXPECT_EQ(h.state().intCategory, 6);
}

// The selection of optCat5 stays on the window and is not copied to the state, because the
// category is stored on Next and not when an option is selected. The stored 3 therefore survives
// Back.
TEST_F(Category, BackLeavesOneAndTheCategoryAsItWas)
{
    h.state().intCategory = 3;
    EXPECT_EQ(h.show(win::frmCategory, {"select optCat5", "click cmdBack"}),
              answered(win::frmCategory));
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.state().intCategory, 3);
}

// ---------------------------------------------------------------------------------------------
// frmPubDate

struct PeriodCase {
    const char* option;
    // The year stands for its whole period, so later windows can compare it with a limit.
    // Selecting optDate4, for example, stores 1995 whichever year of that period is meant.
    std::int16_t year;
};

void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.option; }

using PublicationPeriod = test::WindowTable<PeriodCase>;

// Runs on a fresh window in each row, so the year can come from nothing but the option just
// selected. Next also has to leave 0 in intNav.
TEST_P(PublicationPeriod, NextStoresTheLastYearOfThePeriod)
{
    h.show(win::frmPubDate, {std::string("select ") + GetParam().option, "click cmdNext"});
    EXPECT_EQ(h.state().intPubYear, GetParam().year);
    EXPECT_EQ(h.state().intNav, 0);
}

INSTANTIATE_TEST_SUITE_P(MainLine, PublicationPeriod,
                         testing::Values(PeriodCase{"optDate1", 1952}, PeriodCase{"optDate2", 1958},
                                         PeriodCase{"optDate3", 1972}, PeriodCase{"optDate4", 1995},
                                         PeriodCase{"optDate5", 2003}, PeriodCase{"optDate6", 2009},
                                         PeriodCase{"optDate7", 2010}),
                         [](const auto& info) { return std::string(info.param.option); });

// The first showing selects nothing and so reveals the option set at the start, optDate1. The
// later showings prove that the window keeps its choice between displays, with no reset on
// Activate.
TEST_F(PublicationPeriod, FirstShowingAnswersBefore1953AndLaterShowingsKeepTheChoice)
{
    h.show(win::frmPubDate, {"click cmdNext"});
    EXPECT_EQ(h.state().intPubYear, 1952);
    h.show(win::frmPubDate, {"select optDate5", "click cmdNext"});
    // Clearing the state shows where the next answer comes from: 2003 can return only if Next
    // reads the option that is still selected, not the year stored earlier.
    h.state().intPubYear = 0;
    h.show(win::frmPubDate, {"click cmdNext"});
    EXPECT_EQ(h.state().intPubYear, 2003);
}

// ---------------------------------------------------------------------------------------------
// frmConserve

struct ConserveCase {
    const char* option;
    // Held as kTrue or kFalse in the same integer type as the state field, so the two can be
    // compared directly.
    std::int16_t statutory;
};

void PrintTo(const ConserveCase& c, std::ostream* os) { *os << c.option; }

using Conservation = test::WindowTable<ConserveCase>;

// blnStatutory is written on every Next, before any verdict is shown (the accepted verdict
// shows its statutory notes from it), and the window is hidden exactly once.
TEST_P(Conservation, NextWritesStatutoryBeforeTheVerdictAndHidesOnce)
{
    const ConserveCase& c = GetParam();
    // Starts from the opposite value, so that a Next which skipped the write would be noticed for
    // the kFalse options as well as for optStat.
    h.state().blnStatutory = c.statutory == kTrue ? kFalse : kTrue;
    // For optNone the window answers without a verdict, so the closing cmdMore has no verdict to
    // go to. That is why the events are not compared as a whole here, and just the hidings are
    // counted.
    const std::string events = h.show(
        win::frmConserve, {std::string("select ") + c.option, "click cmdNext", "click cmdMore"});

    EXPECT_EQ(h.state().blnStatutory, c.statutory);
    EXPECT_EQ(count(events, "hide frmConserve"), 1);
    // These are the two options that open the accepted verdict. The visibility of lblInfo1 shows
    // what blnStatutory held when that verdict was activated, so it fails if the write comes too
    // late even though the final state would look right.
    if (std::string(c.option) == "optStat" || std::string(c.option) == "optCons") {
        ui::Window& accepted = h.window(win::frmAccepted);
        EXPECT_EQ(accepted.state(ctl(accepted, "lblInfo1")).visible, c.statutory == kTrue);
    }
}

INSTANTIATE_TEST_SUITE_P(MainLine, Conservation,
                         testing::Values(ConserveCase{"optStat", kTrue},
                                         ConserveCase{"optCons", kFalse},
                                         ConserveCase{"optRej", kFalse},
                                         ConserveCase{"optNone", kFalse}),
                         [](const auto& info) { return std::string(info.param.option); });

// The second showing selects nothing: it clicks Next on the choice kept from the first. Ending in
// the same verdict proves that optRej survived both the hiding and the Back.
TEST_F(Conservation, BackOnTheVerdictShowsTheSameChoiceAndNextOpensTheVerdictAgain)
{
    h.show(win::frmConserve, {"select optRej", "click cmdNext", "click cmdBack"});
    // An ASSERT, because the second showing means nothing unless the first one really ended with
    // Back on the verdict.
    ASSERT_EQ(h.state().intNav, 2);
    const std::string events = h.show(win::frmConserve, {"click cmdNext", "click cmdMore"});
    EXPECT_EQ(events, failed(win::frmConserve, win::frmUnestablished));
    EXPECT_EQ(h.window(win::frmConserve).tag(), "restart");
}

// Help opens above the question, so the question is not hidden and is only activated again when
// help closes. The state command then prints the flow state, which must equal a default FlowState:
// selecting optRej and opening help have stored nothing. The closing Back is what leaves 1.
TEST_F(Conservation, HelpReturnsToTheQuestionWithNothingAnswered)
{
    h.window(win::frmConserve).setTag("earlier");
    const std::string events =
        h.show(win::frmConserve,
               {"select optRej", "click cmdHelp", "click cmdCancel", "state", "click cmdBack"});
    EXPECT_EQ(events,
              test::events({"show frmConserve", "activate frmConserve", "show frmConsHelp",
                            "activate frmConsHelp", "hide frmConsHelp", "activate frmConserve",
                            stateLine(FlowState{}), "hide frmConserve"}));
    // The selection made before help was opened is still there, even though the question was
    // activated a second time.
    ui::Window& w = h.window(win::frmConserve);
    EXPECT_TRUE(w.selected(ctl(w, "optRej")));
    EXPECT_EQ(w.tag(), "earlier");
    EXPECT_EQ(h.state().intNav, 1);
}

// ---------------------------------------------------------------------------------------------
// frmStartDate

using StartingDate = test::WindowTable<std::int16_t>;

// Category 3 expects the 1858 text and the other values, 0 included, expect 1753. Reading the
// caption after the showing is enough, because hiding the window does not restore it.
TEST_P(StartingDate, TheQuestionNamesTheStartingDateOfTheCategory)
{
    // A grex first, so that every other category shows the caption set again, not the stored one.
    h.state().intCategory = 3;
    h.show(win::frmStartDate, {"click cmdNo"});
    h.state().intCategory = GetParam();
    h.show(win::frmStartDate, {"click cmdNo"});
    ui::Window& w = h.window(win::frmStartDate);
    EXPECT_EQ(w.caption(ctl(w, "lblInfo")),
              GetParam() == 3 ? "Does its publication precede the starting date 0f 1858"
                              : "Does its publication precede the starting date of 1753");
}

INSTANTIATE_TEST_SUITE_P(MainLine, StartingDate, testing::Values(0, 1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "category" + std::to_string(info.param); });

// ---------------------------------------------------------------------------------------------
// frmPub

using Publication = test::WindowTest;

// One combination of category and period with what frmPub must look like. The rows lie on both
// sides of the years at which something changes, so a limit moved by one period shows up in a
// neighbouring row.
struct NotesCase {
    std::int16_t category;
    std::int16_t year;
    // The first four are the visibility of lblJap, lblAuto, lblChimAuto and lblChimSeed. The last
    // is different in kind: whether chkPub2 can be used.
    bool jap, autograph, chimAutograph, chimSeed, datedEnabled;
};

void PrintTo(const NotesCase& c, std::ostream* os)
{
    *os << "category " << c.category << ", " << c.year;
}

using PublicationNotes = test::WindowTable<NotesCase>;

// In the rows lblJap belongs to 1952, and chkPub2 is enabled from 1972 on. lblAuto gives way to
// lblChimAuto for category 6 after 1952, and lblChimSeed joins it there from 1995.
TEST_P(PublicationNotes, ActivateShowsTheNotesAndEnablesDatingByCategoryAndPeriod)
{
    const NotesCase& c = GetParam();
    // The opposite of every expectation first, so that each value is seen to be set.
    h.state().intCategory = c.category == 6 ? 1 : 6;
    // For the row of category 6 and 1995 the first showing uses category 1 and 1952, so each of
    // the five checked values has to flip in the second showing.
    h.state().intPubYear = c.year > 1958 ? 1952 : 2010;
    // Back ends the showing without a verdict, yet Activate has already run by then, and Activate
    // is what is being tested.
    h.show(win::frmPub, {"click cmdBack"});
    h.state().intCategory = c.category;
    h.state().intPubYear = c.year;
    h.show(win::frmPub, {"click cmdBack"});

    ui::Window& w = h.window(win::frmPub);
    auto shown = [&](const char* label) { return w.state(ctl(w, label)).visible; };
    EXPECT_EQ(shown("lblJap"), c.jap);
    EXPECT_EQ(shown("lblAuto"), c.autograph);
    EXPECT_EQ(shown("lblChimAuto"), c.chimAutograph);
    EXPECT_EQ(shown("lblChimSeed"), c.chimSeed);
    EXPECT_EQ(w.state(ctl(w, "chkPub2")).enabled, c.datedEnabled);
    // These four labels do not depend on category or period, so they are expected in every row.
    for (const char* always : {"lblNote1", "Label1", "lblInfo", "lblNote3"})
        EXPECT_TRUE(shown(always)) << always;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MainLine, PublicationNotes, testing::Values(
    //        category year  jap    auto   chimAu chimSd dated
    NotesCase{1, 1952, true,  true,  false, false, false},
    NotesCase{1, 1958, false, true,  false, false, false},
    NotesCase{1, 1972, false, true,  false, false, true},
    NotesCase{2, 1995, false, true,  false, false, true},
    NotesCase{3, 2010, false, true,  false, false, true},
    NotesCase{0, 2010, false, true,  false, false, true},
    NotesCase{6, 1952, true,  true,  false, false, false},
    NotesCase{6, 1958, false, false, true,  false, false},
    NotesCase{6, 1972, false, false, true,  false, true},
    NotesCase{6, 1995, false, false, true,  true,  true},
    NotesCase{6, 2010, false, false, true,  true,  true}),
    [](const auto& info) {
        // Category and year together make the test name unique, as in category6_1995; the category
        // alone would repeat.
        return "category" + std::to_string(info.param.category) + "_" + std::to_string(info.param.year);
    });
// clang-format on

TEST_F(Publication, EveryShowingTicksTheThreeBoxesAgain)
{
    // The period must be one in which chkPub2 is enabled, or the untick below would be refused and
    // the box would prove nothing about being ticked again.
    h.state().intPubYear = 2009;
    h.show(win::frmPub, {"untick chkPub1", "untick chkPub2", "untick chkPub3", "click cmdNext",
                         "click cmdBack"});
    ASSERT_EQ(h.state().intNav, 2);
    ASSERT_EQ(h.window(win::frmPub).tag(), "fail");

    // The second showing clicks Next without touching a box. It can pass only if Activate has
    // ticked all three again, since the first showing left them unticked.
    const std::string events = h.show(win::frmPub, {"click cmdNext"});
    EXPECT_EQ(events, answered(win::frmPub));
    EXPECT_EQ(h.window(win::frmPub).tag(), "pass");
    ui::Window& w = h.window(win::frmPub);
    for (const char* box : {"chkPub1", "chkPub2", "chkPub3"})
        EXPECT_TRUE(w.ticked(ctl(w, box))) << box;
}

using UntickedBox = test::WindowTable<const char*>;

// One box at a time, so that each is shown to be enough to fail the name by itself.
TEST_P(UntickedBox, FailsTheName)
{
    // 1972 is the earliest year in the notes table with chkPub2 enabled. With 1958 the chkPub2 row
    // could not untick its box and would not fail.
    h.state().intPubYear = 1972;
    const std::string events = h.show(
        win::frmPub, {std::string("untick ") + GetParam(), "click cmdNext", "click cmdMore"});
    EXPECT_EQ(events, failed(win::frmPub));
    EXPECT_EQ(h.window(win::frmPub).tag(), "fail");
}

INSTANTIATE_TEST_SUITE_P(Publication, UntickedBox, testing::Values("chkPub1", "chkPub2", "chkPub3"),
                         [](const auto& info) { return std::string(info.param); });

// In 1958 the box is disabled but ticked. The host refuses the untick and reports it, so Next
// finds three ticked boxes and passes. The rule therefore rests on Activate ticking the box as
// well as disabling it.
TEST_F(Publication, BeforeDatingWasRequiredTheDatedBoxCannotFailTheName)
{
    h.state().intPubYear = 1958;
    const std::string events = h.show(win::frmPub, {"untick chkPub2", "click cmdNext"});
    EXPECT_EQ(events, test::events({"show frmPub", "activate frmPub",
                                    "refused: chkPub2 is disabled", "hide frmPub"}));
    EXPECT_EQ(h.window(win::frmPub).tag(), "pass");
}

// ---------------------------------------------------------------------------------------------
// frmDescription and frmPriority: notes by flow state

using Description = test::WindowTest;
using Priority = test::WindowTest;

// The order 2, 1, 0, 2 makes the note appear, disappear, stay hidden and appear again, so Activate
// has to set it both ways on one and the same window.
TEST_F(Description, TheGroupNoteIsShownForAGroupOnly)
{
    ui::Window& w = h.window(win::frmDescription);
    const ui::Ctl note = ctl(w, "lblGroup");
    for (std::int16_t category : {2, 1, 0, 2}) {
        h.state().intCategory = category;
        h.show(win::frmDescription, {"click cmdYes"});
        EXPECT_EQ(w.state(note).visible, category == 2) << category;
    }
}

// kTrue, kFalse, kTrue exercises the exchange of labels in both directions. Back is clicked
// because Yes and No would each open a verdict.
TEST_F(Priority, RetainedBotanicalEpithetShowsItsNoteInPlaceOfTheTwoGeneralNotes)
{
    ui::Window& w = h.window(win::frmPriority);
    for (std::int16_t retained : {kTrue, kFalse, kTrue}) {
        h.state().blnRetainsBotName = retained;
        h.show(win::frmPriority, {"click cmdBack"});
        const bool yes = retained == kTrue;
        EXPECT_EQ(w.state(ctl(w, "lblLatin")).visible, yes);
        EXPECT_EQ(w.state(ctl(w, "lblInfo1")).visible, !yes);
        EXPECT_EQ(w.state(ctl(w, "lblInfo2")).visible, !yes);
    }
}

// ---------------------------------------------------------------------------------------------
// frmNameAgreed

struct AgreementCase {
    const char* what;
    // The boxes to untick. Their order in the list has no bearing on the result, since the window
    // checks them after Next and not as they are clicked.
    std::vector<const char*> unticked;
    const char* article;
};

void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const AgreementCase kAgreementCases[] = {
    {"author", {"chkAuth"}, "27.6"},
    {"author_and_existence", {"chkAuth", "chkExist"}, "27.6"},
    {"all_four", {"chkAuth", "chkOrig", "chkPrior", "chkExist"}, "27.6"},
    {"originator", {"chkOrig"}, "31.4"},
    {"originator_and_prior_rights", {"chkOrig", "chkPrior"}, "31.4"},
    {"originator_and_existence", {"chkOrig", "chkExist"}, "31.4"},
    {"prior_rights", {"chkPrior"}, "31.3"},
    {"prior_rights_and_existence", {"chkPrior", "chkExist"}, "31.3"},
    {"existence", {"chkExist"}, "27,7"},
};
// clang-format on

using Agreement = test::WindowTable<AgreementCase>;

// The article comes from the first unticked box in the order the boxes stand on the window;
// it is stored before the verdict shows it, and "fail" only after the verdict has gone.
TEST_P(Agreement, FirstUntickedBoxChoosesTheArticle)
{
    // The window tests chkAuth, chkOrig, chkPrior and chkExist in that order and stops at the
    // first unticked one. With chkPrior and chkExist both unticked, for example, chkPrior is met
    // first and gives 31.3.
    const AgreementCase& c = GetParam();
    // Category 1 keeps chkOrig enabled. For a Group it would be locked, and the rows that untick
    // it could not reach 31.4.
    h.state().intCategory = 1;
    // An article that no row expects, so that a match has to come from this answer.
    h.state().strArticle = "29.1, 29.2";
    h.window(win::frmNameAgreed).setTag("pass");
    std::vector<std::string> input;
    for (const char* box : c.unticked)
        input.push_back(std::string("untick ") + box);
    // The tag command runs while the verdict is waiting for input, and so prints the Tag as it
    // stands in the middle of the click on Next. It must still read "pass" there, although the
    // article has been replaced by then.
    input.insert(input.end(), {"click cmdNext", "tag frmNameAgreed", "click cmdMore"});
    const std::string events = h.show(win::frmNameAgreed, input);

    EXPECT_EQ(h.state().strArticle, c.article);
    ui::Window& verdict = h.window(win::frmUnestablished);
    // Reading the verdict's own caption, besides the state, proves the order: an article stored
    // after the verdict was activated would leave the old text on display.
    EXPECT_EQ(verdict.caption(ctl(verdict, "txtArticle")), c.article);
    EXPECT_EQ(count(events, "tag frmNameAgreed \"pass\""), 1) << events;
    EXPECT_EQ(h.window(win::frmNameAgreed).tag(), "fail");
    EXPECT_EQ(h.state().intNav, 0);
}

INSTANTIATE_TEST_SUITE_P(MainLine, Agreement, testing::ValuesIn(kAgreementCases), test::kByWhat);

// With nothing unticked no article is chosen, and the one already stored is neither cleared nor
// replaced.
TEST_F(Agreement, AllTickedLeavesTheArticleAsItWas)
{
    h.state().intCategory = 1;
    h.state().strArticle = "30.1";
    h.show(win::frmNameAgreed, {"click cmdNext"});
    EXPECT_EQ(h.state().strArticle, "30.1");
    EXPECT_EQ(h.window(win::frmNameAgreed).tag(), "pass");
}

// Unlike frmPub, this window does not tick its boxes again on Activate. With category 1 a box
// stays as the user left it, however often the window is shown.
TEST_F(Agreement, TicksAreKeptForTheNextShowingAndTheNextName)
{
    h.state().intCategory = 1;
    h.show(win::frmNameAgreed, {"untick chkPrior", "click cmdNext", "click cmdBack"});
    ASSERT_EQ(h.state().intNav, 2);
    // Shown again after Back on the verdict, and again for a new name: still unticked.
    for (int showing = 0; showing < 2; ++showing) {
        // Clearing the article in each round makes 31.3 prove that Next worked it out again from
        // the box that is still unticked.
        h.state().strArticle = "";
        const std::string events = h.show(win::frmNameAgreed, {"click cmdNext", "click cmdMore"});
        EXPECT_EQ(events, failed(win::frmNameAgreed, win::frmUnestablished));
        EXPECT_EQ(h.state().strArticle, "31.3");
    }
    // The user has to tick the box again by hand, and then the same window passes.
    h.show(win::frmNameAgreed, {"tick chkPrior", "click cmdNext"});
    EXPECT_EQ(h.window(win::frmNameAgreed).tag(), "pass");
}

TEST_F(Agreement, ForAGroupTheOriginatorBoxIsTickedAndLockedAndOtherwiseKeepsItsTick)
{
    ui::Window& w = h.window(win::frmNameAgreed);
    const ui::Ctl orig = ctl(w, "chkOrig");
    const ui::Ctl note = ctl(w, "lblGroup");

    // A cultivar unticks it; the box stays unticked while the category is not a Group.
    h.state().intCategory = 1;
    // Back leaves without checking the boxes, so both stay unticked for the Group showing below
    // and no verdict comes between.
    h.show(win::frmNameAgreed, {"untick chkOrig", "untick chkExist", "click cmdBack"});
    EXPECT_FALSE(w.ticked(orig));

    // A Group: ticked, locked against the user, the note shown, and the other boxes untouched,
    // so the failure is on the existence box, never on the originator's.
    h.state().intCategory = 2;
    // The untick is attempted although the box is locked. It must produce a refusal among the
    // events and change nothing.
    const std::string events =
        h.show(win::frmNameAgreed, {"untick chkOrig", "click cmdNext", "click cmdMore"});
    EXPECT_EQ(count(events, "refused: chkOrig is disabled"), 1);
    EXPECT_TRUE(w.ticked(orig));
    EXPECT_FALSE(w.state(orig).enabled);
    EXPECT_TRUE(w.state(note).visible);
    EXPECT_FALSE(w.ticked(ctl(w, "chkExist")));
    // The article tells which box failed: an unticked chkOrig comes earlier in the order and would
    // have given 31.4.
    EXPECT_EQ(h.state().strArticle, "27,7");

    // Any other category again: enabled, still ticked, the note hidden.
    h.state().intCategory = 0;
    // Leaving the Group unlocks the box but does not bring back the untick made for category 1,
    // because Activate ticked the box itself and kept no record of its former value.
    h.show(win::frmNameAgreed, {"click cmdBack"});
    EXPECT_TRUE(w.state(orig).enabled);
    EXPECT_TRUE(w.ticked(orig));
    EXPECT_FALSE(w.state(note).visible);
}

}  // namespace
}  // namespace nw
