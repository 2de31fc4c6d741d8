/*
 * Looks up fixed wording for windows, their questions and their answers in three constant tables.
 * shortQuestion, otherShortQuestions and questionControls read kQuestions, greyedReason reads
 * kGreyed, and answerWords tries kControls before it shortens the caption it was given. Each
 * lookup scans its table from the top. The functions neither call one another nor keep state, so
 * they may be used in any order, and the views they hand out point into string literals that
 * outlive the call.
 */
#include "tools/roads/Words.h"

#include "screens/Windows.h"

#include <vector>

namespace nw::roads {

namespace {

// A window has one row with category -1 and may have further rows that change the words for a
// single category. frmStartDate has both: its -1 row asks about 1753 and its row for category 3
// about 1858. questionControls reads only the -1 rows, so a window listed without one would yield
// no controls.
struct Question {
    win::Id window;
    std::string_view words;
    // The controls whose captions, as the window shows them, make up its question.
    std::string_view controls;
    // The category that sees other words; -1 for every category.
    int category = -1;
};

// clang-format off
constexpr Question kQuestions[] = {
    {win::frmCategory,     "Category of the name?",                    "fraCategory"},
    {win::frmPubDate,      "When was it published?",                   "Frame1"},
    {win::frmConserve,     "Statutory, conserved or rejected epithet?", "fraCons optStat optCons optRej optNone"},
    {win::frmStartDate,    "Published before 1753?",                   "lblInfo Label1"},
    {win::frmStartDate,    "Published before 1858?",                   "lblInfo Label1", 3},
    {win::frmChimSameGen,  "Parents in the same genus?",               "lblQuery"},
    {win::frmIntergen,     "Go on with the epithet or the intergeneric name?", "lblInfo"},
    {win::frmChimParents,  "Correct names of both parents stated?",    "Label1"},
    {win::frmChimHomo,     "Same name as a valid botanical genus?",    "Label1"},
    {win::frmGrexParents,  "Names of both parents stated?",            "Label1"},
    {win::frmGrexNotho,    "Same as a nothospecific epithet of the same parentage?", "Label1"},
    {win::frmBotCorrect,   "Is the botanical name correct?",           "Label2 Label1"},
    {win::frmLatin,        "Epithet wholly in Latin?",                 "lblInfo"},
    {win::frmBotName,      "Based on a correct botanical epithet?",    "lblInfo"},
    {win::frmBotName1,     "Retains the botanical epithet?",           "lblInfo"},
    {win::frmStyle,        "Form of the epithet?",                     "Label1 optLet optNum optCode optWord"},
    {win::frmLongCode,     "Code over 10 characters or 4 sets?",       "Label1"},
    {win::frmLongName,     "Over 30 characters?",                      "lblInfo2"},
    {win::frmOwnGenus,     "Contains the name of its genus?",          "lblInfo"},
    {win::frmProscribed,   "Proscribed words or symbols?",             "fraPros chkPros1 chkPros2"},
    {win::frmConfuse,      "Confusing or exaggerating?",               "Label1 chkGen chkSyn chkExag"},
    {win::frmPub,          "Printed, dated and distributed?",          "fraPub chkPub1 chkPub2 chkPub3"},
    {win::frmDescription,  "Described, or a description cited?",      "lblQuery1 lblQuery2"},
    {win::frmNameAgreed,   "Agreed and unchallenged, for an existing cultivar?", "fraAgreed chkAuth chkOrig chkPrior chkExist"},
    {win::frmHomo,         "A later homonym?",                         "lblQuery1 lblQuery2"},
    {win::frmPreviousCode, "Rejected and replaced under earlier editions?", "Label1"},
    {win::frmPriority,     "Earliest acceptable name for the taxon?",  "lblQuery1"},
};
// clang-format on

struct Control {
    win::Id window;
    // Compared whole and with regard to case, so it must be spelt exactly as the caller passes it.
    std::string_view control;
    // Returned as it stands, without the length test a caption goes through, so new words must be
    // short enough by themselves.
    std::string_view words;
};

// clang-format off
constexpr Control kControls[] = {
    {win::frmConserve,   "optStat",  "Statutory"},
    {win::frmConserve,   "optCons",  "Conserved"},
    {win::frmConserve,   "optRej",   "Rejected"},
    {win::frmStyle,      "optLet",   "a letter"},
    {win::frmStyle,      "optNum",   "a number"},
    {win::frmStyle,      "optCode",  "a code"},
    {win::frmStyle,      "optWord",  "words"},
    {win::frmPub,        "chkPub1",  "printed"},
    {win::frmPub,        "chkPub2",  "dated"},
    {win::frmPub,        "chkPub3",  "distributed"},
    {win::frmNameAgreed, "chkAuth",  "author agreed"},
    {win::frmNameAgreed, "chkOrig",  "originator unopposed"},
    {win::frmNameAgreed, "chkPrior", "no prior rights"},
    {win::frmNameAgreed, "chkExist", "cultivar exists"},
    {win::frmProscribed, "chkPros1", "rank words"},
    {win::frmProscribed, "chkPros2", "symbols"},
    {win::frmConfuse,    "chkGen",   "genus name"},
    {win::frmConfuse,    "chkSyn",   "similar epithet"},
    {win::frmConfuse,    "chkExag",  "exaggerating"},
};
// clang-format on

struct Greyed {
    win::Id window;
    std::string_view control;
    std::string_view reason;
};

// clang-format off
constexpr Greyed kGreyed[] = {
    {win::frmStyle,      "optCode", "Namewise offers a code only to the epithet of a cultivar, or of a graft chimaera examined as one"},
    {win::frmPub,        "chkPub2", "Namewise asks no date of a name published before 1959, so such a name cannot fail on its date"},
    {win::frmConfuse,    "chkSyn",  "Namewise fails a name for its likeness to another epithet only when it was published after 1995"},
    {win::frmNameAgreed, "chkOrig", "Namewise asks no originator's consent for a Group, so no Group ends on Art. 31.4"},
};
// clang-format on

}  // namespace

std::optional<std::string_view> greyedReason(int window, std::string_view control)
{
    for (const Greyed& g : kGreyed)
        if (g.window == window && g.control == control)
            return g.reason;
    return std::nullopt;
}

std::optional<std::string_view> shortQuestion(int window, int category)
{
    // A -1 row fills only an empty result, while a row for the category asked overwrites what is
    // there, so the special words win whichever comes first. For frmStartDate, category 3 takes
    // the 1753 question and then replaces it with the 1858 one; category 2 keeps 1753. The scan
    // therefore cannot stop at the first match.
    std::optional<std::string_view> out;
    for (const Question& q : kQuestions)
        if (q.window == window && (q.category == -1 ? !out : q.category == category))
            out = q.words;
    return out;
}

std::vector<std::pair<int, std::string_view>> otherShortQuestions(int window)
{
    // A window whose only row is the -1 one gives an empty list; frmStartDate gives one pair, 3
    // with the 1858 question.
    std::vector<std::pair<int, std::string_view>> out;
    for (const Question& q : kQuestions)
        if (q.window == window && q.category != -1)
            out.emplace_back(q.category, q.words);
    return out;
}

std::vector<std::string_view> questionControls(int window)
{
    std::vector<std::string_view> out;
    for (const Question& q : kQuestions)
        if (q.window == window && q.category == -1)
            for (std::size_t at = 0; at < q.controls.size();) {
                // The list is cut at single spaces. In "lblInfo Label1", 14 characters long, the
                // first name ends at 7; the second starts at 8, finds no further space and runs to
                // 14, and position 15 then ends the loop. Two spaces together would add an empty
                // name.
                std::size_t end = q.controls.find(' ', at);
                if (end == std::string_view::npos)
                    end = q.controls.size();
                out.push_back(q.controls.substr(at, end - at));
                at = end + 1;
            }
    return out;
}

std::optional<std::string> answerWords(int window, std::string_view control,
                                       std::string_view caption)
{
    // Table words come first, so they replace a caption even where it would fit.
    for (const Control& c : kControls)
        if (c.window == window && c.control == control)
            return std::string(c.words);
    std::string out;
    for (char ch : caption)
        if (ch != '&')
            out += ch;
    // Spaces and question marks come off in any mixture: "&Same genus ? " ends as "Same genus".
    while (!out.empty() && (out.back() == ' ' || out.back() == '?'))
        out.pop_back();
    while (!out.empty() && out.front() == ' ')
        out.erase(out.begin());
    // The length is tested after the trimming, so removed marks do not count against it. Exactly
    // 20 still fits and 21 gives nothing, as does a caption that held only marks and spaces.
    if (out.empty() || out.size() > kLongestLabel)
        return std::nullopt;
    return out;
}

}  // namespace nw::roads
