#include "ui/scripted/LineReader.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace nw::ui {

namespace {

// Enough to tell a line that is too long, once a trailing CR has been dropped.
constexpr std::size_t kKept = kLongestLine + 2;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool LineReader::fill()
{
    if (ended_)
        return false;
    while (true) {
        const long n = read_(buffer_, sizeof buffer_);
        if (n > 0) {
            at_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            ended_ = true;
            return false;
        }
        if (errno != EINTR)
            throw InputUnreadable{errno};
    }
}

std::optional<std::string> LineReader::next()
{
    std::string line;
    bool any = false;
    // The first line may carry a byte-order mark on top of a whole command.
    const std::size_t keep = started_ ? kKept : kKept + kByteOrderMark.size();
    while (true) {
        if (at_ == end_ && !fill())
            break;
        any = true;
        const char* from = buffer_ + at_;
        const auto* nl = static_cast<const char*>(std::memchr(from, '\n', end_ - at_));
        const std::size_t n = nl ? static_cast<std::size_t>(nl - from) : end_ - at_;
        if (line.size() < keep)
            line.append(from, std::min(n, keep - line.size()));
        at_ += n;
        if (nl) {
            ++at_;
            break;
        }
    }
    if (!any)
        return std::nullopt;
    if (!started_) {
        started_ = true;
        if (line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        if (line.size() > kKept)
            line.resize(kKept);
    }
    return line;
}

}  // namespace nw::ui
