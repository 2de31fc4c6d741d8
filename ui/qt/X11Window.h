#pragma once

// What the program tells an X11 window manager, and what it hears back from the X server, beyond
// what Qt says for it. Every function does nothing on another platform.

#include <functional>

class QWidget;

namespace nw::ui::qt::x11 {

// Before the application starts: in a Wayland session that also offers X11 (XWayland), the
// program runs on X11, where it places its windows and tells the window manager its title bars;
// Wayland lets no client do either. A platform the user chose is kept.
void preferOverWayland();

// True when the application runs on X11 (Qt's xcb platform).
bool running();

// Asks the server for the atoms used below without waiting for the answer, so that the first
// window is not held up by a round trip.
void prepare();

// A title bar with the caption only: no window menu, icon, minimise, maximise or close; the
// window can be moved, and resized if it is sizable. Qt sets the window manager's functions but
// leaves the decorations to the manager's defaults. Called before each mapping, since Qt writes
// its own hints again when it creates the native window.
void setCaptionOnly(QWidget& window, bool sizable);

// Asks the server to repeat a held key as presses alone, without the release it otherwise sends
// before each repeat. True when the server agreed: then a press of a key that is already down
// is a repeat, and a press after a release is the user's, however close the two come. Qt's own
// repeat mark on X11 is a guess from timestamps that takes a key typed twice in quick succession
// for a repeat.
bool repeatHeldKeysAsPresses();

// Asks the server to tell, each time this window takes the keyboard focus, which keys are held
// down at that moment (see watchKeysAtFocus). Called before each mapping, since Qt sets the
// window's events anew when it creates the native window.
void reportKeysAtFocus(QWidget& window);

// Calls `keys` as a window that asked for it takes the focus, with whether each key (by keycode,
// a key event's native scan code) is held down then. A key released while the focus was
// elsewhere is not told to the program otherwise. An empty function stops the calls.
void watchKeysAtFocus(std::function<void(const std::function<bool(unsigned)>& down)> keys);

// Gives the keyboard focus to a window of the program that is on the screen. The window the
// program shows takes the keys, whatever the user clicked before it came (a window manager that
// took the focus for a click on the desktop does not give it to a window shown after that click),
// and however fast the keys come (a window manager may keep the focus on a window the program
// has hidden while keys typed ahead still reach it). Does nothing while the window is not mapped.
void takeFocus(QWidget& window);

// Puts a window of the program back on the screen that another program took off it.
void map(QWidget& window);

// Calls `unmapped` with each window of the program taken off the screen (by the program itself,
// another program or a window manager that takes it into its frame), and `focusLeft` as a window
// of the program loses the keyboard focus (not to a grab). Empty functions stop the calls.
void watchWindows(std::function<void(QWidget& window)> unmapped, std::function<void()> focusLeft);

// Keeps off the screen a window that the program hid before the window manager had put it there:
// a busy manager may read the request to map a window only after the program has withdrawn it,
// and map it all the same.
void keepHiddenWindowsOff();

// Calls `destroyed` with the widget whose native window was destroyed by another client; the
// program never destroys its own windows while it runs.
void watchDestruction(void (*destroyed)(QWidget& window));

// True when the X server of DISPLAY takes a new connection. Once the program's own has broken,
// this tells a server that closed it (as xkill asks) from one that has ended.
bool serverAnswers();

}  // namespace nw::ui::qt::x11
