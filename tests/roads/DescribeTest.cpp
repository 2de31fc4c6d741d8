// The words the map of roads uses for periods, categories and ticks.

#include "tools/roads/Describe.h"

#include <gtest/gtest.h>

namespace nw::roads {
namespace {

// The periods in ascending order, each named by its last year and starting the year after the one
// before: 1972 stands for 1959-1972. The first has no beginning and the last no end, so 1952 reads
// as "before 1953" and 2010 as "after 2009".
const std::vector<int> kYears = {1952, 1958, 1972, 1995, 2003, 2009, 2010};

TEST(ReadPeriods, RunsOfPeriodsReadAsRangesOfYears)
{
    struct Case {
        std::vector<int> chosen;
        const char* words;
    };
    // Neighbours in kYears merge into one range, and a gap starts a new one joined by "or". In
    // {1958, 1995, 2003}, 1958 starts after 1952 and gives 1953-1958, while 1995 and 2003 are
    // neighbours starting after 1972 and give 1973-2003.
    const Case cases[] = {
        {{1972}, "1959-1972"},
        {{1972, 1995}, "1959-1995"},
        {{1952, 1958}, "before 1959"},
        {{2009, 2010}, "after 2003"},
        {{2010}, "after 2009"},
        {{1952, 2010}, "before 1953 or after 2009"},
        {{1958, 1995, 2003}, "1953-1958 or 1973-2003"},
        {kYears, "any period"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPeriods(c.chosen, kYears), c.words);
}

std::vector<Ticks> everyCombination(std::size_t boxes)
{
    std::vector<Ticks> out;
    // Counts through all 2^boxes patterns, with the first box as the highest bit. Two boxes give
    // none, second only, first only, both; zero boxes give a single empty combination.
    for (std::size_t m = 0; m < (std::size_t{1} << boxes); ++m) {
        Ticks t;
        for (std::size_t b = 0; b < boxes; ++b)
            t.push_back((m >> (boxes - 1 - b)) & 1);
        out.push_back(t);
    }
    return out;
}

TEST(TicksLabel, NamesWhatTheCombinationsShare)
{
    const std::vector<std::string> two = {"printed", "dated"};
    const auto all2 = everyCombination(2);
    EXPECT_EQ(ticksLabel({{true, true}}, all2, two), "all ticked");
    EXPECT_EQ(ticksLabel({{false, false}}, all2, two), "none ticked");
    EXPECT_EQ(ticksLabel({{true, false}, {false, true}, {false, false}}, all2, two),
              "not all ticked");
    EXPECT_EQ(ticksLabel({{true, true}, {true, false}, {false, true}}, all2, two), "a box ticked");
    // Where a box cannot be unticked, the other combinations still read as "not all ticked".
    const std::vector<Ticks> fixedSecond = {{true, true}, {false, true}};
    // The label is relative to the combinations that can occur: here only two can, and the one
    // chosen is all of them but the fully ticked one.
    EXPECT_EQ(ticksLabel({{false, true}}, fixedSecond, two), "not all ticked");

    const std::vector<std::string> three = {"author", "originator", "rights"};
    const auto all3 = everyCombination(3);
    // Of the eight combinations, authorUnticked takes four and authorOnly two, the latter with
    // rights either way. Each is the complete set sharing one first unticked box.
    std::vector<Ticks> authorUnticked, authorOnly;
    for (const Ticks& t : all3) {
        if (!t[0])
            authorUnticked.push_back(t);
        if (t[0] && !t[1])
            authorOnly.push_back(t);
    }
    // Boxes read top to bottom: the first one left unticked names the combinations.
    EXPECT_EQ(ticksLabel(authorUnticked, all3, three), "first unticked: author");
    EXPECT_EQ(ticksLabel(authorOnly, all3, three), "first unticked: originator");
    EXPECT_EQ(ticksLabel({{true, true, false}}, all3, three), "first unticked: rights");
    // Otherwise the boxes they all leave ticked and unticked.
    EXPECT_EQ(ticksLabel({{true, false, true}}, all3, three),
              "ticked: author and rights; unticked: originator");
    // Four combinations, but in two of them author is the first unticked box and in two
    // originator, so that wording cannot serve. Originator is the only box with the same state in
    // all four.
    std::vector<Ticks> originatorUnticked;
    for (const Ticks& t : all3)
        if (!t[1])
            originatorUnticked.push_back(t);
    EXPECT_EQ(ticksLabel(originatorUnticked, all3, three), "unticked: originator");
}

TEST(Describe, SaysWhichCategoriesAndPeriodsTakeAnArrow)
{
    // One entry for each position of a tuple, in the same order, turning the values found there
    // into words: category first, then period.
    const std::vector<Dimension> dims = {
        {[](const std::vector<int>& v) {
            std::vector<std::string> w;
            for (int c : v)
                w.push_back(c == 1 ? "Cultivar" : c == 2 ? "Group" : "Grex");
            return wordList(w);
        }},
        {[](const std::vector<int>& v) { return readPeriods(v, kYears); }},
    };
    std::set<Tuple> all;
    for (int c : {1, 2, 3})
        for (int y : kYears)
            all.insert({c, y});
    // Picks from the 21 tuples, three categories by seven periods, those the test keeps, and
    // describes them against the whole set.
    const auto where = [&](auto keep) {
        std::set<Tuple> some;
        for (const Tuple& t : all)
            if (keep(t[0], t[1]))
                some.insert(t);
        return describe(some, all, dims);
    };
    // Nothing is said of a dimension that is not restricted, so keeping everything gives an empty
    // text and keeping one category for all periods gives just its name.
    EXPECT_EQ(where([](int, int) { return true; }), "");
    EXPECT_EQ(where([](int c, int) { return c == 3; }), "Grex");
    EXPECT_EQ(where([](int c, int) { return c != 3; }), "Cultivar or Group");
    EXPECT_EQ(where([](int, int y) { return y > 1958; }), "after 1958");
    EXPECT_EQ(where([](int c, int y) { return c == 3 && y > 2009; }), "Grex, after 2009");
    EXPECT_EQ(where([](int c, int y) { return c < 3 && y > 1958; }),
              "Cultivar or Group, after 1958");
    // The periods differ between the categories, so no single pair of lists covers the set. It is
    // split into parts joined by semicolons, and Grex, taken in all periods, stands without one.
    EXPECT_EQ(where([](int c, int y) { return (c == 1 && y > 1995) || c == 3; }),
              "Cultivar, after 1995; Grex");
    EXPECT_EQ(where([](int c, int y) { return (c == 1 && y > 1995) || (c == 2 && y < 1959); }),
              "Cultivar, after 1995; Group, before 1959");
}

TEST(WordList, JoinsWithCommasAndOneConjunction)
{
    // The conjunction is "or" unless given, appears only from two words on, and has no comma
    // before it.
    EXPECT_EQ(wordList({}), "");
    EXPECT_EQ(wordList({"a"}), "a");
    EXPECT_EQ(wordList({"a", "b"}), "a or b");
    EXPECT_EQ(wordList({"a", "b", "c"}, "and"), "a, b and c");
}

}  // namespace
}  // namespace nw::roads
