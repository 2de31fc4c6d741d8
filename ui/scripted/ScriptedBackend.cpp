#include "ui/scripted/ScriptedBackend.h"

#include "flow/FlowState.h"
#include "ui/ScreenHost.h"
#include "ui/Utf8.h"

#include <cstdio>
#include <vector>

namespace nw::ui {

namespace {

const char* kindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Button:
        return "button";
    case ControlKind::Label:
        return "label";
    case ControlKind::Frame:
        return "frame";
    case ControlKind::Option:
        return "option";
    case ControlKind::Check:
        return "check";
    case ControlKind::Shape:
        return "shape";
    case ControlKind::TextBox:
        return "textbox";
    }
    return "?";
}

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

std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string colour(Rgb c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

std::string jsonString(std::string_view s)
{
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string jsonFont(const std::optional<FontDef>& f)
{
    if (!f)
        return "null";
    return "{\"face\": " + jsonString(f->face) + ", \"size\": " + number(f->size) +
           ", \"weight\": " + std::to_string(f->weight) + "}";
}

std::string jsonInt(const std::optional<int>& v) { return v ? std::to_string(*v) : "null"; }

bool hasValue(ControlKind k) { return k == ControlKind::Option || k == ControlKind::Check; }

}  // namespace

std::string escaped(std::string_view text)
{
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string quoted(std::string_view text) { return "\"" + escaped(text) + "\""; }

std::string stateLine(const FlowState& s)
{
    return "state intCategory=" + std::to_string(s.intCategory) +
           " intPubYear=" + std::to_string(s.intPubYear) + " strArticle=" + quoted(s.strArticle) +
           " intNav=" + std::to_string(s.intNav) +
           " blnRetainsBotName=" + std::to_string(s.blnRetainsBotName) +
           " blnStatutory=" + std::to_string(s.blnStatutory) +
           " blnFailed=" + std::to_string(s.blnFailed);
}

std::string definitionsJson(std::span<const WindowDef* const> windows)
{
    std::string out = "[";
    bool firstWindow = true;
    for (const WindowDef* w : windows) {
        if (!firstWindow)
            out += ", ";
        firstWindow = false;
        out += "{\"name\": " + jsonString(w->name) + ", \"caption\": " + jsonString(w->caption) +
               ", \"backColor\": " + jsonString(colour(w->backColor)) +
               ", \"borderStyle\": " + std::to_string(w->borderStyle) +
               ", \"clientWidth\": " + std::to_string(w->clientWidth) +
               ", \"clientHeight\": " + std::to_string(w->clientHeight) +
               ", \"startUpPosition\": " + std::to_string(static_cast<int>(w->startUpPosition)) +
               ", \"clientLeft\": " + jsonInt(w->clientLeft) +
               ", \"clientTop\": " + jsonInt(w->clientTop) + ", \"font\": " + jsonFont(w->font) +
               ", \"controls\": [";
        bool firstControl = true;
        for (const ControlDef& c : w->controls) {
            if (!firstControl)
                out += ", ";
            firstControl = false;
            const bool shape = c.kind == ControlKind::Shape;
            out += "{\"name\": " + jsonString(c.name) +
                   ", \"kind\": " + jsonString(kindName(c.kind)) +
                   ", \"container\": " + (c.container.empty() ? "null" : jsonString(c.container)) +
                   ", \"left\": " + std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) +
                   ", \"width\": " + std::to_string(c.width) +
                   ", \"height\": " + std::to_string(c.height) +
                   ", \"caption\": " + (shape ? "null" : jsonString(c.caption)) + ", \"font\": " +
                   jsonFont(shape    ? std::nullopt
                            : c.font ? c.font
                                     : w->font) +
                   ", \"focus\": " + (c.focus == kNoFocus ? "null" : std::to_string(c.focus)) +
                   ", \"value\": " + (hasValue(c.kind) ? std::to_string(c.value) : "null") + "}";
        }
        out += "]}";
    }
    return out + "]";
}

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
    const std::string_view verb = word[0];

    if (verb == "state" || verb == "look" || verb == "definitions") {
        if (word.size() != 1) {
            refuse(std::string(verb) + " takes no arguments");
            return false;
        }
        if (verb == "state") {
            print(stateLine(*state_));
        } else if (verb == "definitions") {
            print(definitionsJson(host_->registry()));
        } else {
            print("look " + std::string(w.def().name));
            for (std::size_t i = 0; i < w.controlCount(); ++i) {
                const Ctl c{static_cast<int>(i)};
                const ControlDef& d = w.def(c);
                const ControlState& s = w.state(c);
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
            const Window* existing = host_->existing(static_cast<int>(i));
            print("tag " + std::string(word[1]) + " " + quoted(existing ? existing->tag() : ""));
            return false;
        }
        refuse("no window named " + escaped(word[1]));
        return false;
    }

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
        const std::size_t at = verb.size() + 1 + word[1].size();
        host_->userSetText(w, *c, at < line.size() ? std::string_view(line).substr(at + 1) : "");
    }
    if (afterEach)
        afterEach();
    return true;
}

}  // namespace nw::ui
