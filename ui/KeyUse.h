#pragma once

// What every key does in a window, once for every backend: each backend turns its own key events
// into KeyPress, asks keyAction what the key means as the window's focus stands, and lets
// performKey carry it out through its hands (KeyHands). A backend that must tell at once, as the
// key comes, whether it is the program's or goes on to what holds the window (a browser's own
// shortcuts: Alt+Left, Alt+D, Ctrl+L) asks windowTakes.

#include "ui/Window.h"

#include <string_view>

namespace nw::ui {

enum class KeyName {
    Tab,
    Enter,
    Space,
    Left,
    Up,
    Right,
    Down,
    Backspace,
    Escape,
    Character,
    Other
};

// A key goes down, repeats while it is held (as the window system repeats it), and comes up.
enum class KeyPhase { Press, Repeat, Release };

struct KeyPress {
    KeyName key = KeyName::Character;
    // A Character: the character the key types, or with Alt or Ctrl the letter or digit on it.
    char32_t character = 0;
    bool shift = false, alt = false, ctrl = false, meta = false;
    KeyPhase phase = KeyPhase::Press;
};

enum class KeyAction {
    None,            // not the program's key: it goes on to the browser, and the desktop drops it
    Edit,            // a key of a text box's own editor (its cursor, selection, the clipboard)
    Held,            // the program's key, which does nothing now: a repeat of a key that acts
                     // once, the release of a key that acted at its press
    Forward,         // the focus to the next stop (Tab; an arrow on a button or check box)
    Backward,        // the focus to the stop before
    Press,           // Space goes down on the focused control, which is drawn pressed and acts as
                     // Space comes up again, if the focus is still on it
    Click,           // the focused button
    Toggle,          // the focused check box
    Select,          // the focused option button
    SelectForward,   // an arrow in an option group: the next option, focused and selected
    SelectBackward,  // the option before
    Type,            // the character, into the focused text box
    Erase,           // Backspace in the focused text box
    AccessKey,       // Alt with a visible, enabled button's access letter or digit
    Copy,            // Ctrl+C: the window's text (copiedText), whatever has the focus
};

// What the key does in the window. Tab and Shift+Tab move the focus; Alt with a letter or digit
// goes to a button with that access letter; Return clicks a focused button; Space, at its
// release, clicks a focused button, ticks or unticks a check box, selects an option; the arrows
// move through an option group, the buttons and the check boxes; a focused text box takes the
// characters typed, Space and Backspace. A key that acts once does nothing while it repeats.
// Nothing else: no Alt+arrow, no Escape, no Shift+Return, no key with Ctrl or Meta but the
// copying key (in a text box, its editor's own).
KeyAction keyAction(const Window& w, const KeyPress& k);

// Whether the program answers the key in the window, so that nothing else may: an action of its
// own, not None, not Edit (which a backend with no text editor of its own leaves to what holds
// the window), and not Copy (which a backend may carry out through the clipboard's own copy,
// filled with the window's text).
bool windowTakes(const Window& w, const KeyPress& k);

// Ctrl+C, which copies the window's text (copiedText) and changes nothing in it.
bool copies(const KeyPress& k);

// What a backend does for the key rules, each in its own toolkit: the user's changes go through
// the screen host's user input, the focus and the pressed look to its widgets or elements.
class KeyHands {
public:
    virtual ~KeyHands() = default;
    // Moves the focus to the control, as the action (Forward, Backward, AccessKey, an arrow in
    // an option group) takes it there.
    virtual void focus(Ctl c, KeyAction why) = 0;
    // Draws the control pressed (Space held down on it), or none.
    virtual void hold(std::optional<Ctl> c) = 0;
    virtual void click(Ctl c) = 0;
    virtual void setValue(Ctl c, int value) = 0;
    virtual void setText(Ctl c, std::string_view text) = 0;
    virtual void copy(std::string_view text) = 0;
    // Whether the backend's text box has an editor of its own, which takes Type, Erase and Edit
    // at its cursor; without one, typing adds at the end and Backspace takes the last character.
    virtual bool edits() const = 0;
};

// Carries the key's action out in the window, which must be the one that takes input. Returns
// whether it did; a key left to the backend's own editor (see KeyHands::edits) it does not.
bool performKey(Window& w, const KeyPress& k, KeyHands& hands);

// The text box's text with the character added, or with its last character taken away.
std::string typedInto(std::string_view text, char32_t character);
std::string erasedFrom(std::string_view text);

}  // namespace nw::ui
