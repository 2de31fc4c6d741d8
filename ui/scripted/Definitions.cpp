/*
 * Writes window definitions as JSON by plain string building, with small helpers that each turn
 * one value into its JSON form. definitionsJson() walks the windows and, inside each, its
 * controls, in the order they are held. No newline is put between the parts and those inside
 * strings are escaped, so the result stays on one line.
 */
#include "ui/scripted/Definitions.h"

#include "ui/scripted/Words.h"

#include <cstdio>
#include <optional>

namespace nw::ui {

namespace {

// %g keeps six significant digits and drops trailing zeros: 8.25 gives 8.25 and 9.0 gives 9.
std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The mask limits the value to six hex digits, so the # sign, the digits and the terminating null
// exactly fill buf; 0xFF gives #0000FF.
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
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // escaped as control characters; this way UTF-8 passes through unchanged.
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

}  // namespace

std::string definitionsJson(std::span<const WindowDef* const> windows)
{
    std::string out = "[";
    bool firstWindow = true;
    for (const WindowDef* w : windows) {
        // The comma goes before each item but the first, so an empty span gives [].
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
            // Null marks what a control lacks: a container, a focus position, a value, or a
            // shape's caption and font. A control without its own font reports the window's, which
            // may itself be null.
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

}  // namespace nw::ui
