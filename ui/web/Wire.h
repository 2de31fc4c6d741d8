#pragma once

// What the program and the page's script (page.js) say to each other, in one place: the kinds
// of input the page queues and the record it writes them in, the keys and modifiers by number,
// the control kinds and the drawing operations by name. The page is told all of it as the
// program starts (description), before any window or input, so that neither side keeps its
// own copy of a number.

#include "ui/KeyUse.h"
#include "ui/Picture.h"
#include "ui/WindowDef.h"

#include <optional>
#include <string>

namespace nw::ui::web {

enum class InputKind { Click = 1, Key = 2, Focus = 3 };

// Modifier bits of a key.
enum Modifier { kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8 };

// A key's number: one of the named keys, or kCharacter plus the character's code.
constexpr int kCharacter = 1000;

// One input as the page writes it into the program's memory, field by field in this order
// (kRecordFields), every field an int.
struct InputRecord {
    int kind = 0;       // InputKind
    int window = -1;    // a click's or a focus's window
    int control = -1;   // and its control
    int key = 0;        // a key's number
    int modifiers = 0;  // Modifier bits
    int phase = 0;      // KeyPhase
    int x = 0, y = 0;   // a click's place on the screen, in CSS pixels
    int time = 0;       // a click's time, in milliseconds
    int count = 0;      // a click's place in its run of clicks, as the browser counts them
};
inline constexpr const char* kRecordFields[] = {"kind",  "window", "control", "key",  "mods",
                                                "phase", "x",      "y",       "time", "count"};
static_assert(sizeof(InputRecord) == std::size(kRecordFields) * sizeof(int),
              "every field of the record is named for the page, in order");

// The key of a record, as the key rules name it.
KeyPress keyOf(const InputRecord& in);

// The keys the window takes as its focus stands, by the names the page gives them ("Tab",
// "S-Tab", "A-N", "Char"), so that the page passes every other key on to the browser at once.
std::string windowKeys(const Window& w);

// All of the above for the page, as one JSON object.
std::string description();

}  // namespace nw::ui::web
