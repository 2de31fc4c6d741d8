// The driver's input as the line reader splits it, fed in pieces of every size: a byte-order
// mark takes no room from a full-length line, a longer line comes back cut short and still too
// long, and a failed read is an error, never the end of the input.

#include "ui/scripted/LineReader.h"
#include "tools/ScriptedRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace nw {
namespace {

using ui::kLongestLine;
using ui::LineReader;

// Hands out `input` at most `piece` bytes a read; then fails with EIO if `fails`, else ends.
LineReader::Read feed(std::string input, std::size_t piece, bool fails = false)
{
    return [input = std::move(input), piece, fails,
            at = std::size_t{0}](char* buffer, std::size_t size) mutable -> long {
        if (at == input.size()) {
            if (!fails)
                return 0;
            errno = EIO;
            return -1;
        }
        const std::size_t n = std::min({size, piece, input.size() - at});
        std::memcpy(buffer, input.data() + at, n);
        at += n;
        return static_cast<long>(n);
    };
}

std::vector<std::string> lines(LineReader& reader)
{
    std::vector<std::string> out;
    while (std::optional<std::string> line = reader.next())
        out.push_back(*line);
    return out;
}

constexpr std::size_t kPieces[] = {1, 2, 3, 7, 4096, 1 << 16};

TEST(LineReader, AByteOrderMarkTakesNoRoomFromAFullLengthLine)
{
    const std::string full(kLongestLine, 'x');
    for (const std::size_t piece : kPieces) {
        LineReader reader(feed("\xEF\xBB\xBF" + full + "\r\nnext\n", piece));
        EXPECT_EQ(lines(reader), (std::vector<std::string>{full + "\r", "next"}))
            << "read " << piece << " bytes at a time";
    }
}

TEST(LineReader, ALineOneByteTooLongComesBackCutShortAndStillTooLong)
{
    for (const std::size_t piece : kPieces) {
        LineReader reader(
            feed("\xEF\xBB\xBF" + std::string(kLongestLine + 2, 'x') + "\nnext\n", piece));
        const std::vector<std::string> got = lines(reader);
        ASSERT_EQ(got.size(), 2u) << "read " << piece << " bytes at a time";
        EXPECT_GT(got[0].size(), kLongestLine + 1);
        EXPECT_EQ(got[1], "next");
    }
}

TEST(LineReader, OnlyABomAtTheVeryStartIsSkipped)
{
    LineReader reader(feed("a\n\xEF\xBB\xBF"
                           "b\n",
                           1));
    EXPECT_EQ(lines(reader), (std::vector<std::string>{"a", "\xEF\xBB\xBF"
                                                            "b"}));
}

TEST(LineReader, AFailedReadIsAnErrorAfterTheLinesBeforeIt)
{
    LineReader reader(feed("state\n", 2, /*fails=*/true));
    EXPECT_EQ(reader.next(), std::optional<std::string>("state"));
    try {
        reader.next();
        ADD_FAILURE() << "the failed read was taken for the end of the input";
    } catch (const ui::InputUnreadable& e) {
        EXPECT_EQ(e.error, EIO);
    }
}

TEST(ScriptedRun, AnUnreadableInputEndsTheRunAsUnreadable)
{
    LineReader reader(feed("click cmdNext\n", 5, /*fails=*/true));
    std::ostringstream out;
    int error = 0;
    EXPECT_EQ(runScripted([&reader] { return reader.next(); }, out, &error),
              RunEnd::InputUnreadable);
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(out.str().find("waiting frmCategory"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace nw
