// The headless driver's protocol: refusals, queries and the end of input.

#include "tools/ScriptedRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using nw::transcript;

// Each transcript compared whole begins with these two lines, whatever the script says; even empty
// input prints them.
const std::string kOpening = "show frmCultSplash\nactivate frmCultSplash\n";

// One bad line and the answer it must get. Neither string holds the line's newline or the
// "refused: " prefix, since the test adds both. The line is a std::string because one row carries
// a NUL: built with its length of 9, it keeps the b after the zero byte, where a plain C string
// would end at the a.
struct Refusal {
    const char* what;
    std::string line;
    std::string reason;
};

// GoogleTest finds this overload by the argument's type and calls it to print a parameter. The
// label alone is printed, so a listing or failure message does not carry control bytes or a
// 100000-byte line.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so every other
// character becomes an underscore: "4096 bytes" gives 4096_bytes. Names must also be unique within
// a suite, so two labels that differ only in punctuation, such as "a b" and "a-b", would clash.
std::string testName(const char* what)
{
    std::string n;
    // The cast matters where char is signed: isalnum is undefined for a negative value other than
    // EOF.
    for (const char* c = what; *c; ++c)
        n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
}

// What one accepted Next prints from the opening window. The waiting line belongs to the end of
// the input, not to the click, so this fits only a script whose last command is that Next.
const std::string kNextAfterOpening =
    "hide frmCultSplash\nshow frmCategory\nactivate frmCategory\nwaiting frmCategory\n";

class Refused : public testing::TestWithParam<Refusal> {};

// Each bad line prints exactly one refusal with its reason, changes nothing, and the driver
// reads on: the Next that follows still works.
TEST_P(Refused, OneLineWithItsReasonAndNothingChanged)
{
    // The comparison is exact, so a second refusal or a stray line fails as surely as a missing
    // one. The newline added here also completes the rows that end in a carriage return: with
    // "click cmdNext\r\r" one CR goes with the line end and the other stays in the name, coming
    // back as \x0D.
    EXPECT_EQ(transcript(GetParam().line + "\nclick cmdNext\n"),
              kOpening + "refused: " + GetParam().reason + "\n" + kNextAfterOpening);
}

// The limit is checked before anything else about a line: overlong comments, blank lines and lines
// with bad bytes all get this reason. One CR before the newline is not counted, so 4096 bytes and
// a CR pass, while a second CR makes 4097. This string and the next must stay above kRefusals,
// which copies them while the globals are initialised in order.
const std::string kTooLong = "line longer than 4096 bytes";
// This comes before the command is looked up: a lone \x80 gets this reason, not "unknown command".
// The offending bytes are not echoed.
const std::string kNotUtf8 = "line is not UTF-8";

// A command line of exactly `bytes` bytes: click and a name of x's.
std::string clickOfLength(std::size_t bytes) { return "click " + std::string(bytes - 6, 'x'); }

// clang-format off
const Refusal kRefusals[] = {
    {"unknown command", "press cmdNext", "unknown command"},
    {"command in capitals", "CLICK cmdNext", "unknown command"},
    {"missing name", "click", "click needs a control name"},
    {"empty name", "click ", "click needs a control name"},
    {"two spaces", "click  cmdNext", "click needs a control name"},
    {"unknown control", "click cmdNope", "no control cmdNope on frmCultSplash"},
    {"control of another window", "click cmdHelp", "no control cmdHelp on frmCultSplash"},
    {"label is not a button", "click lbl1", "lbl1 is a label; click needs a button"},
    {"button is not an option", "select cmdNext", "cmdNext is a button; select needs a option"},
    {"button is not a check box", "tick cmdExit", "cmdExit is a button; tick needs a check"},
    {"button is not a text box", "type cmdNext hello", "cmdNext is a button; type needs a textbox"},
    {"extra word after a name", "click cmdNext now", "click takes one control name"},
    {"query with an argument", "state now", "state takes no arguments"},
    {"look with an argument", "look frmCategory", "look takes no arguments"},
    {"tag without a window", "tag", "tag needs one window name"},
    {"tag with two windows", "tag frmStyle frmPub", "tag needs one window name"},
    {"tag of an unknown window", "tag frmNowhere", "no window named frmNowhere"},
    {"tag with an empty name", "tag ", "tag needs one window name"},
    {"definitions with an argument", "definitions all", "definitions takes no arguments"},
    {"a query and a space", "state ", "state takes no arguments"},
    {"tick without a name", "tick", "tick needs a control name"},
    {"untick a button", "untick cmdNext", "cmdNext is a button; untick needs a check"},
    {"select with two names", "select optCat1 optCat2", "select takes one control name"},
    {"type without a name", "type", "type needs a control name"},
    {"type into no box", "type txtArticle 13.1", "no control txtArticle on frmCultSplash"},
    {"leading space", " click cmdNext", "unknown command"},
    {"a hash inside a line is text", "click cmd#Next", "no control cmd#Next on frmCultSplash"},
    {"a hash after a space is text", "click cmdNext #now", "click takes one control name"},
    // Control characters the user wrote come back as \xHH, never raw.
    {"a carriage return inside a name", "click cmdNext\r\r", "no control cmdNext\\x0D on frmCultSplash"},
    {"an escape sequence", "click \x1b[2J", "no control \\x1B[2J on frmCultSplash"},
    {"a tab and a delete", "tag frm\tX\x7f", "no window named frm\\x09X\\x7F"},
    {"a NUL byte", std::string("click a\0b", 9), "no control a\\x00b on frmCultSplash"},
    {"a quote and a backslash", "click a\"\\", "no control a\\\"\\\\ on frmCultSplash"},
    // A byte-order mark counts only at the very start of the input.
    {"a byte-order mark before a later command", "\n\xEF\xBB\xBF" "click cmdNext", "unknown command"},
    // Length: 4096 bytes is a line like any other; one more is too long, however it ends.
    {"4096 bytes", clickOfLength(4096), "no control " + std::string(4090, 'x') + " on frmCultSplash"},
    {"4096 bytes and a CR", clickOfLength(4096) + "\r", "no control " + std::string(4090, 'x') + " on frmCultSplash"},
    {"4097 bytes", clickOfLength(4097), kTooLong},
    {"4096 bytes and two CRs", clickOfLength(4096) + "\r\r", kTooLong},
    {"a very long line", clickOfLength(100000), kTooLong},
    {"a long line of spaces", std::string(5000, ' '), kTooLong},
    {"a long comment", "#" + std::string(5000, 'x'), kTooLong},
    {"a long line that is not UTF-8", "\xff" + std::string(5000, 'x'), kTooLong},
    // Every form of bytes that is not UTF-8.
    {"a byte that never occurs", "click cmdNext\xff", kNotUtf8},
    {"a lone continuation byte", "\x80", kNotUtf8},
    {"a continuation byte after a name", "click cmd\xbf", kNotUtf8},
    {"two bytes cut short", "click \xc3", kNotUtf8},
    {"three bytes cut short", "click \xe2\x82", kNotUtf8},
    {"four bytes cut short", "click \xf0\x9f\x98", kNotUtf8},
    {"a lead byte before a space", "click \xc3 x", kNotUtf8},
    {"a lead byte before another lead", "click \xe2\xe2\x82\xac", kNotUtf8},
    {"an overlong encoding", "click \xc0\xaf", kNotUtf8},
    {"an overlong two bytes at the top", "click \xc1\xbf", kNotUtf8},
    {"an overlong three bytes", "click \xe0\x80\xaf", kNotUtf8},
    {"an overlong three bytes at the top", "click \xe0\x9f\xbf", kNotUtf8},
    {"an overlong four bytes", "click \xf0\x80\x80\xaf", kNotUtf8},
    {"an overlong four bytes at the top", "click \xf0\x8f\xbf\xbf", kNotUtf8},
    {"the first surrogate", "click \xed\xa0\x80", kNotUtf8},
    {"the last high surrogate", "click \xed\xaf\xbf", kNotUtf8},
    {"the first low surrogate", "click \xed\xb0\x80", kNotUtf8},
    {"the last surrogate", "click \xed\xbf\xbf", kNotUtf8},
    {"a surrogate pair", "click \xed\xa0\xbd\xed\xb8\x80", kNotUtf8},
    {"past the last code point", "click \xf4\x90\x80\x80", kNotUtf8},
    {"a five-byte form", "click \xf8\x88\x80\x80\x80", kNotUtf8},
    {"a six-byte form", "click \xfc\x84\x80\x80\x80\x80", kNotUtf8},
    {"a lead byte past F4", "click \xf5\x80\x80\x80", kNotUtf8},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BadInput, Refused, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             // The label ends the test's full name, as in
                             // BadInput/Refused.OneLineWithItsReasonAndNothingChanged/unknown_command,
                             // so a single row can be run by a filter.
                             return testName(info.param.what);
                         });

// A text and its escaped form. Quotes and backslashes gain a backslash, and control characters
// become \xHH, so a tab takes four characters; well-formed multi-byte characters come back
// unchanged.
struct Typed {
    const char* what;
    std::string text;   // typed into txtArticle
    std::string shown;  // as look prints it
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.what; }

class TypedText : public testing::TestWithParam<Typed> {};

// Leads from the opening window to one that has txtArticle; typing into that box any earlier is
// refused, as a row above shows. It ends in a newline so that the next command can be appended
// directly.
const std::string kToTheTrademarkVerdict = "click cmdNext\nselect optCat5\nclick cmdNext\n";

// Typed text is taken as it stands, up to the line's limit, and printed back escaped.
TEST_P(TypedText, IsTakenWholeAndLookPrintsItEscaped)
{
    // Exactly one space separates the name from the text. Whatever follows belongs to the text,
    // which is how "  a  b " keeps both its leading spaces.
    const std::string out =
        transcript(kToTheTrademarkVerdict + "type txtArticle " + GetParam().text + "\nlook\n");
    // The closing quote and newline are part of the expected line, so text that was cut short or
    // trimmed at its end would not match.
    const std::string line =
        "  txtArticle textbox visible=1 enabled=1 value=- text=\"" + GetParam().shown + "\"\n";
    // Searched for, not compared whole, because the transcript also holds the window changes on
    // the way here.
    EXPECT_NE(out.find(line), std::string::npos) << out;
    // This covers the steps leading to the box as well as the typing itself.
    EXPECT_EQ(out.find("refused"), std::string::npos) << out;
}

// clang-format off
const Typed kTyped[] = {
    {"a hash inside", "21#3", "21#3"},
    {"a hash first", "#3", "#3"},
    {"spaces kept", "  a  b ", "  a  b "},
    {"quotes and backslashes", "a \"b\" \\c", "a \\\"b\\\" \\\\c"},
    {"control characters", "a\tb\x1b[2J\x7f\x01", "a\\x09b\\x1B[2J\\x7F\\x01"},
    {"the smallest two bytes", "\xc2\x80", "\xc2\x80"},
    {"the smallest three bytes", "\xe0\xa0\x80", "\xe0\xa0\x80"},
    {"the last code point before the surrogates", "\xed\x9f\xbf", "\xed\x9f\xbf"},
    {"the first code point after the surrogates", "\xee\x80\x80", "\xee\x80\x80"},
    {"the smallest four bytes", "\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
    {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
    {"a byte-order mark inside", "a\xef\xbb\xbf", "a\xef\xbb\xbf"},
    // "type txtArticle " is 16 bytes: the whole line is 4096.
    {"a line of 4096 bytes", std::string(4080, 'y'), std::string(4080, 'y')},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Input, TypedText, testing::ValuesIn(kTyped),
                         [](const testing::TestParamInfo<Typed>& info) {
                             return testName(info.param.what);
                         });

// The second line is 16 + 4081 = 4097 bytes. The box must still show the abc typed before it: an
// overlong line is dropped whole, not applied in its shortened form.
TEST(Protocol, ALineOneByteOverTheLimitTypesNothing)
{
    const std::string out =
        transcript(kToTheTrademarkVerdict + "type txtArticle abc\ntype txtArticle " +
                   std::string(4081, 'y') + "\nlook\n");
    EXPECT_NE(out.find("refused: " + kTooLong + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("text=\"abc\"\n"), std::string::npos) << out;
}

TEST(Protocol, AByteOrderMarkAtTheVeryStartIsSkipped)
{
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: joined up, the c of click would become part of \xBF.
    EXPECT_EQ(transcript("\xEF\xBB\xBF"
                         "click cmdNext\n"),
              kOpening + kNextAfterOpening);
    // On a line of its own it leaves a blank line.
    EXPECT_EQ(transcript("\xEF\xBB\xBF\nclick cmdNext\n"), kOpening + kNextAfterOpening);
    // Before a whole command of 4096 bytes, it does not count towards the limit.
    EXPECT_EQ(transcript("\xEF\xBB\xBF" + clickOfLength(4096) + "\n"),
              kOpening + "refused: no control " + std::string(4090, 'x') +
                  " on frmCultSplash\nwaiting frmCultSplash\n");
}

TEST(Protocol, ALastLineWithoutANewlineIsACommand)
{
    // The end of the input closes the line just as a newline would, so the transcript equals that
    // of the same command with one.
    EXPECT_EQ(transcript("click cmdNext"), kOpening + kNextAfterOpening);
}

TEST(Protocol, BlankLinesCommentsAndCarriageReturnsAreNotCommands)
{
    // Skipped lines print nothing at all, not even a refusal. A line of spaces alone counts as
    // blank, although a space in front of a command makes that command unknown.
    EXPECT_EQ(
        transcript("\n# a comment\n   \nclick cmdNext\r\n"),
        kOpening +
            "hide frmCultSplash\nshow frmCategory\nactivate frmCategory\nwaiting frmCategory\n");
}

TEST(Protocol, DisabledControlIsRefusedAndStaysAsItWas)
{
    // A Group greys the code option of the style question.
    const std::string script = "click cmdNext\nselect optCat2\nclick cmdNext\nclick cmdNext\n"
                               "click cmdNext\nclick cmdNo\nclick cmdNext\nclick cmdNo\n"
                               "select optCode\nlook\n";
    const std::string out = transcript(script);
    // The control exists on this window and is an option, as select requires, so being disabled is
    // the only ground left for refusing it.
    EXPECT_NE(out.find("refused: optCode is disabled\n"), std::string::npos) << out;
    // The value still 0 shows that the refused select did not set the option.
    EXPECT_NE(out.find("  optCode option visible=1 enabled=0 value=0"), std::string::npos) << out;
}

TEST(Protocol, TagOfAWindowNotYetCreatedIsEmptyAndDoesNotCreateIt)
{
    // The same window is asked for before and after Next opens another one, with the current
    // window's own tag in between.
    const std::string out =
        transcript("tag frmStyle\ntag frmCultSplash\nclick cmdNext\ntag frmStyle\n");
    // A known window that has not been created answers with an empty tag, whereas an unknown name
    // is refused. The exact comparison also shows that asking prints no show or activate line for
    // frmStyle.
    EXPECT_EQ(out, kOpening + "tag frmStyle \"\"\ntag frmCultSplash \"\"\nhide frmCultSplash\n"
                              "show frmCategory\nactivate frmCategory\ntag frmStyle \"\"\n"
                              "waiting frmCategory\n");
}

TEST(Protocol, TypedTextKeepsItsSpacesAndQuotesAreEscaped)
{
    // A trademark's verdict has a text box the user can type into.
    const std::string out = transcript(
        "click cmdNext\nselect optCat5\nclick cmdNext\ntype txtArticle  a \"b\" \\c \nlook\n");
    // Of the two spaces after the name, the first separates and the second is text, so the shown
    // value starts with one space; the space before the newline is kept too.
    EXPECT_NE(
        out.find("  txtArticle textbox visible=1 enabled=1 value=- text=\" a \\\"b\\\" \\\\c \"\n"),
        std::string::npos)
        << out;
}

TEST(Protocol, StatePrintsBooleansAsSixteenBitValues)
{
    const std::string out =
        transcript("click cmdNext\nclick cmdNext\nclick cmdNext\nselect optStat\n"
                   "click cmdNext\nstate\n");
    // True prints as -1, a 16-bit value with every bit set, and false as 0. Strings are quoted and
    // numbers are not. The newline after blnFailed fixes the end of the line, so a further
    // variable printed there would fail this test.
    EXPECT_NE(out.find("state intCategory=1 intPubYear=1952 strArticle=\"19\" intNav=0 "
                       "blnRetainsBotName=0 blnStatutory=-1 blnFailed=0\n"),
              std::string::npos)
        << out;
}

TEST(Protocol, EndPrintsEndAndNothingAfter)
{
    // Once the run has ended, the remaining lines are neither carried out nor refused, and no
    // waiting line follows.
    EXPECT_EQ(transcript("click cmdExit\nstate\nclick cmdNext\n"), kOpening + "end\n");
}

TEST(Protocol, EmptyInputWaitsOnTheOpeningWindow)
{
    // When the input runs out before the run has ended, the last line names the window still
    // waiting for the user.
    EXPECT_EQ(transcript(""), kOpening + "waiting frmCultSplash\n");
}

}  // namespace
