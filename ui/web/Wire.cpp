/*
 * Turns the numbers that pass between the page and the program into the program's own terms, and
 * the program's key rules into names the page can match. One table of named keys serves both
 * directions: keyOf looks up its numbers, while windowKeys and description give out its names. The
 * lists of keys come from asking windowTakes and copies about sample key presses, so they follow
 * those rules without a second copy of them. Nothing here keeps state between calls.
 */
#include "ui/web/Wire.h"

#include <cstdio>
#include <utility>

namespace nw::ui::web {

namespace {

// The number is what arrives in InputRecord::key. It must be unique, not 0 (the record's default)
// and not above kCharacter, where characters begin.
struct NamedKey {
    KeyName key;
    int number;
    const char* name;
};

// The keys the page sends by name; every other key it sends is a character.
constexpr NamedKey kNamedKeys[] = {
    {KeyName::Tab, 1, "Tab"},     {KeyName::Enter, 2, "Enter"},
    {KeyName::Space, 3, "Space"}, {KeyName::Left, 4, "Left"},
    {KeyName::Up, 5, "Up"},       {KeyName::Right, 6, "Right"},
    {KeyName::Down, 7, "Down"},   {KeyName::Backspace, 8, "Backspace"}};

// Every enumerator has its name here (and kindName), or the build fails (-Wswitch).
const char* nameOf(ControlKind k) { return kindName(k); }

const char* nameOf(Op::Kind k)
{
    switch (k) {
    case Op::Fill:
        return "Fill";
    case Op::Border:
        return "Border";
    case Op::Dots:
        return "Dots";
    case Op::Bevel:
        return "Bevel";
    case Op::Radio:
        return "Radio";
    case Op::Box:
        return "Box";
    case Op::Text:
        return "Text";
    case Op::Clip:
        return "Clip";
    case Op::Unclip:
        return "Unclip";
    }
    // A number past the last enumerator ends up here, and the null tells members to stop.
    return nullptr;
}

const char* nameOf(InputKind k)
{
    switch (k) {
    case InputKind::Click:
        return "click";
    case InputKind::Key:
        return "key";
    case InputKind::Focus:
        return "focus";
    }
    return nullptr;
}

const char* nameOf(KeyPhase p)
{
    switch (p) {
    case KeyPhase::Press:
        return "press";
    case KeyPhase::Repeat:
        return "repeat";
    case KeyPhase::Release:
        return "release";
    }
    return nullptr;
}

// "name":number for each enumerator from `first`, in order, until one has no name.
template <class E> std::string members(int first)
{
    // For InputKind from 1 this gives {"click":1,"key":2,"focus":3}. The enumerators must be
    // consecutive: a gap would end the list early, and starting InputKind at 0 would give an empty
    // object.
    std::string out;
    for (int i = first; const char* name = nameOf(static_cast<E>(i)); ++i)
        out += (out.empty() ? "\"" : ",\"") + std::string(name) + "\":" + std::to_string(i);
    return "{" + out + "}";
}

// The order is fixed, so shift with ctrl is always "S-C-"; names match only if both sides build
// them in this order.
std::string prefix(bool shift, bool alt, bool ctrl)
{
    return std::string(shift ? "S-" : "") + (alt ? "A-" : "") + (ctrl ? "C-" : "");
}

}  // namespace

KeyPress keyOf(const InputRecord& in)
{
    // A phase number that is neither Release nor Repeat counts as a press.
    KeyPress k{.shift = (in.modifiers & kShift) != 0,
               .alt = (in.modifiers & kAlt) != 0,
               .ctrl = (in.modifiers & kCtrl) != 0,
               .meta = (in.modifiers & kMeta) != 0,
               .phase = in.phase == static_cast<int>(KeyPhase::Release)  ? KeyPhase::Release
                        : in.phase == static_cast<int>(KeyPhase::Repeat) ? KeyPhase::Repeat
                                                                         : KeyPhase::Press};
    // 1097 becomes character 97, 'a'. Exactly kCharacter is no character and falls through to the
    // named keys.
    if (in.key > kCharacter) {
        k.character = static_cast<char32_t>(in.key - kCharacter);
        return k;
    }
    // Stays Other when the number is not in the table, as with 0 or 9.
    k.key = KeyName::Other;
    for (const NamedKey& n : kNamedKeys)
        if (n.number == in.key)
            k.key = n.key;
    return k;
}

std::string windowKeys(const Window& w)
{
    std::string out;
    const auto add = [&out](const std::string& name) { out += (out.empty() ? "" : " ") + name; };
    for (const NamedKey& n : kNamedKeys)
        for (const bool shift : {false, true})
            if (windowTakes(w, {.key = n.key, .shift = shift}))
                add(prefix(shift, false, false) + n.name);
    // Letters are tried in upper case only, and the characters between '9' and 'A' are skipped.
    for (char32_t c = U'0'; c <= U'Z'; ++c)
        if ((c <= U'9' || c >= U'A') &&
            windowTakes(w, {.key = KeyName::Character, .character = c, .alt = true}))
            add("A-" + std::string(1, static_cast<char>(c)));
    // One plain letter stands for all typing: if the window takes 'a', the page gets the single
    // name "Char".
    if (windowTakes(w, {.key = KeyName::Character, .character = U'a'}))
        add("Char");
    return out;
}

std::string description()
{
    std::string keys;
    for (const NamedKey& n : kNamedKeys)
        keys +=
            (keys.empty() ? "\"" : ",\"") + std::string(n.name) + "\":" + std::to_string(n.number);
    std::string record;
    for (const char* f : kRecordFields)
        record += (record.empty() ? "\"" : ",\"") + std::string(f) + "\"";
    // The copying key, by the page's names, which the page carries out through the browser's
    // own copy.
    std::string copy;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        for (const bool shift : {false, true})
            if (copies({.key = KeyName::Character, .character = c, .shift = shift, .ctrl = true}))
                copy += (copy.empty() ? "\"" : ",\"") + prefix(shift, false, true) +
                        static_cast<char>(c) + "\"";
    // Names go in unescaped, so none may hold a quote or a backslash.
    return "{\"input\":" + members<InputKind>(1) + ",\"keys\":{" + keys +
           "},\"character\":" + std::to_string(kCharacter) +
           ",\"mods\":{\"shift\":" + std::to_string(kShift) + ",\"alt\":" + std::to_string(kAlt) +
           ",\"ctrl\":" + std::to_string(kCtrl) + ",\"meta\":" + std::to_string(kMeta) +
           "},\"phase\":" + members<KeyPhase>(0) + ",\"record\":[" + record +
           "],\"kinds\":" + members<ControlKind>(0) + ",\"ops\":" + members<Op::Kind>(0) +
           ",\"copy\":[" + copy + "]}";
}

}  // namespace nw::ui::web
