/*
 * Wires backend, host and program together for one run and turns ProgramEnded into a normal
 * return; other exceptions pass to the caller.
 */
#include "ui/scripted/ScriptedRun.h"

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"

#include <sstream>

namespace nw {

void runScripted(const ui::ScriptedBackend::LineSource& source, std::ostream& out)
{
    ui::ScriptedBackend backend(source, out);
    ui::ScreenHost host(backend, allWindows());
    Program program(host);
    // Must come before Main, since execute() uses the host and the state report as soon as
    // commands arrive.
    backend.attach(host, program.state);
    try {
        flow::Main(program);
    } catch (const ui::ProgramEnded&) {
    }
    out.flush();
}

std::string transcript(std::string_view script)
{
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    runScripted(
        [&in]() -> std::optional<std::string> {
            std::string line;
            if (!std::getline(in, line))
                return std::nullopt;
            return line;
        },
        out);
    return out.str();
}

}  // namespace nw
