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

using test::Harness;

std::string name(win::Id id)
{
    return std::string(allWindows()[static_cast<std::size_t>(id)]->name);
}

std::string events(std::initializer_list<std::string> lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// A question window answered without a verdict: shown, activated, hidden, nothing else.
std::string answered(win::Id w)
{
    return events({"show " + name(w), "activate " + name(w), "hide " + name(w)});
}

// A failing answer: the question hides before the verdict shows, and is not activated again
// when the verdict hides.
std::string failed(win::Id w)
{
    return events({"show " + name(w), "activate " + name(w), "hide " + name(w),
                   "show frmUnestablished", "activate frmUnestablished", "hide frmUnestablished"});
}

// Flow state that none of these windows writes, set to values no window would leave, so that
// a stray write shows.
void seed(FlowState& s, std::int16_t category)
{
    s.intCategory = category;
    s.intPubYear = 1995;
    s.strArticle = "seeded";
    s.intNav = 7;
    s.blnRetainsBotName = kTrue;
    s.blnStatutory = kTrue;
    s.blnFailed = kTrue;
}

void expectUntouched(const FlowState& s)
{
    EXPECT_EQ(s.intPubYear, 1995);
    EXPECT_EQ(s.strArticle, "seeded");
    EXPECT_EQ(s.blnRetainsBotName, kTrue);
    EXPECT_EQ(s.blnStatutory, kTrue);
    EXPECT_EQ(s.blnFailed, kTrue);
}

struct AnswerCase {
    win::Id window;
    const char* button;
    const char* tag;        // the Tag left; for frmBotCorrect the stale Tag it keeps
    bool fails;             // opens the unestablished verdict
    std::int16_t category;  // intCategory left, entered with 6
};

// clang-format off
constexpr AnswerCase kAnswers[] = {
    {win::frmGrexParents, "cmdYes",     "pass",   false, 6},
    {win::frmGrexParents, "cmdNo",      "fail",   true,  6},
    {win::frmGrexNotho,   "cmdYes",     "fail",   true,  6},
    {win::frmGrexNotho,   "cmdNo",      "pass",   false, 6},
    {win::frmChimSameGen, "cmdYes",     "yes",    false, 0},
    {win::frmChimSameGen, "cmdNo",      "no",     false, 6},
    {win::frmIntergen,    "cmdEpithet", "E",      false, 0},
    {win::frmIntergen,    "cmdGenus",   "G",      false, 6},
    {win::frmChimParents, "cmdYes",     "pass",   false, 6},
    {win::frmChimParents, "cmdNo",      "fail",   true,  6},
    {win::frmChimHomo,    "cmdYes",     "fail",   true,  6},
    {win::frmChimHomo,    "cmdNo",      "pass",   false, 6},
    {win::frmBotCorrect,  "cmdNext",    "stale",  false, 6},
    {win::frmLatin,       "cmdYes",     "latin",  false, 6},
    {win::frmLatin,       "cmdNo",      "modern", false, 6},
    {win::frmBotName,     "cmdYes",     "Y",      false, 6},
    {win::frmBotName1,    "cmdYes",     "Y",      false, 6},
    {win::frmBotName1,    "cmdNo",      "N",      true,  6},
};
// clang-format on

TEST(BranchWindowsA, EachAnswerLeavesItsTagAndOnlyTheStateItOwns)
{
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(name(c.window) + " " + c.button);
        Harness h;
        seed(h.state(), 6);
        h.window(c.window).setTag("stale");
        // A failing answer is closed with New name, which leaves intNav as the verdict's
        // Activate set it.
        std::vector<std::string> lines{std::string("click ") + c.button};
        if (c.fails)
            lines.push_back("click cmdMore");
        const std::string out = h.show(c.window, lines);
        EXPECT_EQ(out, c.fails ? failed(c.window) : answered(c.window));
        EXPECT_FALSE(h.ended);
        EXPECT_EQ(h.window(c.window).tag(), c.tag);
        EXPECT_EQ(h.state().intNav, 0);
        EXPECT_EQ(h.state().intCategory, c.category);
        expectUntouched(h.state());
    }
}

TEST(BranchWindowsA, BackOnTheVerdictOfAFailingAnswerLeavesTwo)
{
    for (const AnswerCase& c : kAnswers) {
        if (!c.fails)
            continue;
        SCOPED_TRACE(name(c.window) + " " + c.button);
        Harness h;
        seed(h.state(), 6);
        const std::string out =
            h.show(c.window, {std::string("click ") + c.button, "click cmdBack"});
        // Hidden before the verdict, so no Activate of the question overwrites the 2.
        EXPECT_EQ(out, failed(c.window));
        EXPECT_EQ(h.state().intNav, 2);
        EXPECT_EQ(h.window(c.window).tag(), c.tag);
        expectUntouched(h.state());
    }
}

TEST(BranchWindowsA, BotNameNoFailsOnlyAfter1958)
{
    struct Case {
        std::int16_t year;
        const char* tag;
        bool fails;
    };
    constexpr Case kYears[] = {
        {1952, "N", false}, {1958, "N", false}, {1972, "U", true}, {1995, "U", true},
        {2003, "U", true},  {2009, "U", true},  {2010, "U", true},
    };
    for (const Case& c : kYears) {
        SCOPED_TRACE(c.year);
        Harness h;
        h.state().intPubYear = c.year;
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
            EXPECT_EQ(h.window(win::frmUnestablished)
                          .caption(test::ctl(h.window(win::frmUnestablished), "txtArticle")),
                      "21.11");
        }
    }
}

TEST(BranchWindowsA, BotNameShownAgainAfterTheVerdictKeepsUUntilAnsweredYes)
{
    Harness h;
    h.state().intPubYear = 1972;
    h.show(win::frmBotName, {"click cmdNo", "click cmdBack"});
    ASSERT_EQ(h.state().intNav, 2);
    // Shown again, as the flow does on 2: the old answer stays until a new one is given.
    EXPECT_EQ(h.show(win::frmBotName, {"tag frmBotName", "click cmdYes"}),
              events({"show frmBotName", "activate frmBotName", "tag frmBotName \"U\"",
                      "hide frmBotName"}));
    EXPECT_EQ(h.window(win::frmBotName).tag(), "Y");
    EXPECT_EQ(h.state().intNav, 0);
}

TEST(BranchWindowsA, BackLeavesOneAndKeepsTheTag)
{
    constexpr win::Id kWindows[] = {
        win::frmGrexParents, win::frmGrexNotho, win::frmChimSameGen,
        win::frmChimParents, win::frmChimHomo,  win::frmBotCorrect,
        win::frmLatin,       win::frmBotName,   win::frmBotName1,
    };
    for (win::Id w : kWindows) {
        SCOPED_TRACE(name(w));
        Harness h;
        seed(h.state(), 3);
        h.window(w).setTag("old");
        EXPECT_EQ(h.show(w, {"click cmdBack"}), answered(w));
        EXPECT_EQ(h.state().intNav, 1);
        EXPECT_EQ(h.state().intCategory, 3);
        EXPECT_EQ(h.window(w).tag(), "old");
        expectUntouched(h.state());
    }
}

TEST(BranchWindowsA, BackOnIntergenAlwaysLeavesTheGraftChimaera)
{
    // 0 is what Epithet leaves; 6 is what the branch is entered with, and stays 6.
    for (std::int16_t before : {std::int16_t{0}, std::int16_t{6}}) {
        SCOPED_TRACE(before);
        Harness h;
        seed(h.state(), before);
        h.window(win::frmIntergen).setTag("E");
        EXPECT_EQ(h.show(win::frmIntergen, {"click cmdBack"}), answered(win::frmIntergen));
        EXPECT_EQ(h.state().intNav, 1);
        EXPECT_EQ(h.state().intCategory, 6);
        EXPECT_EQ(h.window(win::frmIntergen).tag(), "E");
        expectUntouched(h.state());
    }
}

TEST(BranchWindowsA, ChimaeraCategoryMovesBetweenSixAndZeroAndBack)
{
    Harness h;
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
    EXPECT_EQ(h.state().intCategory, 0);
}

TEST(BranchWindowsA, HelpOpensItsReferenceAndLeavesTheQuestionWaiting)
{
    struct Case {
        win::Id window;
        const char* button;
        win::Id help;
    };
    constexpr Case kHelps[] = {
        {win::frmChimSameGen, "cmdHelp", win::frmChimHelp},
        {win::frmBotCorrect, "cmdFormHelp", win::frmBotNameHelp},
        {win::frmBotCorrect, "cmdOrthHelp", win::frmOrthHelp},
        {win::frmBotCorrect, "cmdTransHelp", win::frmTranslitHelp},
    };
    for (const Case& c : kHelps) {
        SCOPED_TRACE(std::string(c.button) + " " + name(c.help));
        Harness h;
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
        EXPECT_EQ(h.state().intNav, 1);
        EXPECT_EQ(h.window(c.window).tag(), "old");
    }
}

}  // namespace
}  // namespace nw
