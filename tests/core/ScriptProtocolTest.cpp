// The headless driver's protocol: refusals, queries and the end of input.

#include "ui/scripted/ScriptedRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nw::transcript;

const std::string kOpening = "show frmCultSplash\nactivate frmCultSplash\n";

struct Refusal {
    const char* what;
    std::string line;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class Refused : public testing::TestWithParam<Refusal> {};

// Each bad line prints exactly one refusal, changes nothing, and the driver reads on: the
// Next that follows still works.
TEST_P(Refused, OneLineAndNothingChanged)
{
    const std::string out = transcript(GetParam().line + "\nclick cmdNext\n");
    const std::string head = kOpening + "refused: ";
    ASSERT_EQ(out.substr(0, head.size()), head) << out;
    const std::string rest = out.substr(out.find('\n', head.size()) + 1);
    EXPECT_EQ(rest,
              "hide frmCultSplash\nshow frmCategory\nactivate frmCategory\nwaiting frmCategory\n");
}

// clang-format off
const Refusal kRefusals[] = {
    {"unknown command", "press cmdNext"},
    {"command in capitals", "CLICK cmdNext"},
    {"missing name", "click"},
    {"empty name", "click "},
    {"two spaces", "click  cmdNext"},
    {"unknown control", "click cmdNope"},
    {"control of another window", "click cmdHelp"},
    {"label is not a button", "click lbl1"},
    {"button is not an option", "select cmdNext"},
    {"button is not a check box", "tick cmdExit"},
    {"button is not a text box", "type cmdNext hello"},
    {"extra word after a name", "click cmdNext now"},
    {"query with an argument", "state now"},
    {"tag without a window", "tag"},
    {"tag of an unknown window", "tag frmNowhere"},
    {"leading space", " click cmdNext"},
    {"bytes that are not UTF-8", "click cmdNext\xff"},
    {"a lone continuation byte", "\x80"},
    {"an overlong encoding", "click \xc0\xaf"},
    {"a very long line", "click " + std::string(100000, 'x')},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BadInput, Refused, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             std::string n;
                             for (const char* c = info.param.what; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

TEST(Protocol, BlankLinesCommentsAndCarriageReturnsAreNotCommands)
{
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
    EXPECT_NE(out.find("refused: optCode is disabled\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  optCode option visible=1 enabled=0 value=0"), std::string::npos) << out;
}

TEST(Protocol, TagOfAWindowNotYetCreatedIsEmptyAndDoesNotCreateIt)
{
    const std::string out =
        transcript("tag frmStyle\ntag frmCultSplash\nclick cmdNext\ntag frmStyle\n");
    EXPECT_EQ(out, kOpening + "tag frmStyle \"\"\ntag frmCultSplash \"\"\nhide frmCultSplash\n"
                              "show frmCategory\nactivate frmCategory\ntag frmStyle \"\"\n"
                              "waiting frmCategory\n");
}

TEST(Protocol, TypedTextKeepsItsSpacesAndQuotesAreEscaped)
{
    // A trademark's verdict has a text box the user can type into.
    const std::string out = transcript(
        "click cmdNext\nselect optCat5\nclick cmdNext\ntype txtArticle  a \"b\" \\c \nlook\n");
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
    EXPECT_NE(out.find("state intCategory=1 intPubYear=1952 strArticle=\"19\" intNav=0 "
                       "blnRetainsBotName=0 blnStatutory=-1 blnFailed=0\n"),
              std::string::npos)
        << out;
}

TEST(Protocol, EndPrintsEndAndNothingAfter)
{
    EXPECT_EQ(transcript("click cmdExit\nstate\nclick cmdNext\n"), kOpening + "end\n");
}

TEST(Protocol, EmptyInputWaitsOnTheOpeningWindow)
{
    EXPECT_EQ(transcript(""), kOpening + "waiting frmCultSplash\n");
}

}  // namespace
