#pragma once

// The widths and line metrics of every face, size and weight the windows use, as the desktop
// measures them, so that the page breaks every caption where the desktop does. Made by
// namewise-widths from the desktop's fonts and checked in (Widths.cpp).

#include <array>
#include <span>
#include <string_view>

namespace nw::ui::web {

inline constexpr char kFirstChar = ' ';
inline constexpr char kLastChar = '~';

struct FaceMetrics {
    // The font as the definitions store it; an empty face is the toolkit's default dialog font.
    std::string_view face;
    double size = 0;
    int weight = 400;
    // The desktop's face that draws it.
    std::string_view family;
    std::string_view style;
    // In pixels, at 4/3 pixel a point.
    double ascent = 0;
    double lineHeight = 0;
    double underline = 0;
    double thickness = 0;
    // The advance of each character from kFirstChar to kLastChar.
    std::array<double, kLastChar - kFirstChar + 1> widths = {};
};

std::span<const FaceMetrics> faces();

}  // namespace nw::ui::web
