#include "ui/CaptionLayout.h"

namespace nw::ui {

std::vector<std::string_view> breakCaption(std::string_view caption, double width,
                                           const TextMeasure& measure)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    const std::size_t n = caption.size();
    bool first = true;
    while (pos < n) {
        if (!first) {
            while (pos < n && caption[pos] == ' ')
                ++pos;
            if (pos == n)
                break;
        }
        // The line's first word, with the leading spaces of the caption on the first line.
        std::size_t end = pos;
        while (end < n && caption[end] == ' ')
            ++end;
        while (end < n && caption[end] != ' ')
            ++end;
        // Add a run of spaces and the next word for as long as the line still fits.
        while (end < n) {
            std::size_t next = end;
            while (next < n && caption[next] == ' ')
                ++next;
            if (next == n)
                break;
            while (next < n && caption[next] != ' ')
                ++next;
            if (measure(caption.substr(pos, next - pos)) > width)
                break;
            end = next;
        }
        lines.push_back(caption.substr(pos, end - pos));
        pos = end;
        first = false;
    }
    return lines;
}

}  // namespace nw::ui
