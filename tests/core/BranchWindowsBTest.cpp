// The epithet style and content windows: frmStyle, frmLongCode, frmLongName, frmOwnGenus,
// frmProscribed and frmConfuse, each shown on its own with scripted input.

#include "Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using nw::test::answered;
using nw::test::ctl;
using nw::test::events;
using nw::test::failed;
using nw::test::kByWhat;
using nw::test::name;
namespace win = nw::win;

// Every test also leaves End uncalled.
class BranchWindowsB : public nw::test::WindowTest {
protected:
    // The table tests get this check too, since BranchWindowsBTable derives from this fixture.
    void TearDown() override
    {
        // EXPECT rather than ASSERT, because an ASSERT would return here and skip the base class's
        // TearDown.
        EXPECT_FALSE(h.ended) << "End was called";
        WindowTest::TearDown();
    }

    bool ticked(win::Id id, const char* box) { return h.window(id).ticked(ctl(h.window(id), box)); }
    // Reads the live state of the control, which activation can change, and not the value in the
    // window's constant table.
    bool enabled(win::Id id, const char* c)
    {
        return h.window(id).state(ctl(h.window(id), c)).enabled;
    }
};

// Adds GetParam() to the fixture above, so that table tests share its TearDown and helpers as well
// as h.
template <class Case>
class BranchWindowsBTable : public BranchWindowsB, public testing::WithParamInterface<Case> {
};

// --- frmStyle: the answer, and letters and numbers failing after 2003 ---

struct StyleCase {
    const char* what;
    const char* option;  // selected by the user; null: leave the selection as it is
    bool clearWord;      // none selected at all (optWord cleared by the program)
    std::int16_t year;
    const char* tag;
};

// Makes GoogleTest name the case in a failure message instead of dumping the bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.what; }

using BranchWindowsBStyle = BranchWindowsBTable<StyleCase>;

// Letters and numbers pass up to 2003 and fail from 2004, so optLet gives "let" for 2003 but
// "fail" for 2009. Words and codes give their own tag whatever the year in the table.
TEST_P(BranchWindowsBStyle, TagAndVerdict)
{
    const StyleCase& c = GetParam();
    // A category for which optCode is enabled; with 2 or 3 it would be greyed and the rows that
    // select it would be refused.
    h.state().intCategory = 1;
    h.state().intPubYear = c.year;
    auto& w = h.window(win::frmStyle);
    // Done before the showing, so that Next is clicked with no option selected; the window must
    // then answer as if words had been chosen.
    if (c.clearWord)
        w.setValue(ctl(w, "optWord"), nw::ui::kCleared);
    std::vector<std::string> lines;
    if (c.option)
        lines.push_back(std::string("select ") + c.option);
    lines.push_back("click cmdNext");
    // The expected tag also shapes the script, since "fail" means a verdict that needs its own
    // click. The conversion to std::string makes this compare text and not pointers.
    const bool fails = std::string(c.tag) == "fail";
    if (fails)
        lines.push_back("click cmdMore");

    const std::string out = h.show(win::frmStyle, lines);

    EXPECT_EQ(out, fails ? failed(win::frmStyle) : answered(win::frmStyle));
    // The window outlives its showing, so the reference taken before show() still gives the tag
    // afterwards.
    EXPECT_EQ(w.tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 0);
}

// clang-format off
const StyleCase kStyleCases[] = {
    {.what = "words on the first showing",     .option = nullptr,   .clearWord = false, .year = 1952, .tag = "word"},
    {.what = "words, latest period",           .option = "optWord", .clearWord = false, .year = 2010, .tag = "word"},
    {.what = "none selected reads as words",   .option = nullptr,   .clearWord = true,  .year = 2010, .tag = "word"},
    {.what = "letter, earliest period",        .option = "optLet",  .clearWord = false, .year = 1952, .tag = "let"},
    {.what = "letter, 1996-2003",              .option = "optLet",  .clearWord = false, .year = 2003, .tag = "let"},
    {.what = "letter, 2004-2009",              .option = "optLet",  .clearWord = false, .year = 2009, .tag = "fail"},
    {.what = "letter, after 2009",             .option = "optLet",  .clearWord = false, .year = 2010, .tag = "fail"},
    {.what = "number, 1973-1995",              .option = "optNum",  .clearWord = false, .year = 1995, .tag = "num"},
    {.what = "number, 1996-2003",              .option = "optNum",  .clearWord = false, .year = 2003, .tag = "num"},
    {.what = "number, 2004-2009",              .option = "optNum",  .clearWord = false, .year = 2009, .tag = "fail"},
    {.what = "number, after 2009",             .option = "optNum",  .clearWord = false, .year = 2010, .tag = "fail"},
    {.what = "code, 1996-2003",                .option = "optCode", .clearWord = false, .year = 2003, .tag = "code"},
    {.what = "code is never failed, 2009",     .option = "optCode", .clearWord = false, .year = 2009, .tag = "code"},
    {.what = "code is never failed, 2010",     .option = "optCode", .clearWord = false, .year = 2010, .tag = "code"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, BranchWindowsBStyle, testing::ValuesIn(kStyleCases), kByWhat);

TEST_F(BranchWindowsB, StyleCodeGreyedForGroupsAndGrexesButStillTheAnswer)
{
    // In this year letters and numbers fail but codes do not, so each showing below closes without
    // a verdict.
    h.state().intPubYear = 2010;
    h.state().intCategory = 1;
    // An ASSERT, because the steps below never select anything and depend on optCode being
    // selected here.
    ASSERT_EQ(h.show(win::frmStyle, {"select optCode", "click cmdNext"}), answered(win::frmStyle));
    ASSERT_EQ(h.window(win::frmStyle).tag(), "code");

    // Each later showing leaves the selection alone and only greys or restores optCode.
    struct Step {
        std::int16_t category;
        bool enabled;
    };
    // Greyed and enabled categories alternate, so each step has to undo the one before: 2 greys
    // optCode, 0 restores it, 3 greys it again and 1 restores it.
    for (const Step s : {Step{2, false}, Step{0, true}, Step{3, false}, Step{1, true}}) {
        h.state().intCategory = s.category;
        // Emptied so that each showing has to write "code" itself.
        h.window(win::frmStyle).setTag("");
        EXPECT_EQ(h.show(win::frmStyle, {"click cmdNext"}), answered(win::frmStyle));
        EXPECT_EQ(enabled(win::frmStyle, "optCode"), s.enabled) << s.category;
        // Greying stops the user from choosing the option but does not take the selection away.
        EXPECT_TRUE(h.window(win::frmStyle).selected(ctl(h.window(win::frmStyle), "optCode")));
        EXPECT_EQ(h.window(win::frmStyle).tag(), "code") << s.category;
    }
}

TEST_F(BranchWindowsB, StyleCodeCannotBeChosenWhileGreyed)
{
    // Activation greys optCode for this category before the script tries to select it.
    h.state().intCategory = 2;
    const std::string out = h.show(win::frmStyle, {"select optCode", "click cmdNext"});
    // A refusal is written to the log and the script goes on, so Next is still clicked and the
    // answer is words.
    EXPECT_NE(out.find("refused: optCode is disabled"), std::string::npos) << out;
    EXPECT_EQ(h.window(win::frmStyle).tag(), "word");
}

// --- Answers that do not end the check, and Back ---

struct PassCase {
    win::Id window;
    std::int16_t year;
    std::vector<std::string> lines;
    const char* tag;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << name(c.window); }

using BranchWindowsBPassing = BranchWindowsBTable<PassCase>;

// Shows the window twice on the same state: the answer takes intNav from 1 to 0 and stores the
// tag, then Back takes it to 1 again without touching the tag.
TEST_P(BranchWindowsBPassing, StoresTagThenBackKeepsIt)
{
    const PassCase& c = GetParam();
    h.state().intCategory = 1;
    h.state().intPubYear = c.year;
    h.state().intNav = 1;  // left by an earlier Back; the Activate clears it

    EXPECT_EQ(h.show(c.window, c.lines), answered(c.window));
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 0);

    EXPECT_EQ(h.show(c.window, {"click cmdBack"}), answered(c.window));
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.window(c.window).tag(), c.tag) << "Back keeps the last answer";
}

// clang-format off
const PassCase kPassCases[] = {
    {win::frmStyle,      2010, {"select optWord", "click cmdNext"}, "word"},
    {win::frmLongCode,   2010, {"click cmdNo"},                     "N"},
    {win::frmLongName,   2010, {"click cmdNo"},                     "N"},
    {win::frmOwnGenus,   2010, {"click cmdNo"},                     "N"},
    {win::frmProscribed, 2010, {"click cmdNext"},                   "pass"},
    {win::frmConfuse,    2010, {"click cmdNext"},                   "pass"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Windows, BranchWindowsBPassing, testing::ValuesIn(kPassCases),
                         [](const auto& info) { return name(info.param.window); });

// --- Failing answers: hidden before the verdict; the verdict's Back and New name ---

struct FailCase {
    const char* what;
    win::Id window;
    std::int16_t year;
    std::vector<std::string> lines;  // up to and including the failing click
    // Differs between windows: those with Yes and No leave "Y" even when the answer fails, while
    // the others leave "fail".
    const char* tag;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }

using BranchWindowsBFailing = BranchWindowsBTable<FailCase>;

TEST_P(BranchWindowsBFailing, HidesBeforeVerdictAndLeavesTheVerdictsCode)
{
    const FailCase& c = GetParam();
    h.state().intCategory = 1;
    h.state().intPubYear = c.year;

    // A copy, because the case is const and the script needs one more click for the verdict.
    auto lines = c.lines;
    lines.push_back("click cmdBack");  // on the verdict
    EXPECT_EQ(h.show(c.window, lines), failed(c.window));
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 2) << "Back on the verdict: the question is shown again";

    // Shown again as the flow does after that Back: the ticks or selection are still there.
    h.window(c.window).setTag("");
    // Replays only the last click. For "rank words" that is Next without ticking chkPros1 again,
    // so the verdict opens only if the tick survived the first showing.
    lines = {c.lines.back(), "click cmdMore"};
    EXPECT_EQ(h.show(c.window, lines), failed(c.window));
    EXPECT_EQ(h.window(c.window).tag(), c.tag);
    EXPECT_EQ(h.state().intNav, 0) << "New name on the verdict";
}

// clang-format off
const FailCase kFailCases[] = {
    {"style letter",     win::frmStyle,      2009, {"select optLet", "click cmdNext"}, "fail"},
    {"style number",     win::frmStyle,      2010, {"select optNum", "click cmdNext"}, "fail"},
    {"long code",        win::frmLongCode,   2003, {"click cmdYes"},                   "Y"},
    {"long name",        win::frmLongName,   2003, {"click cmdYes"},                   "Y"},
    {"own genus",        win::frmOwnGenus,   2003, {"click cmdYes"},                   "Y"},
    {"rank words",       win::frmProscribed, 1952, {"tick chkPros1", "click cmdNext"}, "fail"},
    {"symbols",          win::frmProscribed, 1952, {"tick chkPros2", "click cmdNext"}, "fail"},
    {"both proscribed",  win::frmProscribed, 1952, {"tick chkPros1", "tick chkPros2", "click cmdNext"}, "fail"},
    {"genus name",       win::frmConfuse,    1972, {"tick chkGen", "click cmdNext"},   "fail"},
    {"similar epithet",  win::frmConfuse,    2003, {"tick chkSyn", "click cmdNext"},   "fail"},
    {"exaggerating",     win::frmConfuse,    1972, {"tick chkExag", "click cmdNext"},  "fail"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Windows, BranchWindowsBFailing, testing::ValuesIn(kFailCases), kByWhat);

// --- Ticks persist across showings and names ---

struct TickCase {
    win::Id window;
    const char* box;
    // Must be a year in which the box is enabled; chkSyn is greyed up to 1995, so its row uses
    // 2009.
    std::int16_t year;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.box; }

using BranchWindowsBLeftTick = BranchWindowsBTable<TickCase>;

// Ticks belong to the window and not to the flow state, so resetting the state for a new name does
// not remove them. The test follows one tick through three showings: set, left alone and removed.
TEST_P(BranchWindowsBLeftTick, FailsTheNextShowingUntilRemoved)
{
    const TickCase& c = GetParam();
    // A std::string, so that "tick " + box below joins text.
    const std::string box = c.box;
    h.state().intCategory = 1;
    h.state().intPubYear = c.year;
    // An ASSERT, because the rest of the test relies on the tick having been accepted and failed.
    ASSERT_EQ(h.show(c.window, {"tick " + box, "click cmdNext", "click cmdMore"}),
              failed(c.window));

    // The next name: nothing touched, and the old tick fails it again.
    h.state() = {};
    // The reset also wiped the category and the year, which the window needs to judge the answer
    // as before.
    h.state().intCategory = 1;
    h.state().intPubYear = c.year;
    h.window(c.window).setTag("");
    // No tick in this script: the verdict must come from the box left ticked by the previous name.
    EXPECT_EQ(h.show(c.window, {"click cmdNext", "click cmdMore"}), failed(c.window));
    EXPECT_EQ(h.window(c.window).tag(), "fail");
    EXPECT_TRUE(ticked(c.window, c.box));

    // With the box unticked, the same Next click passes and no verdict opens.
    EXPECT_EQ(h.show(c.window, {"untick " + box, "click cmdNext"}), answered(c.window));
    EXPECT_EQ(h.window(c.window).tag(), "pass");
}

// clang-format off
const TickCase kTickCases[] = {
    {win::frmProscribed, "chkPros1", 2010},
    {win::frmProscribed, "chkPros2", 1952},
    {win::frmConfuse,    "chkGen",   1958},
    {win::frmConfuse,    "chkSyn",   2009},
    {win::frmConfuse,    "chkExag",  1995},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Boxes, BranchWindowsBLeftTick, testing::ValuesIn(kTickCases),
                         [](const auto& info) { return std::string(info.param.box); });

// --- frmConfuse: the similarity box up to 1995 and after ---

using BranchWindowsBConfuseSyn = BranchWindowsBTable<std::int16_t>;

// For 1995, a tick made in 2003 is removed and the box greyed, so Next passes, and in 2010 the box
// is enabled but still empty. For 2009 the tick stays throughout and Next fails.
TEST_P(BranchWindowsBConfuseSyn, ClearedAndGreyedUpTo1995)
{
    const std::int16_t year = GetParam();
    const bool asked = year > 1995;
    h.state().intCategory = 1;
    // The tick has to be made in a year that allows it, whatever year is being tested; up to 1995
    // it would be refused.
    h.state().intPubYear = 2003;
    ASSERT_EQ(h.show(win::frmConfuse, {"tick chkSyn", "click cmdNext", "click cmdMore"}),
              failed(win::frmConfuse));

    // Only the year changes between the showings, so any difference comes from what activation
    // does with it.
    h.state().intPubYear = year;
    if (asked) {
        EXPECT_EQ(h.show(win::frmConfuse, {"click cmdNext", "click cmdMore"}),
                  failed(win::frmConfuse));
        EXPECT_EQ(h.window(win::frmConfuse).tag(), "fail");
    } else {
        EXPECT_EQ(h.show(win::frmConfuse, {"click cmdNext"}), answered(win::frmConfuse));
        EXPECT_EQ(h.window(win::frmConfuse).tag(), "pass");
    }
    // In the early years the tick is really removed and not just ignored, or it would come back
    // when the box is enabled again.
    EXPECT_EQ(ticked(win::frmConfuse, "chkSyn"), asked);
    EXPECT_EQ(enabled(win::frmConfuse, "chkSyn"), asked);

    // A later period enables the box again with whatever tick it was left with.
    h.state().intPubYear = 2010;
    // Back gives no answer, so only activation can have changed the box.
    EXPECT_EQ(h.show(win::frmConfuse, {"click cmdBack"}), answered(win::frmConfuse));
    EXPECT_TRUE(enabled(win::frmConfuse, "chkSyn"));
    EXPECT_EQ(ticked(win::frmConfuse, "chkSyn"), asked);
}

INSTANTIATE_TEST_SUITE_P(Periods, BranchWindowsBConfuseSyn,
                         testing::Values(std::int16_t{1952}, std::int16_t{1958}, std::int16_t{1972},
                                         std::int16_t{1995}, std::int16_t{2003}, std::int16_t{2009},
                                         std::int16_t{2010}),
                         [](const auto& info) { return "year" + std::to_string(info.param); });

TEST_F(BranchWindowsB, ConfuseSynGreyedCannotBeTicked)
{
    // The last year in which the box is greyed.
    h.state().intPubYear = 1995;
    const std::string out = h.show(win::frmConfuse, {"tick chkSyn", "click cmdNext"});
    EXPECT_NE(out.find("refused: chkSyn is disabled"), std::string::npos) << out;
    // The refused tick left the box empty, so Next finds nothing to fail.
    EXPECT_EQ(h.window(win::frmConfuse).tag(), "pass");
}

// --- frmProscribed: the help window ---

TEST_F(BranchWindowsB, ProscribedHelpChangesNothing)
{
    // The state expected once the help window has closed: the defaults and the year. Anything
    // written by either window in the meantime would make its state line differ from the log.
    nw::FlowState whileShown;
    whileShown.intPubYear = 2010;
    h.state() = whileShown;
    const std::string out =
        h.show(win::frmProscribed,
               {"tick chkPros2", "click cmdHelp", "click cmdCancel", "state", "click cmdBack"});
    // frmProscribed is activated twice, once when shown and again when the help window closes.
    EXPECT_EQ(out, events({"show frmProscribed", "activate frmProscribed", "show frmProsHelp",
                           "activate frmProsHelp", "hide frmProsHelp", "activate frmProscribed",
                           nw::stateLine(whileShown), "hide frmProscribed"}));
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_TRUE(ticked(win::frmProscribed, "chkPros2"));
    // The ticked box would fail on Next, but Back leaves without judging it, so no tag is written
    // and no verdict opens.
    EXPECT_EQ(h.window(win::frmProscribed).tag(), "");
}

}  // namespace
