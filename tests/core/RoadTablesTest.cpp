// The windows a passing name meets, by category, style and period, through the real program:
// every window is answered the way that lets the name pass, and the windows shown are recorded.

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "tools/ScriptedRun.h"
#include "ui/scripted/ScriptedBackend.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace nw {
namespace {

// The tables fill this by position: {3, 7, "latin", false} is category 3, period 7, a Latin
// epithet and no chimaera within one genus. Swapping the two int fields would still compile and
// would change the meaning of every row.
struct Name {
    int category;            // 1 to 6: the option on frmCategory
    int period;              // 1 to 7: the option on frmPubDate
    // Serves two answers in road(): comparison with "latin" decides frmLatin, and the text itself
    // becomes the select command for frmStyle. In a Latin row the second would read "select
    // latin", but the roads expected for those rows do not include frmStyle.
    const char* style;       // the option on frmStyle, or "latin" for a Latin epithet
    // Decides only the answer at frmChimSameGen, so it has no effect on a road that does not meet
    // that window.
    bool chimaeraAsEpithet;  // a graft chimaera: parents in one genus
};

// The windows shown, from frmCategory to the verdict, answering each so that the name passes.
std::vector<std::string> road(const Name& n)
{
    // Built afresh on each call because several answers depend on n: for {2, 5, "optWord", false}
    // frmCategory gets "select optCat2", frmPubDate "select optDate5", and frmLatin "click cmdNo".
    // A window that a new road can meet needs an entry here, or the run gets no further commands.
    const std::map<std::string, std::vector<std::string>> passing = {
        {"frmCultSplash", {"click cmdNext"}},
        {"frmCategory", {"select optCat" + std::to_string(n.category), "click cmdNext"}},
        {"frmPubDate", {"select optDate" + std::to_string(n.period), "click cmdNext"}},
        {"frmConserve", {"click cmdNext"}},
        {"frmStartDate", {"click cmdNo"}},
        {"frmChimSameGen", {n.chimaeraAsEpithet ? "click cmdYes" : "click cmdNo"}},
        {"frmIntergen", {"click cmdGenus"}},
        {"frmChimParents", {"click cmdYes"}},
        {"frmChimHomo", {"click cmdNo"}},
        {"frmGrexParents", {"click cmdYes"}},
        {"frmGrexNotho", {"click cmdNo"}},
        {"frmBotCorrect", {"click cmdNext"}},
        {"frmLatin", {std::string(n.style) == "latin" ? "click cmdYes" : "click cmdNo"}},
        {"frmBotName", {"click cmdYes"}},
        {"frmBotName1", {"click cmdYes"}},
        {"frmStyle", {"select " + std::string(n.style), "click cmdNext"}},
        {"frmLongCode", {"click cmdNo"}},
        {"frmLongName", {"click cmdNo"}},
        {"frmOwnGenus", {"click cmdNo"}},
        {"frmProscribed", {"click cmdNext"}},
        {"frmConfuse", {"click cmdNext"}},
        {"frmPub", {"click cmdNext"}},
        {"frmDescription", {"click cmdYes"}},
        {"frmNameAgreed", {"click cmdNext"}},
        {"frmHomo", {"click cmdNo"}},
        {"frmPreviousCode", {"click cmdNo"}},
        {"frmPriority", {"click cmdYes"}},
        {"frmAccepted", {"click cmdExit"}},
        {"frmUnestablished", {"click cmdExit"}},
    };
    std::ostringstream out;
    // Commands still owed to the window that was last looked up. Some windows need two, a select
    // and then a click, while the callback hands over one line per call.
    std::deque<std::string> pending;
    // The callback goes into the constructor of the very object whose host it reads, so it
    // captures this pointer by reference and the pointer is filled in before run(). A call made
    // earlier would dereference null.
    ui::ScreenHost* host = nullptr;
    std::string refused;
    HeadlessProgram headless(
        [&]() -> std::optional<std::string> {
            // The active window is looked up only when the queue is empty. Looking it up on every
            // call would find frmCategory again after its select and send the select for ever,
            // never the click.
            if (pending.empty()) {
                const auto it = passing.find(std::string(host->active()->def().name));
                // A window without an answer ends the input instead of guessing a button, so the
                // road stops there and the transcript shows where.
                if (it == passing.end())
                    return std::nullopt;
                pending.assign(it->second.begin(), it->second.end());
            }
            std::string line = pending.front();
            pending.pop_front();
            return line;
        },
        out);
    host = &headless.host;
    // EXPECT and not ASSERT, here and below: the fatal macros return without a value and do not
    // compile in a function that returns a vector. After a failure the output is still parsed.
    EXPECT_EQ(headless.run(), RunEnd::Finished);
    std::vector<std::string> shown;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.starts_with("refused")) << line;
        // Keeps just the "show" lines and cuts the five characters of "show ", so "show frmPub"
        // gives "frmPub". A window activated again without a new show is not counted twice. The
        // splash is dropped because it comes before frmCategory on the road.
        if (line.starts_with("show ") && line != "show frmCultSplash")
            shown.push_back(line.substr(5));
    }
    // Only the answers for frmAccepted and frmUnestablished click cmdExit, so a transcript that
    // closes with "end" came through one of these two.
    EXPECT_TRUE(out.str().ends_with("end\n")) << "the road reached a verdict and Exit:\n"
                                              << out.str();
    return shown;
}

// The windows between two windows of a road, neither included.
std::vector<std::string> between(const std::vector<std::string>& road, const std::string& from,
                                 const std::string& to)
{
    // Both searches take the first occurrence, so a window shown twice counts from its first
    // showing.
    auto a = std::find(road.begin(), road.end(), from);
    auto b = std::find(road.begin(), road.end(), to);
    // A missing or reversed pair gives one placeholder entry, so the comparison fails with a
    // readable message and no invalid range is built from the iterators.
    if (a == road.end() || b == road.end() || b < a)
        return {"(no " + from + " ... " + to + ")"};
    // The braces pick the iterator-range constructor, since iterators do not convert to strings.
    // For neighbouring windows a + 1 equals b and the result is empty.
    return {a + 1, b};
}

using Windows = std::vector<std::string>;

// One row is one test. The text in what also becomes the test's name, so it has to stay unique
// after testName-like replacement of its punctuation and spaces.
struct StyleRow {
    const char* what;
    Name name;
    Windows afterStyle;  // up to frmPub
};

// GoogleTest finds this overload through the argument's namespace and prints the row's label;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const StyleRow& r, std::ostream* os) { *os << r.what; }

class WindowsAfterStyle : public testing::TestWithParam<StyleRow> {};

TEST_P(WindowsAfterStyle, FollowTheCategoryStyleAndPeriod)
{
    const StyleRow& r = GetParam();
    EXPECT_EQ(between(road(r.name), "frmStyle", "frmPub"), r.afterStyle) << r.what;
}

// These lists must stay above kStyleRows: objects at namespace scope in one file are initialised
// in the order written, and the rows copy them.
const Windows kPros = {"frmProscribed"};
// Words in categories 1 and 6 for periods 3 and 4, where the confusion question joins the road.
const Windows kProsConfuse = {"frmProscribed", "frmConfuse"};
// Words in categories 1 and 6 from period 5 on: the length and own-genus questions come first.
const Windows kLongOwnProsConfuse = {"frmLongName", "frmOwnGenus", "frmProscribed", "frmConfuse"};
// Words in categories 2 and 3 from period 5 on. Unlike categories 1 and 6, they meet neither
// frmOwnGenus nor frmConfuse, and in the rows for earlier periods only frmProscribed is left.
const Windows kLongPros = {"frmLongName", "frmProscribed"};

// clang-format off
const StyleRow kStyleRows[] = {
    {"cultivar letter 2003", {1, 5, "optLet", false}, kPros},
    {"cultivar number 1952", {1, 1, "optNum", false}, kPros},
    {"chimaera as epithet number 1995", {6, 4, "optNum", true}, kPros},
    {"cultivar code", {1, 3, "optCode", false}, {"frmLongCode", "frmProscribed"}},
    {"chimaera as epithet code 2010", {6, 7, "optCode", true}, {"frmLongCode", "frmProscribed"}},
    {"cultivar words 1952", {1, 1, "optWord", false}, kPros},
    {"cultivar words 1958", {1, 2, "optWord", false}, kPros},
    {"cultivar words 1972", {1, 3, "optWord", false}, kProsConfuse},
    {"chimaera as epithet words 1995", {6, 4, "optWord", true}, kProsConfuse},
    {"cultivar words 2003", {1, 5, "optWord", false}, kLongOwnProsConfuse},
    {"cultivar words 2009", {1, 6, "optWord", false}, kLongOwnProsConfuse},
    {"chimaera as epithet words 2010", {6, 7, "optWord", true}, kLongOwnProsConfuse},
    {"Group words 2003", {2, 5, "optWord", false}, kLongPros},
    {"grex words 2010", {3, 7, "optWord", false}, kLongPros},
    {"Group words 1995", {2, 4, "optWord", false}, kPros},
    {"grex words 1972", {3, 3, "optWord", false}, kPros},
    {"Group letter 1958", {2, 2, "optLet", false}, kPros},
    {"grex number 2003", {3, 5, "optNum", false}, kPros},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Epithets, WindowsAfterStyle, testing::ValuesIn(kStyleRows),
                         [](const testing::TestParamInfo<StyleRow>& info) {
                             std::string n;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "Group words 2003" becomes "Group_words_2003". The cast is needed
                             // because isalnum is undefined for a negative char.
                             for (const char* c = info.param.what; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

struct CategoryRow {
    const char* what;
    Name name;
    // The whole road, from frmCategory to the verdict window inclusive. Categories 4 and 5 go
    // straight to frmUnestablished, so the period in their rows merely fills the field; for
    // category 3, moving from period 6 to 7 adds frmGrexNotho.
    Windows road;
};

void PrintTo(const CategoryRow& r, std::ostream* os) { *os << r.what; }

class WindowsByCategory : public testing::TestWithParam<CategoryRow> {};

TEST_P(WindowsByCategory, FromCategoryToTheVerdict)
{
    // Compares complete lists, so an extra, missing or swapped window fails the row, not just a
    // wrong verdict.
    EXPECT_EQ(road(GetParam().name), GetParam().road) << GetParam().what;
}

// clang-format off
const CategoryRow kCategoryRows[] = {
    {"cultivar 1972 with description", {1, 3, "latin", false},
     {"frmCategory", "frmPubDate", "frmConserve", "frmStartDate", "frmBotCorrect", "frmLatin", "frmBotName",
      "frmBotName1", "frmPub", "frmDescription", "frmNameAgreed", "frmHomo", "frmPreviousCode", "frmPriority",
      "frmAccepted"}},
    {"Group 1958 without description", {2, 2, "latin", false},
     {"frmCategory", "frmPubDate", "frmConserve", "frmStartDate", "frmBotCorrect", "frmLatin", "frmBotName",
      "frmBotName1", "frmPub", "frmNameAgreed", "frmHomo", "frmPreviousCode", "frmPriority", "frmAccepted"}},
    {"grex 2010 with its epithet question and no description", {3, 7, "latin", false},
     {"frmCategory", "frmPubDate", "frmConserve", "frmStartDate", "frmGrexParents", "frmGrexNotho",
      "frmBotCorrect", "frmLatin", "frmBotName", "frmBotName1", "frmPub", "frmNameAgreed", "frmHomo",
      "frmPreviousCode", "frmPriority", "frmAccepted"}},
    {"grex 2009 without its epithet question", {3, 6, "latin", false},
     {"frmCategory", "frmPubDate", "frmConserve", "frmStartDate", "frmGrexParents", "frmBotCorrect",
      "frmLatin", "frmBotName", "frmBotName1", "frmPub", "frmNameAgreed", "frmHomo", "frmPreviousCode",
      "frmPriority", "frmAccepted"}},
    {"trade designation", {4, 1, "latin", false}, {"frmCategory", "frmUnestablished"}},
    {"trademark", {5, 1, "latin", false}, {"frmCategory", "frmUnestablished"}},
    {"graft chimaera examined as a cultivar epithet", {6, 3, "latin", true},
     {"frmCategory", "frmPubDate", "frmConserve", "frmStartDate", "frmChimSameGen", "frmBotCorrect",
      "frmLatin", "frmBotName", "frmBotName1", "frmPub", "frmDescription", "frmNameAgreed", "frmHomo",
      "frmPreviousCode", "frmPriority", "frmAccepted"}},
    {"graft chimaera examined as such", {6, 3, "latin", false},
     {"frmCategory", "frmPubDate", "frmConserve", "frmStartDate", "frmChimSameGen", "frmIntergen",
      "frmChimParents", "frmChimHomo", "frmPub", "frmPriority", "frmAccepted"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Categories, WindowsByCategory, testing::ValuesIn(kCategoryRows),
                         [](const testing::TestParamInfo<CategoryRow>& info) {
                             std::string n;
                             for (const char* c = info.param.what; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

}  // namespace
}  // namespace nw
