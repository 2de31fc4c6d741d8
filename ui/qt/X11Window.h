#pragma once

// What the program tells an X11 window manager, and what it hears back from the X server, beyond
// what Qt says for it. Every function does nothing on another platform.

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

// Calls `destroyed` with the widget whose native window was destroyed by another client; the
// program never destroys its own windows while it runs.
void watchDestruction(void (*destroyed)(QWidget& window));

// True when the X server of DISPLAY takes a new connection. Once the program's own has broken,
// this tells a server that closed it (as xkill asks) from one that has ended.
bool serverAnswers();

}  // namespace nw::ui::qt::x11
