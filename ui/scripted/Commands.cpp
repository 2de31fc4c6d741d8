// The commands of the driver: each line is a query, printed at once, or a user action on the
// active window.

#include "ui/ScreenHost.h"
#include "ui/Utf8.h"
#include "ui/scripted/Definitions.h"
#include "ui/scripted/ScriptedBackend.h"
#include "ui/scripted/Words.h"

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

// Checks run from the line as a whole down to the named control, and the first that fails prints
// its refusal and returns false. Queries return false too, so pump() goes on reading; only a
// command passed to the host returns true and lets pump() return to its caller.
bool ScriptedBackend::execute(Window& w, const std::string& line)
{
    // Too long is told first: such a line reaches here cut short, so nothing else about it
    // can be known.
    if (line.size() > kLongestLine) {
        refuse("line longer than " + std::to_string(kLongestLine) + " bytes");
        return false;
    }
    // A blank line or a comment is skipped without any output. The blank test comes first because
    // front() needs a non-empty line.
    if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#')
        return false;
    if (!isUtf8(line)) {
        refuse("line is not UTF-8");
        return false;
    }
    const std::vector<std::string_view> word = words(line);
    const std::string_view verb = word[0];

    if (verb == "state" || verb == "look" || verb == "definitions") {
        if (word.size() != 1) {
            refuse(std::string(verb) + " takes no arguments");
            return false;
        }
        if (verb == "state") {
            print(state_());
        } else if (verb == "definitions") {
            print(definitionsJson(host_->registry()));
        } else {
            print("look " + std::string(w.def().name));
            for (std::size_t i = 0; i < w.controlCount(); ++i) {
                const Ctl c{static_cast<int>(i)};
                const ControlDef& d = w.def(c);
                const ControlState& s = w.state(c);
                // A dash stands for kinds without a value, so each row keeps the same fields.
                const std::string value = hasValue(d.kind) ? std::to_string(s.value) : "-";
                print("  " + std::string(d.name) + " " + kindName(d.kind) +
                      " visible=" + (s.visible ? "1" : "0") +
                      " enabled=" + (s.enabled ? "1" : "0") + " value=" + value +
                      " text=" + quoted(d.kind == ControlKind::Shape ? "" : s.text));
            }
        }
        return false;
    }
    if (verb == "tag") {
        if (word.size() != 2 || word[1].empty()) {
            refuse("tag needs one window name");
            return false;
        }
        const auto all = host_->registry();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->name != word[1])
                continue;
            // A null window is no error: its tag prints as empty quotes.
            const Window* existing = host_->existing(static_cast<int>(i));
            print("tag " + std::string(word[1]) + " " + quoted(existing ? existing->tag() : ""));
            return false;
        }
        refuse("no window named " + escaped(word[1]));
        return false;
    }

    // Each action verb demands one kind of control, which is matched against the definition once
    // the name is found.
    ControlKind kind;
    if (verb == "click")
        kind = ControlKind::Button;
    else if (verb == "select")
        kind = ControlKind::Option;
    else if (verb == "tick" || verb == "untick")
        kind = ControlKind::Check;
    else if (verb == "type")
        kind = ControlKind::TextBox;
    else {
        refuse("unknown command");
        return false;
    }
    if (word.size() < 2 || word[1].empty()) {
        refuse(std::string(verb) + " needs a control name");
        return false;
    }
    // Typed text may contain spaces, so type alone may have more than two words.
    if (kind != ControlKind::TextBox && word.size() != 2) {
        refuse(std::string(verb) + " takes one control name");
        return false;
    }
    const std::optional<Ctl> c = w.find(word[1]);
    if (!c) {
        refuse("no control " + escaped(word[1]) + " on " + std::string(w.def().name));
        return false;
    }
    if (w.def(*c).kind != kind) {
        refuse(std::string(word[1]) + " is a " + kindName(w.def(*c).kind) + "; " +
               std::string(verb) + " needs a " + kindName(kind));
        return false;
    }
    if (!w.state(*c).enabled) {
        refuse(std::string(word[1]) + " is disabled");
        return false;
    }
    if (verb == "click") {
        host_->click(w, *c);
    } else if (verb == "select") {
        host_->userSetValue(w, *c, kSelected);
    } else if (verb == "tick" || verb == "untick") {
        host_->userSetValue(w, *c, verb == "tick" ? kTicked : kUnticked);
    } else {
        // Takes the text from the raw line, not from the words, so its spaces survive. In "type
        // Box a b" at is 4 + 1 + 3 = 8, the space after the name, and the text starts at 9; "type
        // Box" has length 8, so the text is empty.
        const std::size_t at = verb.size() + 1 + word[1].size();
        host_->userSetText(w, *c, at < line.size() ? std::string_view(line).substr(at + 1) : "");
    }
    // Runs after the host call has returned; an exception thrown out of that call skips it.
    if (afterEach)
        afterEach();
    return true;
}

}  // namespace nw::ui
