#pragma once

// The guide to every road, for the people who name plants: the questions each category meets,
// in the order they come, with where every answer leads; the table of where each article is
// decided; and, at the end, the window names and figures for developers (Markdown).

#include "tools/roads/Atlas.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nw::roads {

// One row of the table of articles: a verdict and the article it shows, the question whose
// answers end there, and exactly the names and periods whose roads end there.
struct ArticleRow {
    int verdict = -1;
    std::string article;  // empty on a verdict that shows none
    int window = -1;
    std::vector<std::string> answers;
    std::set<std::pair<int, int>> endsOn;  // Atlas::roadName, and the period by its last year
    std::string names;                     // `endsOn` in words
};

// The rows in the order of the articles, the verdicts that show none last.
std::vector<ArticleRow> articleRows(const Atlas& atlas);

std::string markdown(const Enumeration& e);

}  // namespace nw::roads
