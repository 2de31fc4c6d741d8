#pragma once

// Which keys a window answers as its focus stands, for a backend that must tell at once, as the
// key comes, whether it is the program's or goes on to what holds the window (a browser's own
// shortcuts: Alt+Left, Alt+D, Ctrl+L); and the key that copies a window's text.

#include "ui/Window.h"

namespace nw::ui {

enum class KeyName { Tab, Enter, Space, Left, Up, Right, Down, Backspace, Escape, Character };

struct KeyPress {
    KeyName key = KeyName::Character;
    // A Character: the character the key types, or with Alt or Ctrl the letter or digit on it.
    char32_t character = 0;
    bool shift = false, alt = false, ctrl = false, meta = false;
};

// Whether the key does something in the window: Tab and Shift+Tab move the focus; Alt with a
// letter or digit goes to a visible, enabled button with that access letter; Return presses a
// focused button; Space acts on any focused control; the arrows move through an option group,
// the buttons and the check boxes; a focused text box takes the characters typed and Backspace.
// Nothing else: no Alt+arrow, no Escape, no key with Ctrl or Meta but the copying key.
bool windowTakes(const Window& w, const KeyPress& k);

// Ctrl+C, which copies the window's text (copiedText) and changes nothing in it.
bool copies(const KeyPress& k);

}  // namespace nw::ui
