#pragma once

// Splits the driver's input into command lines in constant memory: a UTF-8 byte-order mark at
// the very start is skipped, and a line too long to be a command is cut short, still too long,
// so that it is refused without the rest of it ever being held.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace nw::ui {

// The longest command line, in bytes, without its trailing CR.
inline constexpr std::size_t kLongestLine = 4096;

// The input could not be read; not the end of input.
struct InputUnreadable {
    int error = 0;  // errno
};

class LineReader {
public:
    // Fills up to `size` bytes; returns how many, 0 at the end of input, or -1 with errno set.
    using Read = std::function<long(char* buffer, std::size_t size)>;

    explicit LineReader(Read read) : read_(std::move(read)) {}

    // The next line without its newline, or nothing at the end of input. A line longer than
    // kLongestLine plus a CR comes back as its first kLongestLine + 2 bytes. Throws
    // InputUnreadable when a read fails.
    std::optional<std::string> next();

private:
    bool fill();

    Read read_;
    char buffer_[8192];
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace nw::ui
