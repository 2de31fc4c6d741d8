#pragma once

// The program's own line, and status 1, where Qt would end it with its own advice: no display
// to open the windows on at start, or the X server's connection lost while it runs.

namespace nw {

// Before the QApplication: ends the process when no display is named at all, and from then on
// holds back what Qt says while it opens the display, so that a display it cannot reach ends
// the process with one line that names it.
void watchDisplay();

// Once the QApplication stands: what Qt said while it opened the display is passed on.
void displayOpened();

}  // namespace nw
