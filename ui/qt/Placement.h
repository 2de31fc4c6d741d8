#pragma once

// Where a window goes on its first showing, and twips to logical pixels (15 twips a pixel).

#include "ui/Geometry.h"
#include "ui/WindowDef.h"

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

namespace nw::ui::qt {

inline QRect toRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// A control's rectangle in its container, with its edges rounded so that neighbours meet.
inline QRect pxRect(int left, int top, int width, int height)
{
    return toRect(pixelRect(left, top, width, height));
}

// The window's outer rectangle (frame included) moved the least distance that puts it on the
// usable part of the screen; one larger than that keeps its top-left corner, and so its title
// bar, on it.
QRect keptInReach(QRect outer, const QRect& usable);

// The top-left corner of the client area at a window's first showing: centred on the usable
// part of the screen, or at the stored client position (from the screen's corner) moved just
// enough to lie on the usable part; nothing for the system's default place. `frame` is the
// window frame around the client area, as far as it is known.
std::optional<QPoint> firstPosition(const WindowDef& def, const QRect& screen, const QRect& usable,
                                    const QMargins& frame);

}  // namespace nw::ui::qt
