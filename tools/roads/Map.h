#pragma once

// The map of every road: the checks it must pass, its figures, and the question graph
// (Graphviz).

#include "tools/roads/Roads.h"

#include <string>
#include <vector>

namespace nw::roads {

// What is wrong with the roads (nothing when they pass), and the figures in one line.
struct Findings {
    std::vector<std::string> faults;
    std::string figures;
};
Findings check(const Enumeration& e);

std::string graph(const Enumeration& e);

// A PDF with the entry that dates it blanked out, byte for byte, so that every offset holds.
std::string withoutCreationDate(std::string pdf);

}  // namespace nw::roads
