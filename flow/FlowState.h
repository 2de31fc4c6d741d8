#pragma once

// The values the flow procedures and the windows' handlers share for the life of the process.

#include <cstdint>
#include <string>

namespace nw {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

struct FlowState {
    std::int16_t intCategory = 0;
    std::int16_t intPubYear = 0;
    std::string strArticle;
    std::int16_t intNav = 0;
    std::int16_t blnRetainsBotName = kFalse;
    std::int16_t blnStatutory = kFalse;
    std::int16_t blnFailed = kFalse;
};

}  // namespace nw
