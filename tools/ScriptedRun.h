#pragma once

// Runs the whole program on the headless backend, as the product starts it.

#include "flow/Program.h"
#include "ui/ScreenHost.h"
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

// The program on the headless backend: the backend, the screen host over every window, and the
// program context, bound together. Tests and tools that steer the input themselves keep one.
struct HeadlessProgram {
    HeadlessProgram(ui::ScriptedBackend::LineSource input, std::ostream& out);

    // Runs Main with the input until End, the end of input, or a failure to read or write.
    // `error` is errno when the input could not be read.
    RunEnd run(int* error = nullptr);

    ui::ScriptedBackend backend;
    ui::ScreenHost host;
    Program program;
};

// Runs the program with `source` as its input and `out` for its events.
RunEnd runScripted(const ui::ScriptedBackend::LineSource& source, std::ostream& out,
                   int* error = nullptr);

// The transcript of a whole script, read as the tool reads its standard input, for tests.
std::string transcript(std::string_view script);

}  // namespace nw
