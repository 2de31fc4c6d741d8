/*
 * Runs breakCaption over a table of captions and compares the lines it yields with the expected
 * ones. The measure passed in gives the length of the text, so a width in the table is a number of
 * characters and a row can be checked by counting. The lines are copied into strings before the
 * comparison.
 */
#include "ui/CaptionLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using nw::ui::breakCaption;

// Every character one unit wide.
double fixed(std::string_view s) { return static_cast<double>(s.size()); }

std::vector<std::string> lines(std::string_view caption, double width)
{
    std::vector<std::string> out;
    for (auto l : breakCaption(caption, width, fixed))
        out.emplace_back(l);
    return out;
}

struct Case {
    const char* what;
    std::string_view caption;
    double width;
    std::vector<std::string> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class BreakCaption : public testing::TestWithParam<Case> {};

TEST_P(BreakCaption, BreaksAtSpacesOnly)
{
    EXPECT_EQ(lines(GetParam().caption, GetParam().width), GetParam().expected) << GetParam().what;
}

// In the third row the words take 11 columns and the run of spaces 6, so "Then" would start at 17,
// past the width of 14. It moves down and the spaces are dropped.
const Case kCases[] = {
    {"fits on one line", "Yes or no", 20, {"Yes or no"}},
    {"breaks before the word that does not fit", "one two three", 8, {"one two", "three"}},
    {"a run of spaces that reaches the edge pushes the next word down",
     "Is it long?      Then",
     14,
     {"Is it long?", "Then"}},
    {"a run of spaces inside a line keeps its width", "ab   cd ef", 7, {"ab   cd", "ef"}},
    {"spaces at a break do not start the next line", "abc    def", 5, {"abc", "def"}},
    {"leading spaces are drawn", "   Wild plants", 9, {"   Wild", "plants"}},
    {"leading spaces on a caption that fits", "   When", 20, {"   When"}},
    {"a word wider than the line stands alone", "a verylongword b", 5, {"a", "verylongword", "b"}},
    {"a first word wider than the line", "verylongword b", 5, {"verylongword", "b"}},
    {"trailing spaces are not a line of their own", "end.  ", 4, {"end."}},
    {"exactly the width fits", "abc def", 7, {"abc def"}},
    {"empty caption", "", 10, {}},
    {"hyphens and slashes do not break", "1953-1958 and/or", 6, {"1953-1958", "and/or"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BreakCaption, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // gtest accepts letters, digits and underscores in a parameterised
                             // name, so other characters become '_'. Two rows whose texts map to
                             // one name would clash.
                             std::string n;
                             for (const char* c = info.param.what; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

}  // namespace
