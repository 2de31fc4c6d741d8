#pragma once

// Runs the whole program on the headless backend, as the product starts it.

#include "ui/scripted/ScriptedBackend.h"

#include <string>
#include <string_view>

namespace nw {

// Runs the program with `source` as its input and `out` for its events, until End or the end
// of input.
void runScripted(const ui::ScriptedBackend::LineSource& source, std::ostream& out);

// The transcript of a whole script, for tests.
std::string transcript(std::string_view script);

}  // namespace nw
