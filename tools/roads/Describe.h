#pragma once

// Words for sets of roads: which categories, periods and earlier answers a road must have to
// take an arrow, and which ticks an answer on a window of check boxes stands for.

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nw::roads {

// The values of a few features of one road at one window, one value per dimension.
using Tuple = std::vector<int>;

struct Dimension {
    // Reads a set of this dimension's values, in ascending order, as words.
    std::function<std::string(const std::vector<int>&)> read;
};

// Says which tuples of `all` are those of `some` (a subset), dimension by dimension; empty
// when they are all of them.
std::string describe(const std::set<Tuple>& some, const std::set<Tuple>& all,
                     std::span<const Dimension> dims);

// Reads a set of periods, each given by its last year, as ranges of years: "before 1959",
// "1973-2003", "after 2009". `years` are the last years of every period, ascending; the last
// period has no end.
std::string readPeriods(const std::vector<int>& chosen, const std::vector<int>& years);

// "A", "A or B", "A, B or C" (or with another conjunction).
std::string wordList(const std::vector<std::string>& words, std::string_view conjunction = "or");

// The boxes of a window in the order they stand on it, with their short names; a combination
// holds one value per box.
using Ticks = std::vector<bool>;

// Names the combinations `group` out of every combination `all` that the user could make, as
// the answer they share: "all ticked", "none ticked", "not all ticked", "a box ticked", the
// box that is the first unticked one in each ("first unticked: ..."), or the boxes every one of
// them leaves ticked and unticked.
std::string ticksLabel(const std::vector<Ticks>& group, const std::vector<Ticks>& all,
                       const std::vector<std::string>& boxes);

}  // namespace nw::roads
