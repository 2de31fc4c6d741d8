#pragma once

// What the roads tell about the questions: who meets each one, and the arrows that say where
// each answer leads and under which condition. The map and the guide both read them.

#include "tools/roads/Describe.h"
#include "tools/roads/Roads.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nw::roads {

std::string nameOf(int window);

// The question of a window in a few words, as a name of the category sees it.
std::string question(int window, int category = -1);

// "Art. 18.1"; a reference to an appendix reads as it stands.
std::string articleWords(const std::string& article);

// The verdict as its title reads, by its last word: "Unestablished".
std::string verdictWord(int window);

// Category codes in the order the map reads them: the graft chimaera examined as a cultivar
// epithet comes last.
int categoryOrder(int code);

// The name a road checks at its `i`th window, as categoryOrder reads it, except that a graft
// chimaera examined as an intergeneric name, from the question of its parents on, counts as
// `kIntergeneric`.
inline constexpr int kIntergeneric = 8;
int nameAt(const Road& r, std::size_t i);

// Where an answer leads: the next question, or a verdict with the article it shows.
struct Target {
    int window = -1;
    std::string article;
    auto operator<=>(const Target&) const = default;
};

struct Atlas {
    explicit Atlas(const Enumeration& e);

    int answerIndex(int window, const std::string& label) const;

    // The road's category as chosen, by its place in `categories`.
    int roadCategory(const Road& r) const;
    // The road's period by its last year; 0 for a road that ends before the period is asked.
    static int roadPeriod(const Road& r);
    // The name a road checks: its category as chosen, except that a graft chimaera whose road
    // goes on past the choice between its epithet and its intergeneric name counts as
    // `chimaeraEpithet()` or `chimaeraGenus()`.
    int roadName(const Road& r) const;
    int chimaeraEpithet() const { return static_cast<int>(categories.size()); }
    int chimaeraGenus() const { return chimaeraEpithet() + 1; }
    // Names of the kinds `roadName` gives, read together: both ways of a graft chimaera read
    // as "Graft chimaera".
    std::string readNames(const std::vector<int>& names) const;

    Dimension periodDim(std::string prefix = {}) const;

    const Enumeration& e;
    std::map<int, std::string> categoryNames;  // by categoryOrder, and kIntergeneric
    std::map<int, std::string> periodNames;    // by last year
    std::vector<int> years;
    std::vector<std::string> categories;  // as chosen on the category question, in order
    int chimaera = -1;                    // the graft chimaera's place in `categories`
};

// One arrow: the answers on a window that lead to one place under one condition.
struct Arrow {
    int from = -1;
    std::vector<std::string> answers;
    std::string condition;
    Target to;
    bool everyAnswer = false;
};

// The condition of the one arrow of an answer that takes the roads the others do not.
inline const std::string kOtherwise = "otherwise";

// How the features of a road at a window read in a condition.
struct Readers {
    std::function<Dimension()> category;  // by categoryOrder
    std::function<Dimension()> period;
    std::function<Dimension(int window)> answer;  // its answer's place; -1 for not asked
};

// The arrows of the roads `keep` lets through, window by window in `order` (or in the order
// the roads first meet them, when `order` is empty).
std::vector<Arrow> arrows(const Atlas& atlas, const Readers& readers,
                          const std::function<bool(const Road&)>& keep = {},
                          const std::vector<int>& order = {});

// The question windows of the roads `keep` lets through, each after every window that comes
// before it on a road; otherwise in the order the roads first meet them.
std::vector<int> windowsInOrder(const Enumeration& e, const std::function<bool(const Road&)>& keep);

// The answers of an arrow; "any answer" when it holds every one of several.
std::string arrowWords(const Arrow& a);

}  // namespace nw::roads
