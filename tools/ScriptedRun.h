#pragma once

// Runs the whole program on the headless backend, as the product starts it.

#include "flow/FlowState.h"
#include "ui/scripted/ScriptedBackend.h"

#include <string>
#include <string_view>

namespace nw {

enum class RunEnd {
    Finished,         // End was called, or the input ended
    InputUnreadable,  // a read failed
    OutputLost,       // the events could not all be written
};

// The line the `state` command prints for these values.
std::string stateLine(const FlowState& s);

// What the headless backend prints for `state`: the values as they are when asked.
ui::ScriptedBackend::StateReport reportOf(const FlowState& s);

// Runs the program with `source` as its input and `out` for its events, until End, the end of
// input, or a failure to read or write. `error` is errno when the input could not be read.
RunEnd runScripted(const ui::ScriptedBackend::LineSource& source, std::ostream& out,
                   int* error = nullptr);

// The transcript of a whole script, read as the tool reads its standard input, for tests.
std::string transcript(std::string_view script);

}  // namespace nw
