#pragma once

// The core's drawing (ui/Picture.h) carried out with a QPainter: each control's widget replays
// the operations that draw it, in its own coordinates. The toolkit's style draws the bevels and
// the indicators where the operations place them.

#include "ui/Picture.h"
#include "ui/WindowDef.h"

#include <QColor>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QRect;

namespace nw::ui::qt {

class TextFont;

inline QColor toColor(Rgb c) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | c)); }

// "&" doubled, for a Qt text that must not take it as an access key.
std::string literalAmpersands(std::string_view caption);

// Draws a bevel, radio button or check box operation at its rectangle.
using DrawShape = std::function<void(QPainter&, const Op&, const QRect&)>;

// Carries out `ops`, their text in `font`.
void replay(QPainter& p, const std::vector<Op>& ops, const TextFont& font, const DrawShape& shape);

}  // namespace nw::ui::qt
