#pragma once

// The map of every road: the checks it must pass, its figures, and the question graph
// (Graphviz).

#include "tools/roads/Roads.h"

#include <optional>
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
// The least height of a band across the map free of boxes and text, to cut it in two along.
inline constexpr double kCutBand = 4;

// Where to cut the map in two: the middle of the band across it, free of boxes and text (a
// category's frame may be cut), whose middle lies nearest the middle of the page, in points from
// the foot of the page; read from the SVG Graphviz drew from the same layout as the PDF. Nothing
// when there is no such band.
std::optional<double> cutHeight(const std::string& svg);

// The one-page PDF that Graphviz drew, printed: centred on one sheet of A3, or in two parts
// on two sheets of A4 across, cut where `cutHeight` of its SVG says, the top part first;
// shrunk to fit where it must. Empty, with `error` set, when its smallest type would print
// smaller than kSmallestType, when the map cannot be cut, or when the PDF is not one page as
// Graphviz draws it.
std::string onA3(const std::string& pdf, std::string& error);
std::string onA4(const std::string& pdf, const std::string& svg, std::string& error);

// A PDF with the entry that dates it blanked out, byte for byte, so that every offset holds.
std::string withoutCreationDate(std::string pdf);

}  // namespace nw::roads
