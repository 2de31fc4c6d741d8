#pragma once

// The values the flow procedures and the windows' handlers share for the life of the process,
// the codes they hold, and the fixed answer texts the windows leave in their Tag.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nw {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// The codes of intCategory.
namespace category {
enum : std::int16_t {
    // A graft chimaera whose epithet is examined like a cultivar's.
    ChimaeraAsCultivar = 0,
    Cultivar = 1,
    Group = 2,
    Grex = 3,
    TradeDesignation = 4,
    Trademark = 5,
    GraftChimaera = 6,
};
}  // namespace category

// The values of intPubYear: the last year of each period a name can be published in.
namespace period {
enum : std::int16_t {
    Before1953 = 1952,
    To1958 = 1958,
    To1972 = 1972,
    To1995 = 1995,
    To2003 = 2003,
    To2009 = 2009,
    After2009 = 2010,
};
}  // namespace period

struct FlowState {
    std::int16_t intCategory = 0;
    std::int16_t intPubYear = 0;
    std::string strArticle;
    std::int16_t intNav = 0;
    std::int16_t blnRetainsBotName = kFalse;
    std::int16_t blnStatutory = kFalse;
    std::int16_t blnFailed = kFalse;
};

// Codes 0 and 1: a cultivar, or a graft chimaera whose epithet is examined like a cultivar's;
// the tests that ask for a cultivar take both.
inline bool examinedAsCultivar(const FlowState& s) { return s.intCategory < category::Group; }

// A fixed answer text written as a template argument: `onTag<"fail", ...>` in the flow's
// tables, `answers<"N">` on a window's buttons.
template <std::size_t N> struct TagText {
    consteval TagText(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }

    char text[N];
};

}  // namespace nw
