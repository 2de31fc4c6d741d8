#pragma once

// Shows one real window modally, outside the flow, with scripted input; records the events.

#include "flow/Program.h"
#include "screens/Windows.h"
#include "ui/scripted/ScriptedBackend.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace nw::test {

class Harness {
public:
    Harness()
        : backend_([this] { return next(); }, out_), host_(backend_, allWindows()), program_(host_)
    {
        backend_.attach(host_, program_.state);
    }

    FlowState& state() { return program_.state; }
    ui::ScreenHost& host() { return host_; }
    Program& program() { return program_; }
    ui::Window& window(win::Id id) { return host_.window(id); }

    // Shows the window modally and feeds it `lines` whenever it waits for input. Returns the
    // events printed; `ended` tells whether End was called or the input ran out.
    std::string show(win::Id id, std::vector<std::string> lines)
    {
        lines_ = std::move(lines);
        at_ = 0;
        out_.str("");
        ended = false;
        try {
            host_.show(id);
        } catch (const ui::ProgramEnded&) {
            ended = true;
            // The windows left up when the input ran out go down, so that the next show
            // starts from a quiet host.
            for (int i = 0; i < win::Count; ++i)
                if (ui::Window* w = host_.existing(i))
                    w->setShown(false);
        }
        return out_.str();
    }

    bool ended = false;

    // Runs just before line `i` is handed to the window waiting for input, so that a test can
    // change the flow state while a window is up.
    std::function<void(std::size_t i)> beforeLine;

private:
    std::optional<std::string> next()
    {
        if (at_ >= lines_.size())
            return std::nullopt;
        if (beforeLine)
            beforeLine(at_);
        return lines_[at_++];
    }

    std::ostringstream out_;
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
    ui::ScriptedBackend backend_;
    ui::ScreenHost host_;
    Program program_;
};

// Finds a control of a live window by name (tests only).
inline ui::Ctl ctl(const ui::Window& w, std::string_view name)
{
    auto c = w.find(name);
    if (!c)
        throw std::runtime_error("no control " + std::string(name));
    return *c;
}

}  // namespace nw::test
