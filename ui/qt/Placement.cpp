/*
 * Window positions are worked out on the outer rectangle, frame included, and handed back as the
 * client area's corner.
 */
#include "ui/qt/Placement.h"

#include <QSize>

namespace nw::ui::qt {

QRect keptInReach(QRect r, const QRect& usable)
{
    // Right and bottom first, so that a window larger than the screen keeps its title bar on it.
    if (r.right() > usable.right())
        r.moveRight(usable.right());
    // Moving keeps the size: with usable columns 0 to 1919, a window 200 wide at 1800 ends at 1999
    // and moves to 1720.
    if (r.bottom() > usable.bottom())
        r.moveBottom(usable.bottom());
    if (r.left() < usable.left())
        r.moveLeft(usable.left());
    if (r.top() < usable.top())
        r.moveTop(usable.top());
    return r;
}

std::optional<QPoint> firstPosition(const WindowDef& def, const QRect& screen, const QRect& usable,
                                    const QMargins& frame)
{
    const QSize client(pixels(def.clientWidth), pixels(def.clientHeight));
    const QSize outer = client.grownBy(frame);
    const QPoint inset(frame.left(), frame.top());
    switch (def.startUpPosition) {
    case StartUp::WindowsDefault:
        return std::nullopt;
    case StartUp::CenterScreen: {
        // A window larger than the usable part gets a corner above or left of it, which
        // keptInReach then corrects.
        const QPoint corner(usable.left() + (usable.width() - outer.width()) / 2,
                            usable.top() + (usable.height() - outer.height()) / 2);
        return keptInReach(QRect(corner, outer), usable).topLeft() + inset;
    }
    case StartUp::Manual:
        break;
    }
    const QPoint client0 = screen.topLeft() + QPoint(pixels(def.clientLeft.value_or(0)),
                                                     pixels(def.clientTop.value_or(0)));
    // With a left frame of 4 and a usable part starting at 0, a stored client left of 0 puts the
    // outer edge at -4; it moves to 0 and the client lands at 4.
    return keptInReach(QRect(client0 - inset, outer), usable).topLeft() + inset;
}

}  // namespace nw::ui::qt
