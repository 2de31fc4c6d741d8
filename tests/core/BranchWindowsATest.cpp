// The grex, graft-chimaera, botanical-name and Latin question windows, each shown on its own:
// the Tag and flow state every button leaves, the verdict a failing answer opens, and what
// Back and the help buttons leave.

#include "Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace nw {
namespace {

using test::answered;
using test::events;
using test::failed;
using test::kByWhat;
using test::name;
using test::WindowTable;
using test::WindowTest;

// Flow state that none of these windows writes, set to values no window would leave, so that
// a stray write shows.
void seed(FlowState& s, std::int16_t category)
{
    // Passed in because some of the windows write it; each test that seeds it checks the outcome
    // for itself where that matters.
    s.intCategory = category;
    s.intPubYear = 1995;
    s.strArticle = "seeded";
    // Not one of the codes 0, 1 and 2 that the tests expect, so a window that did not set intNav
    // would be noticed.
    s.intNav = 7;
    // kTrue appears as -1 in the state line that the help test expects.
    s.blnRetainsBotName = kTrue;
    s.blnStatutory = kTrue;
    s.blnFailed = kTrue;
}

// Compares with the literals in seed(), so the two must change together. intCategory and intNav
// are left to the callers, since showing these windows can change them.
void expectUntouched(const FlowState& s)
{
    EXPECT_EQ(s.intPubYear, 1995);
    EXPECT_EQ(s.strArticle, "seeded");
    EXPECT_EQ(s.blnRetainsBotName, kTrue);
    EXPECT_EQ(s.blnStatutory, kTrue);
    EXPECT_EQ(s.blnFailed, kTrue);
}

// One button of one question window. The rows with fails set are used a second time, through
// failing().
struct AnswerCase {
    const char* what;
    win::Id window;
    const char* button;
    const char* tag;        // the Tag left; for frmBotCorrect the stale Tag it keeps
    bool fails;             // opens the unestablished verdict
    std::int16_t category;  // intCategory left, entered with 6
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would print the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
constexpr AnswerCase kAnswers[] = {
    {"frmGrexParents_cmdYes", win::frmGrexParents, "cmdYes",     "pass",   false, 6},
    {"frmGrexParents_cmdNo", win::frmGrexParents, "cmdNo",      "fail",   true,  6},
    {"frmGrexNotho_cmdYes", win::frmGrexNotho,   "cmdYes",     "fail",   true,  6},
    {"frmGrexNotho_cmdNo", win::frmGrexNotho,   "cmdNo",      "pass",   false, 6},
    {"frmChimSameGen_cmdYes", win::frmChimSameGen, "cmdYes",     "yes",    false, 0},
    {"frmChimSameGen_cmdNo", win::frmChimSameGen, "cmdNo",      "no",     false, 6},
    {"frmIntergen_cmdEpithet", win::frmIntergen,    "cmdEpithet", "E",      false, 0},
    {"frmIntergen_cmdGenus", win::frmIntergen,    "cmdGenus",   "G",      false, 6},
    {"frmChimParents_cmdYes", win::frmChimParents, "cmdYes",     "pass",   false, 6},
    {"frmChimParents_cmdNo", win::frmChimParents, "cmdNo",      "fail",   true,  6},
    {"frmChimHomo_cmdYes", win::frmChimHomo,    "cmdYes",     "fail",   true,  6},
    {"frmChimHomo_cmdNo", win::frmChimHomo,    "cmdNo",      "pass",   false, 6},
    {"frmBotCorrect_cmdNext", win::frmBotCorrect,  "cmdNext",    "stale",  false, 6},
    {"frmLatin_cmdYes", win::frmLatin,       "cmdYes",     "latin",  false, 6},
    {"frmLatin_cmdNo", win::frmLatin,       "cmdNo",      "modern", false, 6},
    {"frmBotName_cmdYes", win::frmBotName,     "cmdYes",     "Y",      false, 6},
    {"frmBotName1_cmdYes", win::frmBotName1,    "cmdYes",     "Y",      false, 6},
    {"frmBotName1_cmdNo", win::frmBotName1,    "cmdNo",      "N",      true,  6},
};
// clang-format on

using BranchAnswer = WindowTable<AnswerCase>;

// Seeds the state, clicks the button and compares the whole event log, then the tag and every
// seeded field. For example, frmChimSameGen entered with category 6 and answered Yes must leave
// tag "yes", category 0 and intNav 0.
TEST_P(BranchAnswer, LeavesItsTagAndOnlyTheStateItOwns)
{
    const AnswerCase& c = GetParam();
    seed(h.state(), 6);
    // Tells a tag written by this click from one left over. The Next button of frmBotCorrect is
    // the row that expects "stale" to survive.
    h.window(c.window).setTag("stale");
    // A failing answer is closed with New name, which leaves intNav as the verdict's
    // Activate set it.
    std::vector<std::string> lines{std::string("click ") + c.button};
    // The verdict needs a click of its own to close; on a passing row there is no verdict to take
    // one.
    if (c.fails)
        lines.push_back("click cmdMore");
    const std::string out = h.show(c.window, lines);
    // Comparing the full log also catches a verdict that opens after a passing answer.
    EXPECT_EQ(out, c.fails ? failed(c.window) : answered(c.window));
    EXPECT_FALSE(h.ended);
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    // The seeded 7 must be gone: activation sets 0 and neither an answer nor New name changes it.
    EXPECT_EQ(h.state().intNav, 0);
    EXPECT_EQ(h.state().intCategory, c.category);
    expectUntouched(h.state());
}

INSTANTIATE_TEST_SUITE_P(BranchWindowsA, BranchAnswer, testing::ValuesIn(kAnswers), kByWhat);

// Filters kAnswers rather than listing the cases again, so a failing row added there is also run
// through the Back test.
std::vector<AnswerCase> failing()
{
    std::vector<AnswerCase> out;
    for (const AnswerCase& c : kAnswers)
        if (c.fails)
            out.push_back(c);
    return out;
}

using BranchFailingAnswer = WindowTable<AnswerCase>;

// Back on the verdict leaves 2, on which the flow shows the question again: there the same
// answer opens the verdict again, and Back is still Back.
TEST_P(BranchFailingAnswer, BackOnItsVerdictLeavesTwoAndTheQuestionCanBeAnsweredAgain)
{
    const AnswerCase& c = GetParam();
    // Seeded once for all three showings, so the last expectUntouched covers everything done in
    // between.
    seed(h.state(), 6);
    const std::string click = std::string("click ") + c.button;
    // Hidden before the verdict, so no Activate of the question overwrites the 2.
    EXPECT_EQ(h.show(c.window, {click, "click cmdBack"}), failed(c.window));
    // The verdict set intNav to 0 when it was activated, so this 2 can only come from its Back
    // button.
    EXPECT_EQ(h.state().intNav, 2);
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    expectUntouched(h.state());

    // Without this the tag check below would pass on what the first answer wrote.
    h.window(c.window).setTag("stale");
    EXPECT_EQ(h.show(c.window, {click, "click cmdMore"}), failed(c.window));
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 0);
    // Back on the question itself leaves 1, as against the 2 left by Back on the verdict, and
    // opens no verdict.
    EXPECT_EQ(h.show(c.window, {"click cmdBack"}), answered(c.window));
    EXPECT_EQ(h.state().intNav, 1);
    expectUntouched(h.state());
}

INSTANTIATE_TEST_SUITE_P(BranchWindowsA, BranchFailingAnswer, testing::ValuesIn(failing()),
                         kByWhat);

// The No button of frmBotName has its own table because its result depends on the year: tag "N"
// goes on, tag "U" opens the verdict.
struct BotNameCase {
    const char* what;
    std::int16_t year;
    const char* tag;
    bool fails;
};

void PrintTo(const BotNameCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
constexpr BotNameCase kBotNameYears[] = {
    {"year1952", 1952, "N", false}, {"year1958", 1958, "N", false}, {"year1972", 1972, "U", true},
    {"year1995", 1995, "U", true},  {"year2003", 2003, "U", true},  {"year2009", 2009, "U", true},
    {"year2010", 2010, "U", true},
};
// clang-format on

using BotNameNo = WindowTable<BotNameCase>;

// Year 1958 leaves "N" and the question just closes; 1972 leaves "U" and needs a second click to
// close the verdict.
TEST_P(BotNameNo, FailsOnlyAfter1958)
{
    const BotNameCase& c = GetParam();
    h.state().intPubYear = c.year;
    // Set here to be followed through to the verdict, whose article box is compared with it at the
    // end.
    h.state().strArticle = "21.11";
    std::vector<std::string> lines{"click cmdNo"};
    if (c.fails)
        lines.push_back("click cmdMore");
    EXPECT_EQ(h.show(win::frmBotName, lines),
              c.fails ? failed(win::frmBotName) : answered(win::frmBotName));
    EXPECT_EQ(h.window(win::frmBotName).tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 0);
    EXPECT_EQ(h.state().intPubYear, c.year);
    if (c.fails) {
        // The verdict is already hidden, but the text of its box can still be read. Only failing
        // rows fill it, hence the condition.
        EXPECT_EQ(h.window(win::frmUnestablished)
                      .caption(test::ctl(h.window(win::frmUnestablished), "txtArticle")),
                  "21.11");
    }
}

INSTANTIATE_TEST_SUITE_P(BranchWindowsA, BotNameNo, testing::ValuesIn(kBotNameYears), kByWhat);

using BranchWindowsA = WindowTest;

TEST_F(BranchWindowsA, BotNameShownAgainAfterTheVerdictKeepsUUntilAnsweredYes)
{
    // One of the years in which No fails, which is needed to get the tag "U" and a verdict to go
    // back from.
    h.state().intPubYear = 1972;
    h.show(win::frmBotName, {"click cmdNo", "click cmdBack"});
    // An ASSERT, because the second showing only means something if the first ended with Back on
    // the verdict.
    ASSERT_EQ(h.state().intNav, 2);
    // Shown again, as the flow does on 2: the old answer stays until a new one is given.
    EXPECT_EQ(h.show(win::frmBotName, {"tag frmBotName", "click cmdYes"}),
              events({"show frmBotName", "activate frmBotName", "tag frmBotName \"U\"",
                      "hide frmBotName"}));
    EXPECT_EQ(h.window(win::frmBotName).tag(), "Y");
    // The second showing cleared the 2, so the flow would not ask a third time.
    EXPECT_EQ(h.state().intNav, 0);
}

using BranchBack = WindowTable<win::Id>;

// Back is not an answer: it may change intNav but must leave the previous tag for when the
// question comes up again.
TEST_P(BranchBack, LeavesOneAndKeepsTheTag)
{
    const win::Id w = GetParam();
    // Category 3 is neither the 6 nor the 0 that the chimaera windows write, so a stray write of
    // either would show.
    seed(h.state(), 3);
    h.window(w).setTag("old");
    EXPECT_EQ(h.show(w, {"click cmdBack"}), answered(w));
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.state().intCategory, 3);
    EXPECT_EQ(h.window(w).tag(), "old");
    expectUntouched(h.state());
}

// frmIntergen is missing here because its Back button also writes intCategory; IntergenBack covers
// it.
INSTANTIATE_TEST_SUITE_P(BranchWindowsA, BranchBack,
                         testing::Values(win::frmGrexParents, win::frmGrexNotho,
                                         win::frmChimSameGen, win::frmChimParents, win::frmChimHomo,
                                         win::frmBotCorrect, win::frmLatin, win::frmBotName,
                                         win::frmBotName1),
                         [](const auto& info) { return name(info.param); });

// The field before holds the intCategory with which frmIntergen is entered.
struct IntergenBackCase {
    const char* what;
    std::int16_t before;
};

void PrintTo(const IntergenBackCase& c, std::ostream* os) { *os << c.what; }

using IntergenBack = WindowTable<IntergenBackCase>;

TEST_P(IntergenBack, AlwaysLeavesTheGraftChimaera)
{
    seed(h.state(), GetParam().before);
    // The tag that Epithet leaves. Back restores the category that Epithet changed but keeps this
    // tag.
    h.window(win::frmIntergen).setTag("E");
    EXPECT_EQ(h.show(win::frmIntergen, {"click cmdBack"}), answered(win::frmIntergen));
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.state().intCategory, 6);
    EXPECT_EQ(h.window(win::frmIntergen).tag(), "E");
    expectUntouched(h.state());
}

// 0 is what Epithet leaves; 6 is what the branch is entered with, and stays 6.
INSTANTIATE_TEST_SUITE_P(BranchWindowsA, IntergenBack,
                         testing::Values(IntergenBackCase{"fromEpithet", 0},
                                         IntergenBackCase{"fromTheBranch", 6}),
                         kByWhat);

// Carries one state through five showings, so each step starts from what the last one left: 6,
// then 0 by Epithet, 6 by Back, 0 by Yes, and still 0 after No and Genus.
TEST_F(BranchWindowsA, ChimaeraCategoryMovesBetweenSixAndZeroAndBack)
{
    h.state().intCategory = 6;
    h.show(win::frmIntergen, {"click cmdEpithet"});
    EXPECT_EQ(h.state().intCategory, 0);
    h.show(win::frmIntergen, {"click cmdBack"});
    EXPECT_EQ(h.state().intCategory, 6);
    h.show(win::frmChimSameGen, {"click cmdYes"});
    EXPECT_EQ(h.state().intCategory, 0);
    // No and Genus leave the category alone, whatever it is.
    h.show(win::frmChimSameGen, {"click cmdNo"});
    h.show(win::frmIntergen, {"click cmdGenus"});
    // Checked at 0 because kAnswers already shows the same two buttons leaving 6 alone; together
    // they show that neither writes a fixed value.
    EXPECT_EQ(h.state().intCategory, 0);
}

// A help button on a question window and the reference window it must open.
struct HelpCase {
    const char* what;
    win::Id window;
    const char* button;
    win::Id help;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
constexpr HelpCase kHelps[] = {
    {"ChimSameGen_Help", win::frmChimSameGen, "cmdHelp", win::frmChimHelp},
    {"BotCorrect_FormHelp", win::frmBotCorrect, "cmdFormHelp", win::frmBotNameHelp},
    {"BotCorrect_OrthHelp", win::frmBotCorrect, "cmdOrthHelp", win::frmOrthHelp},
    {"BotCorrect_TransHelp", win::frmBotCorrect, "cmdTransHelp", win::frmTranslitHelp},
};
// clang-format on

using BranchHelp = WindowTable<HelpCase>;

// The state line is taken after the reference has closed and before Back, so it shows what opening
// and closing it did to the flow state: nothing beyond the intNav of 0 that activation sets.
TEST_P(BranchHelp, OpensItsReferenceAndLeavesTheQuestionWaiting)
{
    const HelpCase& c = GetParam();
    seed(h.state(), 6);
    h.window(c.window).setTag("old");
    const std::string q = name(c.window);
    const std::string help = name(c.help);
    // Closing the reference activates the question again; it stays up until Back.
    EXPECT_EQ(h.show(c.window, {std::string("click ") + c.button, "click cmdCancel", "state",
                                "click cmdBack"}),
              events({"show " + q, "activate " + q, "show " + help, "activate " + help,
                      "hide " + help, "activate " + q,
                      "state intCategory=6 intPubYear=1995 strArticle=\"seeded\" intNav=0 "
                      "blnRetainsBotName=-1 blnStatutory=-1 blnFailed=-1",
                      "hide " + q}));
    // Comes from the final Back on the question; the state line above still had 0.
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.window(c.window).tag(), "old");
}

INSTANTIATE_TEST_SUITE_P(BranchWindowsA, BranchHelp, testing::ValuesIn(kHelps), kByWhat);

}  // namespace
}  // namespace nw
