// The commands of the driver: each line is a query, printed at once, or a user action on the
// active window. Each verb is one row of a table: what follows it on the line, the kind of
// control it acts on, and what it does once the line has passed the checks its row asks for.

#include "ui/ScreenHost.h"
#include "ui/Utf8.h"
#include "ui/scripted/Definitions.h"
#include "ui/scripted/ScriptedBackend.h"
#include "ui/scripted/Words.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace nw::ui {

namespace {

// Splits at every single space, so doubled or trailing spaces give empty words: "state " becomes
// two words and is refused. The views point into line, which must outlive them.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t sp = line.find(' ', pos);
        out.push_back(line.substr(pos, sp == std::string_view::npos ? sp : sp - pos));
        if (sp == std::string_view::npos)
            return out;
        pos = sp + 1;
    }
}

}  // namespace

// What follows a verb on its line.
enum class ScriptedBackend::Operands {
    None,            // a query of its own: "state"
    Window,          // one window's name: "tag frmStyle"
    Control,         // one control's name: "click cmdNext"
    ControlAndText,  // a control's name and the rest of the line, spaces kept: "type txtA 13.1"
};

// What a verb is given once its line has passed its row's checks: the name it was given, the
// control of the active window that the name names (for a verb that acts on one), and the text
// after the name.
struct ScriptedBackend::Given {
    std::string_view name = {};
    Ctl control = {};
    std::string_view text = {};
};

struct ScriptedBackend::Verb {
    std::string_view name;
    Operands operands;
    std::optional<ControlKind> kind;  // the kind of control it acts on; none for a query
    void (*carryOut)(ScriptedBackend& b, Window& w, const Given& given);
};

std::span<const ScriptedBackend::Verb> ScriptedBackend::verbs()
{
    using B = ScriptedBackend;
    static constexpr Verb kVerbs[] = {
        {"state", Operands::None, std::nullopt,
         [](B& b, Window&, const Given&) { b.print(b.state_()); }},
        {"look", Operands::None, std::nullopt, [](B& b, Window& w, const Given&) { b.look(w); }},
        {"definitions", Operands::None, std::nullopt,
         [](B& b, Window&, const Given&) { b.print(definitionsJson(b.host_->registry())); }},
        {"tag", Operands::Window, std::nullopt,
         [](B& b, Window&, const Given& g) { b.tag(g.name); }},
        {"click", Operands::Control, ControlKind::Button,
         [](B& b, Window& w, const Given& g) { b.host_->click(w, g.control); }},
        {"select", Operands::Control, ControlKind::Option,
         [](B& b, Window& w, const Given& g) { b.host_->userSetValue(w, g.control, kSelected); }},
        {"tick", Operands::Control, ControlKind::Check,
         [](B& b, Window& w, const Given& g) { b.host_->userSetValue(w, g.control, kTicked); }},
        {"untick", Operands::Control, ControlKind::Check,
         [](B& b, Window& w, const Given& g) { b.host_->userSetValue(w, g.control, kUnticked); }},
        {"type", Operands::ControlAndText, ControlKind::TextBox,
         [](B& b, Window& w, const Given& g) { b.host_->userSetText(w, g.control, g.text); }},
    };
    return kVerbs;
}

void ScriptedBackend::look(const Window& w)
{
    print("look " + std::string(w.def().name));
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const Ctl c{static_cast<int>(i)};
        const ControlDef& d = w.def(c);
        const ControlState& s = w.state(c);
        const std::string value = hasValue(d.kind) ? std::to_string(s.value) : "-";
        print("  " + std::string(d.name) + " " + kindName(d.kind) +
              " visible=" + (s.visible ? "1" : "0") + " enabled=" + (s.enabled ? "1" : "0") +
              " value=" + value + " text=" + quoted(d.kind == ControlKind::Shape ? "" : s.text));
    }
}

void ScriptedBackend::tag(std::string_view window)
{
    const auto all = host_->registry();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->name != window)
            continue;
        const Window* existing = host_->existing(static_cast<int>(i));
        print("tag " + std::string(window) + " " + quoted(existing ? existing->tag() : ""));
        return;
    }
    refuse("no window named " + escaped(window));
}

bool ScriptedBackend::execute(Window& w, const std::string& line)
{
    // Too long is told first: such a line reaches here cut short, so nothing else about it
    // can be known.
    if (line.size() > kLongestLine) {
        refuse("line longer than " + std::to_string(kLongestLine) + " bytes");
        return false;
    }
    if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#')
        return false;
    if (!isUtf8(line)) {
        refuse("line is not UTF-8");
        return false;
    }
    const std::vector<std::string_view> word = words(line);
    const auto all = verbs();
    const auto row =
        std::find_if(all.begin(), all.end(), [&](const Verb& v) { return v.name == word[0]; });
    if (row == all.end()) {
        refuse("unknown command");
        return false;
    }
    const Verb& verb = *row;
    const std::string name(verb.name);
    const bool named = word.size() >= 2 && !word[1].empty();
    switch (verb.operands) {
    case Operands::None:
        if (word.size() != 1) {
            refuse(name + " takes no arguments");
            return false;
        }
        verb.carryOut(*this, w, {});
        return false;
    case Operands::Window:
        if (!named || word.size() != 2) {
            refuse(name + " needs one window name");
            return false;
        }
        verb.carryOut(*this, w, {.name = word[1]});
        return false;
    case Operands::Control:
    case Operands::ControlAndText:
        break;
    }

    if (!named) {
        refuse(name + " needs a control name");
        return false;
    }
    if (verb.operands == Operands::Control && word.size() != 2) {
        refuse(name + " takes one control name");
        return false;
    }
    const std::optional<Ctl> c = w.find(word[1]);
    if (!c) {
        refuse("no control " + escaped(word[1]) + " on " + std::string(w.def().name));
        return false;
    }
    if (w.def(*c).kind != *verb.kind) {
        refuse(std::string(word[1]) + " is a " + kindName(w.def(*c).kind) + "; " + name +
               " needs a " + kindName(*verb.kind));
        return false;
    }
    if (!w.state(*c).enabled) {
        refuse(std::string(word[1]) + " is disabled");
        return false;
    }
    const std::size_t at = verb.name.size() + 1 + word[1].size();
    verb.carryOut(*this, w,
                  {.name = word[1],
                   .control = *c,
                   .text = at < line.size() ? std::string_view(line).substr(at + 1) : ""});
    if (afterEach)
        afterEach();
    return true;
}

}  // namespace nw::ui
