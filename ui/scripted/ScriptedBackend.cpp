/*
 * Turns host events into output lines and input lines into commands. pump() loops until execute()
 * reports a user action, while end() and the end of input both leave by exception after flushing
 * what was printed.
 */
#include "ui/scripted/ScriptedBackend.h"

namespace nw::ui {

void ScriptedBackend::print(const std::string& line)
{
    out_ << line << '\n';
    if (afterEach)
        afterEach();
}

void ScriptedBackend::refuse(const std::string& reason) { print("refused: " + reason); }

void ScriptedBackend::present(Window&, bool) {}

void ScriptedBackend::conceal(Window&) {}

void ScriptedBackend::event(HostEvent e, const Window& w)
{
    switch (e) {
    case HostEvent::Show:
        print("show " + std::string(w.def().name));
        break;
    case HostEvent::Activate:
        print("activate " + std::string(w.def().name));
        break;
    case HostEvent::Hide:
        print("hide " + std::string(w.def().name));
        break;
    }
}

void ScriptedBackend::flush()
{
    out_.flush();
    // The stream's error state lasts, so this also catches a write that failed in an earlier
    // print().
    if (!out_)
        throw OutputLost{};
}

void ScriptedBackend::end()
{
    print("end");
    flush();
    throw ProgramEnded{};
}

void ScriptedBackend::pump(Window& w)
{
    while (true) {
        // Whoever sends the commands must see the earlier output before the next read, which may
        // block.
        flush();
        std::optional<std::string> line = input_();
        if (!line) {
            print("waiting " + std::string(w.def().name));
            flush();
            throw ProgramEnded{};
        }
        if (!line->empty() && line->back() == '\r')
            line->pop_back();
        if (execute(w, *line))
            return;
    }
}

}  // namespace nw::ui
