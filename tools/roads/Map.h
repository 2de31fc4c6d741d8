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

// Paper sizes in points.
struct Paper {
    double width, height;
};
inline constexpr Paper kA3{841.89, 1190.55};
inline constexpr Paper kA4Landscape{841.89, 595.28};
// What a printer leaves blank along each edge of a sheet.
inline constexpr double kPrintMargin = 14;
// The smallest type of the map at full size, and the smallest it may print at.
inline constexpr double kMapType = 8;
inline constexpr double kSmallestType = 7;
// How far each sheet of A4 reaches into the other's half of the drawing, in its points.
inline constexpr double kA4Overlap = 12;

// The one-page PDF that Graphviz drew, printed: centred on one sheet of A3, or in two halves
// on two sheets of A4 across, the top half first; shrunk to fit where it must. Empty, with
// `error` set, when its smallest type would print smaller than kSmallestType, or when the PDF
// is not one page as Graphviz draws it.
std::string onA3(const std::string& pdf, std::string& error);
std::string onA4(const std::string& pdf, std::string& error);

// A PDF with the entry that dates it blanked out, byte for byte, so that every offset holds.
std::string withoutCreationDate(std::string pdf);

}  // namespace nw::roads
