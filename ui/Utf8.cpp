/*
 * Decoding reads the lead byte for the sequence length, gathers six bits from each continuation
 * byte, and checks the finished code point. Bad input yields a one-byte invalid result instead of
 * an error, so a caller can always step on by length. isUtf8 stops at the first such result, and
 * appendUtf8 does the reverse packing.
 */
#include "ui/Utf8.h"

namespace nw::ui {

Utf8Char decodeUtf8(std::string_view s, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    const Utf8Char stray{lead, 1, false};
    if (lead < 0x80)
        return Utf8Char{lead, 1, true};
    std::size_t more = 0;  // continuation bytes after the lead
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        code = lead & 0x07;
    } else {
        return stray;
    }
    // The bytes left include the lead: a three-byte lead with two bytes left has more = 2 >= 2 and
    // is cut short.
    if (more >= s.size() - at)
        return stray;
    for (std::size_t k = 1; k <= more; ++k) {
        const auto c = static_cast<unsigned char>(s[at + k]);
        if ((c & 0xC0) != 0x80)
            return stray;
        // For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (c & 0x3F);
    }
    // The least code point each length may carry: anything below is an overlong form.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below 0x80, and is refused; a lead of F5 passes the mask test but gives
    // at least 0x140000.
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return stray;
    return Utf8Char{code, more + 1, true};
}

bool isUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char c = decodeUtf8(s, i);
        if (!c.valid)
            return false;
        i += c.length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace nw::ui
