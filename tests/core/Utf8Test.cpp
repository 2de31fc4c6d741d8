#include "ui/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using nw::ui::decodeUtf8;
using nw::ui::isUtf8;

struct Case {
    const char* what;
    std::string bytes;  // decoded from its first byte
    char32_t code;
    std::size_t length;
    bool valid;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class DecodeUtf8 : public testing::TestWithParam<Case> {};

// Each character is read whole with its code point; bytes that are not UTF-8 are read one at a
// time, each for itself, so that drawing never runs past the end nor swallows the next letter.
TEST_P(DecodeUtf8, ReadsOneCharacter)
{
    const Case& c = GetParam();
    const nw::ui::Utf8Char got = decodeUtf8(c.bytes, 0);
    EXPECT_EQ(static_cast<std::uint32_t>(got.code), static_cast<std::uint32_t>(c.code));
    EXPECT_EQ(got.length, c.length);
    EXPECT_EQ(got.valid, c.valid);
    // Whether a whole text is UTF-8 follows from the same reading: in the table, whatever comes
    // after the first character is.
    EXPECT_EQ(isUtf8(c.bytes), c.valid);
}

// clang-format off
const Case kCases[] = {
    {"a letter", "A", U'A', 1, true},
    {"a letter before more", "Ab", U'A', 1, true},
    {"the nul byte", std::string(1, '\0'), 0, 1, true},
    {"the last single byte", "\x7f", 0x7F, 1, true},
    {"the first two bytes", "\xc2\x80", 0x80, 2, true},
    {"an accented letter before more", "\xc3\xa9t", 0xE9, 2, true},
    {"the last two bytes", "\xdf\xbf", 0x7FF, 2, true},
    {"the first three bytes", "\xe0\xa0\x80", 0x800, 3, true},
    {"the last before the surrogates", "\xed\x9f\xbf", 0xD7FF, 3, true},
    {"the first after the surrogates", "\xee\x80\x80", 0xE000, 3, true},
    {"the last three bytes", "\xef\xbf\xbf", 0xFFFF, 3, true},
    {"the first four bytes", "\xf0\x90\x80\x80", 0x10000, 4, true},
    {"the last code point", "\xf4\x8f\xbf\xbf", 0x10FFFF, 4, true},
    {"a lone continuation byte", "\x80x", 0x80, 1, false},
    {"the last continuation byte", "\xbf", 0xBF, 1, false},
    {"two bytes cut short", "\xc3", 0xC3, 1, false},
    {"three bytes cut short", "\xe2\x82", 0xE2, 1, false},
    {"four bytes cut short", "\xf0\x9f\x98", 0xF0, 1, false},
    {"a lead byte before a letter", "\xc3x", 0xC3, 1, false},
    {"a lead byte before another lead", "\xe2\xe2\x82\xac", 0xE2, 1, false},
    {"an overlong two bytes", "\xc1\xbf", 0xC1, 1, false},
    {"an overlong three bytes", "\xe0\x9f\xbf", 0xE0, 1, false},
    {"an overlong four bytes", "\xf0\x8f\xbf\xbf", 0xF0, 1, false},
    {"the first surrogate", "\xed\xa0\x80", 0xED, 1, false},
    {"the last surrogate", "\xed\xbf\xbf", 0xED, 1, false},
    {"past the last code point", "\xf4\x90\x80\x80", 0xF4, 1, false},
    {"a lead byte past F4", "\xf5\x80\x80\x80", 0xF5, 1, false},
    {"a five-byte form", "\xf8\x88\x80\x80\x80", 0xF8, 1, false},
    {"a byte that never occurs", "\xff", 0xFF, 1, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, DecodeUtf8, testing::ValuesIn(kCases));

// A character is read where it starts, not only at the start of the text, and no further than
// the text's end.
TEST(DecodeUtf8Within, ReadsFromAnyByteUpToTheEnd)
{
    const std::string s = "a\xe2\x82\xac\xc3";
    EXPECT_EQ(static_cast<std::uint32_t>(decodeUtf8(s, 1).code), 0x20ACu);
    EXPECT_EQ(decodeUtf8(s, 1).length, 3u);
    EXPECT_FALSE(decodeUtf8(s, 4).valid);
    EXPECT_EQ(decodeUtf8(s, 4).length, 1u);
    EXPECT_FALSE(decodeUtf8(s.substr(0, 3), 1).valid);
    EXPECT_TRUE(isUtf8(""));
    EXPECT_TRUE(isUtf8(s.substr(0, 4)));
    EXPECT_FALSE(isUtf8(s));
}

}  // namespace
