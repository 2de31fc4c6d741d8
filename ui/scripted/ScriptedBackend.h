#pragma once

// The headless backend: reads commands a line at a time whenever the program waits for input,
// delivers clicks, selections, ticks and typing to the active window, and prints every event
// the host raises. End and the end of input unwind with ProgramEnded.

#include "ui/Backend.h"
#include "ui/scripted/LineReader.h"

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace nw::ui {

struct ProgramEnded {};
// The events could not be written out (a full disk, a closed or broken pipe).
struct OutputLost {};

class ScriptedBackend : public Backend {
public:
    // Gives the next input line, or nothing at the end of input.
    using LineSource = std::function<std::optional<std::string>()>;

    ScriptedBackend(LineSource input, std::ostream& out) : input_(std::move(input)), out_(out) {}

    // The line the `state` command prints, made by whoever owns the values it tells.
    using StateReport = std::function<std::string()>;

    void attach(ScreenHost& host, StateReport state)
    {
        host_ = &host;
        state_ = std::move(state);
    }

    // Called after every line printed and every command carried out (tests check invariants).
    std::function<void()> afterEach;

    void present(Window& w, bool first) override;
    void conceal(Window& w) override;
    void pump(Window& w) override;
    [[noreturn]] void end() override;
    void event(HostEvent e, const Window& w) override;

    // Carries out one command line on the active window; true when it was a user action.
    bool execute(Window& active, const std::string& line);

private:
    enum class Operands;
    struct Given;
    struct Verb;
    // The driver's verbs, one row each.
    static std::span<const Verb> verbs();
    void look(const Window& w);
    void tag(std::string_view window);

    void print(const std::string& line);
    void flush();
    void refuse(const std::string& reason);

    LineSource input_;
    std::ostream& out_;
    ScreenHost* host_ = nullptr;
    StateReport state_;
};

}  // namespace nw::ui
