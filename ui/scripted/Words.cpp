/*
 * Renders text so that a control character in it, such as a newline, can't break the one-line
 * output; quoted wraps escaped's result.
 */
#include "ui/scripted/Words.h"

#include <cstdio>

namespace nw::ui {

bool hasValue(ControlKind k) { return k == ControlKind::Option || k == ControlKind::Check; }

std::string escaped(std::string_view text)
{
    std::string out;
    for (char ch : text) {
        // Where char is signed, bytes above 0x7F would be negative and pass for control
        // characters; UTF-8 goes through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string quoted(std::string_view text)
{
    // Built by appending: GCC 12 at -O3 warns wrongly of overlapping copies in `"\"" + s`.
    std::string out = "\"";
    out += escaped(text);
    out += '"';
    return out;
}

}  // namespace nw::ui
