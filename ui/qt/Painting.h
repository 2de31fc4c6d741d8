#pragma once

// Drawing shared by the control kinds: colours, captions broken into lines by the program's one
// caption layout, and the access letter of a button (ui/CaptionLayout.h finds it).

#include "ui/CaptionArea.h"
#include "ui/CaptionLayout.h"
#include "ui/WindowDef.h"

#include <QColor>

#include <string>
#include <string_view>

class QPainter;
class QRect;

namespace nw::ui::qt {

class TextFont;

inline QColor toColor(Rgb c) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | c)); }

// "&" doubled, for a Qt text that must not take it as an access key.
std::string literalAmpersands(std::string_view caption);

enum class Align { Start, Centre };

// Draws a caption in `font` and the painter's pen, broken into lines no wider than `box`. Each line
// starts at the box's left edge or is centred in it; the lines start at the box's top or are
// centred in its height as a block. `letter` (a byte offset into `caption`) is underlined.
// Returns the rectangle the lines take.
QRect drawCaption(QPainter& p, const TextFont& font, const QRect& box, std::string_view caption,
                  Align across, Align down, std::size_t letter = kNoLetter);

// A caption in `colour`, or, on a control that is not enabled, greyed as the classic dialogs grey
// it: #808080 over a white copy one pixel down and to the right, readable on any face.
QRect drawControlCaption(QPainter& p, const TextFont& font, const QRect& box,
                         std::string_view caption, Align across, Align down, bool enabled,
                         const QColor& colour, std::size_t letter = kNoLetter);

// How many lines a caption takes in a box `width` wide, and how high each is.
LineMetrics captionLines(const TextFont& font, int width, std::string_view caption);

// Where drawCaption would put the lines, without drawing them.
QRect captionBounds(const TextFont& font, const QRect& box, std::string_view caption, Align across,
                    Align down);

// The dotted focus rectangle, one pixel wide, just inside `r`.
void drawFocusRect(QPainter& p, const QRect& r, const QColor& colour);

// A one-pixel frame of `colour` just inside `r`, drawn as filled strips so that it stays crisp at
// any device pixel ratio.
void drawBorder(QPainter& p, const QRect& r, const QColor& colour);

}  // namespace nw::ui::qt
