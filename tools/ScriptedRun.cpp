/*
 * Runs the program's flow against a line source and an output stream, and turns the way it stops
 * into a RunEnd. A HeadlessProgram binds backend, screen host and program for one run; runScripted
 * builds one, runs it and checks the stream. The transcript path wraps a string as a byte reader,
 * so its text goes through the same line splitting and run as other input.
 */
#include "tools/ScriptedRun.h"

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "ui/scripted/Words.h"

#include <cstring>
#include <sstream>

namespace nw {

std::string stateLine(const FlowState& s)
{
    return "state intCategory=" + std::to_string(s.intCategory) +
           " intPubYear=" + std::to_string(s.intPubYear) +
           " strArticle=" + ui::quoted(s.strArticle) + " intNav=" + std::to_string(s.intNav) +
           " blnRetainsBotName=" + std::to_string(s.blnRetainsBotName) +
           " blnStatutory=" + std::to_string(s.blnStatutory) +
           " blnFailed=" + std::to_string(s.blnFailed);
}

HeadlessProgram::HeadlessProgram(ui::ScriptedBackend::LineSource input, std::ostream& out)
    : backend(std::move(input), out), host(backend, allWindows()), program(host)
{
    // The callback holds `this`, so the object must stay where it was built. It reads the state
    // when called, not now.
    backend.attach(host, [this] { return stateLine(program.state); });
}

RunEnd HeadlessProgram::run(int* error)
{
    // ProgramEnded and a plain return from Main both fall through to Finished.
    try {
        flow::Main(program);
    } catch (const ui::ProgramEnded&) {
    } catch (const ui::OutputLost&) {
        return RunEnd::OutputLost;
    } catch (const ui::InputUnreadable& e) {
        if (error)
            *error = e.error;
        return RunEnd::InputUnreadable;
    }
    return RunEnd::Finished;
}

RunEnd runScripted(const ui::ScriptedBackend::LineSource& source, std::ostream& out, int* error)
{
    const RunEnd end = HeadlessProgram(source, out).run(error);
    if (end != RunEnd::Finished)
        return end;
    // Buffered output may fail only when flushed, so the stream is tested after this.
    out.flush();
    return out ? RunEnd::Finished : RunEnd::OutputLost;
}

std::string transcript(std::string_view script)
{
    ui::LineReader reader([script](char* buffer, std::size_t size) mutable -> long {
        // The captured view shrinks with each call; once it is empty the reader gets 0, as from
        // read() at end of file.
        const std::size_t n = std::min(size, script.size());
        std::memcpy(buffer, script.data(), n);
        script.remove_prefix(n);
        return static_cast<long>(n);
    });
    std::ostringstream out;
    runScripted([&reader] { return reader.next(); }, out);
    return out.str();
}

}  // namespace nw
