/*
 * Turns the enumerated roads into the words and arrows of a readable map. An Atlas is built first
 * from all roads and gathers the category names, the years and the places of the answers;
 * windowsInOrder then gives an order of windows that arrows can take. For each answer of a window,
 * arrows compares the roads that gave it, finds what decides where they go next, and has that put
 * into words by describe and the Readers. A visit carries the category and year as they stood when
 * its window was shown, so the effect of an answer is read from the visit after it.
 */
#include "tools/roads/Atlas.h"

#include "flow/FlowState.h"
#include "screens/Windows.h"
#include "tools/roads/Words.h"

#include <algorithm>
#include <set>
#include <span>

namespace nw::roads {

std::string nameOf(int window)
{
    return std::string(allWindows()[static_cast<std::size_t>(window)]->name);
}

std::string question(int window, int category)
{
    const auto q = shortQuestion(window, category);
    return q ? std::string(*q) : nameOf(window);
}

// An article that starts with a digit gets the prefix, so "11.4" reads "Art. 11.4"; one that
// starts with anything else, or is empty, comes back unchanged.
std::string articleWords(const std::string& article)
{
    return !article.empty() && article.front() >= '0' && article.front() <= '9' ? "Art. " + article
                                                                                : article;
}

// The verdict is the last word of the window's title label, with its first letter kept and the
// rest lowered: a caption "The name is VALID" gives "Valid". A window without that label is called
// by its own name.
std::string verdictWord(int window)
{
    const ui::WindowDef& def = *allWindows()[static_cast<std::size_t>(window)];
    for (const ui::ControlDef& c : def.controls)
        if (c.name == "lblTitle") {
            // With no space in the caption, rfind gives npos and adding 1 wraps to 0, so the whole
            // caption is taken.
            std::string w(c.caption.substr(c.caption.rfind(' ') + 1));
            std::transform(w.begin() + 1, w.end(), w.begin() + 1,
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            return w;
        }
    return nameOf(window);
}

// The codes in order, a graft chimaera examined as an epithet after the graft chimaera.
int categoryOrder(int code)
{
    return code == category::ChimaeraAsCultivar ? category::GraftChimaera + 1 : code;
}

// The name's code as known at visit i. A graft chimaera counts as intergeneric from the visit to
// frmChimParents onward; later visits are not looked at, so one road can carry different codes
// along its way.
int nameAt(const Road& r, std::size_t i)
{
    const int c = categoryOrder(r.visits[i].intCategory);
    if (c == category::GraftChimaera)
        for (std::size_t j = 0; j <= i; ++j)
            if (r.visits[j].window == win::frmChimParents)
                return kIntergeneric;
    return c;
}

// Reads the names off the roads themselves: the first answer names the code that the second visit
// shows, and the answer at frmPubDate names the year that the visit after it shows.
Atlas::Atlas(const Enumeration& e) : e(e)
{
    // A set, so that the years come out ascending and without duplicates; 0 stands for no year yet
    // and is left out.
    std::set<int> ys;
    for (const Road& r : e.roads) {
        if (r.visits.size() > 1)
            categoryNames[categoryOrder(r.visits[1].intCategory)] = r.visits[0].answer;
        for (const Visit& v : r.visits)
            if (v.intPubYear != 0)
                ys.insert(v.intPubYear);
        for (std::size_t i = 0; i < r.visits.size(); ++i)
            if (r.visits[i].window == win::frmPubDate && i + 1 < r.visits.size())
                periodNames[r.visits[i + 1].intPubYear] = r.visits[i].answer;
    }
    // Both derived names are built from the graft chimaera's own, so they have to wait until the
    // loop above has filled that in.
    categoryNames[categoryOrder(category::ChimaeraAsCultivar)] =
        categoryNames[category::GraftChimaera] + " examined as an epithet";
    categoryNames[kIntergeneric] =
        categoryNames[category::GraftChimaera] + " examined as an intergeneric name";
    years.assign(ys.begin(), ys.end());
    // Categories keep the order in which the roads first give them; their places here are the
    // numbers that roadCategory returns and readNames takes.
    for (const Road& r : e.roads)
        if (std::find(categories.begin(), categories.end(), r.visits[0].answer) == categories.end())
            categories.push_back(r.visits[0].answer);
    const auto c =
        std::find(categories.begin(), categories.end(), categoryNames[category::GraftChimaera]);
    if (c != categories.end())
        chimaera = static_cast<int>(c - categories.begin());
}

// The place of the label among the window's answers. A label that is not there gives the number of
// answers, one past the last place.
int Atlas::answerIndex(int window, const std::string& label) const
{
    const auto& all = e.answers.at(window);
    return static_cast<int>(std::find(all.begin(), all.end(), label) - all.begin());
}

int Atlas::roadCategory(const Road& r) const
{
    return static_cast<int>(std::find(categories.begin(), categories.end(), r.visits[0].answer) -
                            categories.begin());
}

// The year at the last visit, when the date has been settled if it was asked at all; a road that
// ends at its first window has 0.
int Atlas::roadPeriod(const Road& r)
{
    return r.visits.size() > 1 ? r.visits.back().intPubYear : 0;
}

// Like roadCategory, but graft chimaeras are split by how they are examined: as an epithet, as an
// intergeneric name, or neither. The first later visit that shows one of the two decides.
int Atlas::roadName(const Road& r) const
{
    const int c = roadCategory(r);
    if (c != chimaera)
        return c;
    // The category question is shown with the code of the name before.
    for (const Visit& v : std::span(r.visits).subspan(1)) {
        if (v.intCategory == category::ChimaeraAsCultivar)
            return chimaeraEpithet();
        if (v.window == win::frmChimParents)
            return chimaeraGenus();
    }
    return c;
}

// Where both ways of examining a graft chimaera are present, the two merge into its plain name,
// since the distinction no longer tells anything. Numbers below chimaeraEpithet() are places in
// categories.
std::string Atlas::readNames(const std::vector<int>& names) const
{
    const bool both = std::find(names.begin(), names.end(), chimaeraEpithet()) != names.end() &&
                      std::find(names.begin(), names.end(), chimaeraGenus()) != names.end();
    std::vector<std::string> w;
    for (int n : names) {
        if (n == chimaeraEpithet())
            w.push_back(both ? categories[static_cast<std::size_t>(chimaera)]
                             : categoryNames.at(categoryOrder(category::ChimaeraAsCultivar)));
        else if (n == chimaeraGenus() && !both)
            w.push_back(categories[static_cast<std::size_t>(chimaera)] +
                        " examined as an intergeneric name");
        else if (n < chimaeraEpithet())
            w.push_back(categories[static_cast<std::size_t>(n)]);
    }
    return wordList(w);
}

// The reader keeps a pointer to this Atlas and its own copy of the prefix, so the Atlas must
// outlive the Dimension.
Dimension Atlas::periodDim(std::string prefix) const
{
    return {[this, prefix](const std::vector<int>& v) { return prefix + readPeriods(v, years); }};
}

// Orders the windows so that each comes after those that lead directly to it. With roads A-C and
// A-B-C, the windows are met as A, C, B, but C waits for B and the result is A, B, C. Without a
// filter all roads count.
std::vector<int> windowsInOrder(const Enumeration& e, const std::function<bool(const Road&)>& keep)
{
    std::vector<int> seen;
    std::map<int, std::set<int>> before;
    for (const Road& r : e.roads) {
        if (keep && !keep(r))
            continue;
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const int w = r.visits[i].window;
            if (std::find(seen.begin(), seen.end(), w) == seen.end())
                seen.push_back(w);
            if (i > 0)
                before[w].insert(r.visits[i - 1].window);
        }
    }
    std::vector<int> out;
    while (out.size() < seen.size()) {
        // The search restarts from the front each time, so among windows that are ready the one
        // met first goes first.
        const auto next = std::find_if(seen.begin(), seen.end(), [&](int w) {
            if (std::find(out.begin(), out.end(), w) != out.end())
                return false;
            return std::all_of(before[w].begin(), before[w].end(), [&](int b) {
                return std::find(out.begin(), out.end(), b) != out.end();
            });
        });
        if (next == seen.end())
            break;  // roads that meet two windows both ways round: cannot occur going forward
        out.push_back(*next);
    }
    return out;
}

std::vector<Arrow> arrows(const Atlas& atlas, const Readers& readers,
                          const std::function<bool(const Road&)>& keep,
                          const std::vector<int>& order)
{
    const Enumeration& e = atlas.e;
    struct Step {
        Tuple features;  // category, period, then the answer of every window by its place
        Target to;
    };
    std::vector<int> windows;
    std::map<int, std::map<std::string, std::vector<Step>>> steps;
    std::map<int, std::vector<std::string>> answerOrder;
    for (const Road& r : e.roads) {
        if (keep && !keep(r))
            continue;
        // -1 marks a window not yet answered, which makes "never asked" a value that can tell two
        // roads apart as well.
        Tuple answered(static_cast<std::size_t>(win::Count), -1);
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const Visit& v = r.visits[i];
            Tuple f = {nameAt(r, i), v.intPubYear};
            f.insert(f.end(), answered.begin(), answered.end());
            const Target to = i + 1 < r.visits.size() ? Target{r.visits[i + 1].window, {}}
                                                      : Target{r.verdict, r.article};
            if (std::find(windows.begin(), windows.end(), v.window) == windows.end())
                windows.push_back(v.window);
            // Hides the parameter of the same name until the end of this loop body; here it is the
            // list of answers in the order met.
            auto& order = answerOrder[v.window];
            // An answer that stands for several choices leads for each of them.
            const std::vector<std::string> parts =
                v.parts.empty() ? std::vector<std::string>{v.answer} : v.parts;
            for (const std::string& part : parts) {
                if (std::find(order.begin(), order.end(), part) == order.end())
                    order.push_back(part);
                steps[v.window][part].push_back({f, to});
            }
            // Stored after the step is recorded, so a step's features hold earlier answers and not
            // the one being explained. The whole answer is stored, not its parts.
            answered[static_cast<std::size_t>(v.window)] = atlas.answerIndex(v.window, v.answer);
        }
    }

    // A given order also selects: windows it leaves out get no arrows, and those in it that no
    // kept road visits are skipped.
    if (!order.empty()) {
        std::vector<int> present;
        for (int w : order)
            if (std::find(windows.begin(), windows.end(), w) != windows.end())
                present.push_back(w);
        windows = std::move(present);
    }
    std::vector<Arrow> out;
    for (int w : windows) {
        std::vector<Arrow> here;
        for (const std::string& a : answerOrder[w]) {
            const std::vector<Step>& s = steps[w][a];
            std::set<Target> targets;
            for (const Step& st : s)
                targets.insert(st.to);
            // The fewest features that tell the targets apart: category and period first,
            // then earlier answers.
            std::vector<std::size_t> keys;
            if (targets.size() > 1) {
                const std::size_t n = s.front().features.size();
                // The features in k decide when no two steps agree on all of them and yet lead to
                // different targets.
                const auto decides = [&](const std::vector<std::size_t>& k) {
                    std::map<Tuple, Target> seen;
                    for (const Step& st : s) {
                        Tuple t;
                        for (std::size_t i : k)
                            t.push_back(st.features[i]);
                        auto [it, fresh] = seen.emplace(t, st.to);
                        if (!fresh && it->second != st.to)
                            return false;
                    }
                    return true;
                };
                bool found = false;
                // Tries single features, then pairs, then triples, each in ascending order, so the
                // first hit is a smallest set and favours low places. If no triple decides, keys
                // stays empty.
                for (std::size_t size = 1; size <= 3 && !found; ++size) {
                    std::vector<std::size_t> k(size);
                    for (std::size_t i = 0; i < size; ++i)
                        k[i] = i;
                    while (true) {
                        if (decides(k)) {
                            keys = k;
                            found = true;
                            break;
                        }
                        // Steps to the next combination: find the rightmost place not yet at its
                        // highest value, raise it, and restart those after it just above. With n =
                        // 5 and size = 2, {0, 4} becomes {1, 2}; i = 0 means all are used up.
                        std::size_t i = size;
                        while (i > 0 && k[i - 1] == n - size + i - 1)
                            --i;
                        if (i == 0)
                            break;
                        ++k[i - 1];
                        for (std::size_t j = i; j < size; ++j)
                            k[j] = k[j - 1] + 1;
                    }
                }
                // Earlier answers read first, then the category, then the period.
                std::stable_partition(keys.begin(), keys.end(),
                                      [](std::size_t k) { return k >= 2; });
            }
            std::vector<Dimension> dims;
            // Places 0 and 1 are category and period, so 2 is taken off to get back the window
            // number.
            for (std::size_t k : keys)
                dims.push_back(k == 0   ? readers.category()
                               : k == 1 ? readers.period()
                                        : readers.answer(static_cast<int>(k - 2)));
            // Follows the final order of keys, so that each place in the tuple matches the
            // Dimension at the same place in dims.
            const auto tupleOf = [&](const Step& st) {
                Tuple t;
                for (std::size_t i : keys)
                    t.push_back(st.features[i]);
                return t;
            };
            std::set<Tuple> all;
            for (const Step& st : s)
                all.insert(tupleOf(st));
            // Targets in the order the roads meet them, where the set above sorts them; conditions
            // runs parallel to this list.
            std::vector<Target> ordered;
            for (const Step& st : s)
                if (std::find(ordered.begin(), ordered.end(), st.to) == ordered.end())
                    ordered.push_back(st.to);
            // Who can give this answer at all, where not every name and period reaching the
            // window can: a box or an option greyed for the others.
            std::set<Tuple> givers, reaching;
            for (const Step& st : s)
                givers.insert({st.features[0], st.features[1]});
            // Takes in all answers of the window, this one included, so givers is a part of
            // reaching.
            for (const auto& [other, steps2] : steps[w])
                for (const Step& st : steps2)
                    reaching.insert({st.features[0], st.features[1]});
            const Dimension who[] = {readers.category(), readers.period()};
            const std::string only = describe(givers, reaching, who);
            std::vector<std::string> conditions;
            for (const Target& t : ordered) {
                std::set<Tuple> some;
                for (const Step& st : s)
                    if (st.to == t)
                        some.insert(tupleOf(st));
                conditions.push_back(describe(some, all, dims));
            }
            // A condition too tangled to read is left to the others.
            const auto tangled = std::max_element(
                conditions.begin(), conditions.end(),
                [](const std::string& x, const std::string& y) { return x.size() < y.size(); });
            // The longest condition is the one replaced, and a lone condition stays as it is,
            // having no others to be set against.
            if (conditions.size() > 1 && tangled->find_first_of(";(") != std::string::npos)
                *tangled = kOtherwise;
            // The restriction goes in front: "A" with condition "B" gives "A, B", and an empty
            // condition becomes "A". The otherwise wording stays bare.
            if (!only.empty())
                for (std::string& c : conditions)
                    c = c.empty() ? only : c == kOtherwise ? c : only + ", " + c;
            for (std::size_t ti = 0; ti < ordered.size(); ++ti) {
                const Target& t = ordered[ti];
                const std::string& condition = conditions[ti];
                // Answers that lead to the same target under the same condition share one arrow,
                // so this compares the finished wording.
                auto same = std::find_if(here.begin(), here.end(), [&](const Arrow& x) {
                    return x.to == t && x.condition == condition;
                });
                if (same == here.end())
                    here.push_back({w, {a}, condition, t});
                else
                    same->answers.push_back(a);
            }
        }
        // Waits until all answers of the window have been merged, since the counts are not final
        // before.
        for (Arrow& x : here)
            x.everyAnswer = x.answers.size() == answerOrder[w].size();
        out.insert(out.end(), here.begin(), here.end());
    }
    return out;
}

// Two answers are still listed by name even when they are all there are; from three on, a full set
// reads "any answer".
std::string arrowWords(const Arrow& a)
{
    return a.everyAnswer && a.answers.size() > 2 ? "any answer" : wordList(a.answers);
}

}  // namespace nw::roads
