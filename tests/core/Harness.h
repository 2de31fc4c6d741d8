#pragma once

// Shows one real window modally, outside the flow, with scripted input; records the events.
// The window tests share the fixture below and the helpers that spell out the events of an
// answer.

#include "HostChecks.h"
#include "flow/Program.h"
#include "screens/Windows.h"
#include "tools/ScriptedRun.h"
#include "ui/scripted/ScriptedBackend.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace nw::test {

class Harness {
public:
    Harness() : headless_([this] { return next(); }, out_) {}

    FlowState& state() { return headless_.program.state; }
    ui::ScreenHost& host() { return headless_.host; }
    Program& program() { return headless_.program; }
    ui::Window& window(win::Id id) { return headless_.host.window(id); }

    // Shows the window modally and feeds it `lines` whenever it waits for input. Returns the
    // events printed; `ended` tells whether End was called. Input that runs out while windows
    // are up is a fault of the test: the windows it left are named in a failure, and then
    // hidden so that the next show starts from a quiet host.
    std::string show(win::Id id, std::vector<std::string> lines)
    {
        lines_ = std::move(lines);
        at_ = 0;
        out_.str("");
        ended = false;
        try {
            headless_.host.show(id);
        } catch (const ui::ProgramEnded&) {
            const std::string o = out_.str();
            const std::size_t nl = o.size() < 2 ? std::string::npos : o.rfind('\n', o.size() - 2);
            const bool ranOut =
                o.substr(nl == std::string::npos ? 0 : nl + 1).starts_with("waiting ");
            ended = !ranOut;
            for (int i = 0; i < win::Count; ++i)
                if (ui::Window* w = headless_.host.existing(i); w && w->visible()) {
                    if (ranOut)
                        ADD_FAILURE() << "the input ran out with " << w->def().name << " up";
                    w->setShown(false);
                }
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
    HeadlessProgram headless_;
};

// Finds a control of a live window by name (tests only).
inline ui::Ctl ctl(const ui::Window& w, std::string_view name)
{
    auto c = w.find(name);
    if (!c)
        throw std::runtime_error("no control " + std::string(name));
    return *c;
}

inline std::string name(win::Id id)
{
    return std::string(allWindows()[static_cast<std::size_t>(id)]->name);
}

// Event lines, each ended by a newline, as Harness::show returns them.
inline std::string events(std::initializer_list<std::string> lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// A window shown, answered and hidden, with nothing in between.
inline std::string answered(win::Id w)
{
    return events({"show " + name(w), "activate " + name(w), "hide " + name(w)});
}

// A failing answer: the question hides before the verdict shows, and is not activated again
// when the verdict hides.
inline std::string failed(win::Id w, win::Id verdict = win::frmUnestablished)
{
    return events({"show " + name(w), "activate " + name(w), "hide " + name(w),
                   "show " + name(verdict), "activate " + name(verdict), "hide " + name(verdict)});
}

// How many times `line` is one of the event lines.
inline long count(const std::string& events, const std::string& line)
{
    long n = 0;
    for (std::size_t at = 0; (at = events.find(line + "\n", at)) != std::string::npos;
         at += line.size() + 1)
        if (at == 0 || events[at - 1] == '\n')
            ++n;
    return n;
}

// A test's name from the words that describe its case.
inline std::string caseName(std::string_view what)
{
    std::string n;
    for (char c : what)
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

// The fixture of every window test: a fresh host, quiet again at the end of each test.
class WindowTest : public testing::Test {
protected:
    void TearDown() override { expectQuietHost(h.host()); }

    Harness h;
};

// A table of window cases; each case has a `what` that names its test.
template <class Case>
class WindowTable : public WindowTest, public testing::WithParamInterface<Case> {
};

// Names the tests of a table by their cases' `what`.
inline constexpr auto kByWhat = [](const auto& info) { return caseName(info.param.what); };

}  // namespace nw::test
