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

AccessCaption accessCaption(std::string_view caption)
{
    AccessCaption out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && caption[i] != ' ' && out.letter == kNoLetter)
                out.letter = out.text.size();
        }
        out.text += caption[i];
    }
    return out;
}

char accessKey(std::string_view caption)
{
    const AccessCaption a = accessCaption(caption);
    if (a.letter == kNoLetter)
        return 0;
    const char l = a.text[a.letter];
    return l >= 'a' && l <= 'z' ? static_cast<char>(l - 'a' + 'A') : l;
}

}  // namespace nw::ui
