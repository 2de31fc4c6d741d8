/*
 * Supplies the short wording for questions and answers. Questions come from a fixed table by
 * window. Answers are looked up by window and control first, and only controls without a row fall
 * back on their own caption, tidied up. Both lookups return nothing rather than a poor label,
 * which leaves it to the caller to report the gap.
 */
#include "tools/roads/Words.h"

#include "screens/Windows.h"

namespace nw::roads {

namespace {

// The words must outlive the table, as shortQuestion hands out a view of them; string literals do.
struct Question {
    win::Id window;
    std::string_view words;
};

// clang-format off
constexpr Question kQuestions[] = {
    {win::frmCategory,     "Category of the name?"},
    {win::frmPubDate,      "When was it published?"},
    {win::frmConserve,     "Statutory, conserved or rejected epithet?"},
    {win::frmStartDate,    "Published before 1753?"},
    {win::frmChimSameGen,  "Parents in the same genus?"},
    {win::frmIntergen,     "Go on with the epithet or the intergeneric name?"},
    {win::frmChimParents,  "Correct names of both parents stated?"},
    {win::frmChimHomo,     "Same name as a valid botanical genus?"},
    {win::frmGrexParents,  "Names of both parents stated?"},
    {win::frmGrexNotho,    "Same as a nothospecific epithet of the same parentage?"},
    {win::frmBotCorrect,   "Is the botanical name correct?"},
    {win::frmLatin,        "Epithet wholly in Latin?"},
    {win::frmBotName,      "Based on a correct botanical epithet?"},
    {win::frmBotName1,     "Retains the botanical epithet?"},
    {win::frmStyle,        "Form of the epithet?"},
    {win::frmLongCode,     "Code over 10 characters or 4 sets?"},
    {win::frmLongName,     "Over 30 characters?"},
    {win::frmOwnGenus,     "Contains the name of its genus?"},
    {win::frmProscribed,   "Proscribed words or symbols?"},
    {win::frmConfuse,      "Confusing or exaggerating?"},
    {win::frmPub,          "Printed, dated and distributed?"},
    {win::frmDescription,  "Described, or a description cited?"},
    {win::frmNameAgreed,   "Agreed and unchallenged, for an existing cultivar?"},
    {win::frmHomo,         "A later homonym?"},
    {win::frmPreviousCode, "Rejected and replaced under earlier editions?"},
    {win::frmPriority,     "Earliest acceptable name for the taxon?"},
};

// Both window and control must match, so the same control name may appear on several windows with
// different words.
struct Control {
    win::Id window;
    std::string_view control;
    std::string_view words;
};

// A row here wins over the caption, however short that is. A renamed control no longer matches its
// row and silently falls back on its caption.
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

}  // namespace

// The first matching row wins, so a second row for a window would never be reached.
std::optional<std::string_view> shortQuestion(int window)
{
    for (const Question& q : kQuestions)
        if (q.window == window)
            return q.words;
    return std::nullopt;
}

// Returns a string of its own, not a view, because the caption route builds new text.
std::optional<std::string> answerWords(int window, std::string_view control,
                                       std::string_view caption)
{
    for (const Control& c : kControls)
        if (c.window == window && c.control == control)
            return std::string(c.words);
    // An ampersand in a caption marks the access key and is not part of the wording: "&Yes"
    // becomes "Yes".
    std::string out;
    for (char ch : caption)
        if (ch != '&')
            out += ch;
    // Spaces and question marks are taken off in any order, so "Go on ?" loses the mark, then the
    // space, and ends as "Go on".
    while (!out.empty() && (out.back() == ' ' || out.back() == '?'))
        out.pop_back();
    while (!out.empty() && out.front() == ' ')
        out.erase(out.begin());
    // Measured after the trimming, and a text of exactly kLongestLabel still passes. For a longer
    // or empty one, the explorer records a fault and uses the control's name, so a row in
    // kControls is the way to give it words.
    if (out.empty() || out.size() > kLongestLabel)
        return std::nullopt;
    return out;
}

}  // namespace nw::roads
