#pragma once

// How a caption breaks into lines: only at spaces, so that no line is wider than the control.
// Runs of spaces inside a line keep their width; the spaces at a break are not drawn and do not
// start the next line; the spaces at the start of the caption are drawn. A word wider than the
// line stands on a line of its own and is cut off by the control's edge.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nw::ui {

using TextMeasure = std::function<double(std::string_view)>;

std::vector<std::string_view> breakCaption(std::string_view caption, double width,
                                           const TextMeasure& measure);

inline constexpr std::size_t kNoLetter = std::string_view::npos;

// A button caption as drawn: "&" marks taken out ("&&" stands for one "&"), and the byte offset
// of the access letter, or kNoLetter.
struct AccessCaption {
    std::string text;
    std::size_t letter = kNoLetter;
};
AccessCaption accessCaption(std::string_view caption);

// The access key that a button caption marks, in upper case; 0 for none.
char accessKey(std::string_view caption);

}  // namespace nw::ui
