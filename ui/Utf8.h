#pragma once

// The program's one reading and writing of UTF-8: the driver refuses a line that is not UTF-8, and
// the drawing code steps through a caption a character at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace nw::ui {

struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;  // bytes, at least 1
    bool valid = false;
};

// The character that starts at byte `at` of `s` (at < s.size()). Where the bytes there are not
// UTF-8 (a stray or impossible byte, a sequence cut short, an overlong form, a surrogate, past
// U+10FFFF), the first byte stands for itself, one byte long, and is not valid.
Utf8Char decodeUtf8(std::string_view s, std::size_t at);

bool isUtf8(std::string_view s);

// Adds the character to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace nw::ui
