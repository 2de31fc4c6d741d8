/*
 * Turns sets of integer tuples and tick combinations into short phrases. describe takes one
 * dimension at a time: firsts and tailsOf peel off the leading value, values with the same rest
 * are grouped, and each rest goes back into describe with one dimension fewer. readPeriods joins
 * runs of neighbouring periods, and ticksLabel tries fixed labels before it falls back to naming
 * boxes. Nothing is kept between calls.
 */
#include "tools/roads/Describe.h"

#include <algorithm>
#include <map>

namespace nw::roads {

namespace {

using Tails = std::set<Tuple>;

// The tuples whose first value is `v`, without that value.
Tails tailsOf(const std::set<Tuple>& tuples, int v)
{
    Tails out;
    for (const Tuple& t : tuples)
        if (t.front() == v)
            out.insert(Tuple(t.begin() + 1, t.end()));
    return out;
}

// The result is ascending and without repeats, which describe relies on when it compares whole
// vectors and when it hands the values to Dimension::read.
std::vector<int> firsts(const std::set<Tuple>& tuples)
{
    std::set<int> out;
    for (const Tuple& t : tuples)
        out.insert(t.front());
    return {out.begin(), out.end()};
}

}  // namespace

std::string wordList(const std::vector<std::string>& words, std::string_view conjunction)
{
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i + 1 == words.size() && i > 0) {
            out += ' ';
            out += conjunction;
            out += ' ';
        } else if (i > 0) {
            out += ", ";
        }
        out += words[i];
    }
    return out;
}

std::string describe(const std::set<Tuple>& some, const std::set<Tuple>& all,
                     std::span<const Dimension> dims)
{
    if (some == all || dims.empty() || some.empty())
        return "";
    // Values of the first dimension that lead to the same rest are read together.
    struct Group {
        std::vector<int> values;
        Tails some, all;
    };
    std::vector<Group> groups;
    for (int v : firsts(some)) {
        Tails s = tailsOf(some, v);
        Tails a = tailsOf(all, v);
        // Values that take every road they have are read together, whatever their roads.
        const bool full = s == a;
        // With some = {(1,5), (2,6)} and all = {(1,5), (2,6), (3,5)}, values 1 and 2 are both full
        // and share a group although their rests differ. Values that are not full must match in
        // both sets, because the words for the rest depend on both.
        auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return full ? g.some == g.all : g.some == s && g.all == a;
        });
        if (same == groups.end())
            groups.push_back({{v}, std::move(s), std::move(a)});
        else
            same->values.push_back(v);
    }
    const auto rest = dims.subspan(1);
    // One group that covers every leading value tells nothing apart, so this dimension goes
    // unsaid. A value missing from `some` makes the vectors differ and keeps the dimension in the
    // text.
    if (groups.size() == 1 && groups.front().values == firsts(all))
        return describe(groups.front().some, groups.front().all, rest);
    std::vector<std::string> parts;
    for (const Group& g : groups) {
        std::string text = dims.front().read(g.values);
        const std::string more = describe(g.some, g.all, rest);
        // A rest of several parts goes in brackets, so that its semicolons are not taken for those
        // between the parts of this level.
        if (!more.empty())
            text += more.find(';') == std::string::npos ? ", " + more : " (" + more + ")";
        parts.push_back(text);
    }
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

std::string readPeriods(const std::vector<int>& chosen, const std::vector<int>& years)
{
    std::vector<std::string> runs;
    std::size_t i = 0;
    while (i < years.size()) {
        if (std::find(chosen.begin(), chosen.end(), years[i]) == chosen.end()) {
            ++i;
            continue;
        }
        // With years {1958, 1972, 2003, 9999} and chosen {1972, 2003}, i is 1 and j is 2, which
        // reads "1959-2003". Chosen {9999} reads "after 2003": the value of the last period itself
        // is not shown.
        std::size_t j = i;
        while (j + 1 < years.size() &&
               std::find(chosen.begin(), chosen.end(), years[j + 1]) != chosen.end())
            ++j;
        const bool fromStart = i == 0;
        const bool toEnd = j + 1 == years.size();
        if (fromStart && toEnd)
            runs.push_back("any period");
        else if (fromStart)
            runs.push_back("before " + std::to_string(years[j] + 1));
        else if (toEnd)
            runs.push_back("after " + std::to_string(years[i - 1]));
        else
            runs.push_back(std::to_string(years[i - 1] + 1) + "-" + std::to_string(years[j]));
        i = j + 1;
    }
    return wordList(runs);
}

std::string ticksLabel(const std::vector<Ticks>& group, const std::vector<Ticks>& all,
                       const std::vector<std::string>& boxes)
{
    const auto every = [](const Ticks& t, bool v) {
        return std::all_of(t.begin(), t.end(), [v](bool b) { return b == v; });
    };
    if (group.size() == 1 && every(group.front(), true))
        return "all ticked";
    if (group.size() == 1 && every(group.front(), false))
        return "none ticked";
    const auto allBut = [&](bool v) {
        std::vector<Ticks> rest;
        for (const Ticks& t : all)
            if (!every(t, v))
                rest.push_back(t);
        // The sizes are compared first because this form of is_permutation reads as many elements
        // from `group` as `rest` has.
        return rest.size() == group.size() &&
               std::is_permutation(rest.begin(), rest.end(), group.begin());
    };
    if (allBut(true))
        return "not all ticked";
    if (allBut(false))
        return "a box ticked";
    // The boxes are read top to bottom: every combination whose first unticked box is one box.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        // With three boxes and b = 1, these are the combinations with the first box ticked and the
        // second not, whatever the third holds.
        std::vector<Ticks> first;
        for (const Ticks& t : all)
            if (!t[b] && std::all_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(b),
                                     [](bool x) { return x; }))
                first.push_back(t);
        if (first.size() == group.size() &&
            std::is_permutation(first.begin(), first.end(), group.begin()))
            return "first unticked: " + boxes[b];
    }
    std::vector<std::string> ticked, unticked;
    // A box is named only if the whole group agrees on it: {1,1,0} and {1,0,0} name the first as
    // ticked and the third as unticked, and leave out the second. `group` must not be empty here,
    // as its front is read.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const bool first = group.front()[b];
        if (std::all_of(group.begin(), group.end(), [&](const Ticks& t) { return t[b] == first; }))
            (first ? ticked : unticked).push_back(boxes[b]);
    }
    std::string out;
    if (!ticked.empty())
        out = "ticked: " + wordList(ticked, "and");
    if (!unticked.empty())
        out += (out.empty() ? "" : "; ") + std::string("unticked: ") + wordList(unticked, "and");
    return out.empty() ? "any ticks" : out;
}

}  // namespace nw::roads
