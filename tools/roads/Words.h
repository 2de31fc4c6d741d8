#pragma once

// The short forms the map of roads uses for questions and for answers whose captions are too
// long to stand on an arrow, and why a window greys a choice.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nw::roads {

// The longest caption the map shows as it stands.
inline constexpr std::size_t kLongestLabel = 20;

// The question a window asks a name of the category, in a few words; nothing for a window
// that asks none.
std::optional<std::string_view> shortQuestion(int window, int category);

// The short forms of the question of a window that some category sees in other words, each
// with its category.
std::vector<std::pair<int, std::string_view>> otherShortQuestions(int window);

// The controls whose captions, as the window shows them, make up its question, in the order
// they read.
std::vector<std::string_view> questionControls(int window);

// Why a window greys one of its option buttons or check boxes, in a few words; nothing for a
// control it never greys.
std::optional<std::string_view> greyedReason(int window, std::string_view control);

// How an option, check box or button reads on an arrow: its short form, or its caption without
// the access-key mark and a closing question mark; nothing when that is too long to show.
std::optional<std::string> answerWords(int window, std::string_view control,
                                       std::string_view caption);

}  // namespace nw::roads
