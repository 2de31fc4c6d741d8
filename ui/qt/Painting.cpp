/*
 * A recorded list of drawing operations is carried out on a QPainter, strictly in order, so later
 * operations paint over earlier ones. Fills, borders and focus dots become filled rectangles, text
 * becomes glyph runs, and bevels and indicators go to the caller's function. Clip saves the
 * painter's state and Unclip restores it, so the two must come in matching pairs within a list.
 */
#include "ui/qt/Painting.h"

#include "ui/qt/Fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace nw::ui::qt {

namespace {

bool whole(double v) { return v == std::floor(v); }

// The casts drop fractions (2.7 becomes 2), which is why fills and clips check for whole values
// first.
QRect rectOf(const Op& o)
{
    return QRect(static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(o.w),
                 static_cast<int>(o.h));
}

// A rectangle of whole pixels as such, so that it stays crisp at any device pixel ratio.
void fill(QPainter& p, const Op& o, const QBrush& brush)
{
    if (whole(o.x) && whole(o.y) && whole(o.w) && whole(o.h))
        p.fillRect(rectOf(o), brush);
    else
        p.fillRect(QRectF(o.x, o.y, o.w, o.h), brush);
}

// The four one-pixel strips just inside r.
void strips(QPainter& p, const QRect& r, const QBrush& brush)
{
    // QRect's right() is left + width - 1: with left 10 and width 5 it is 14, the last column
    // inside.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), brush);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), brush);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), brush);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), brush);
}

}  // namespace

std::string literalAmpersands(std::string_view caption)
{
    // "A&B" becomes "A&&B", which Qt shows as "A&B".
    std::string out;
    for (char c : caption) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

void replay(QPainter& p, const std::vector<Op>& ops, const TextFont& font, const DrawShape& shape)
{
    for (const Op& o : ops) {
        switch (o.kind) {
        case Op::Fill:
            fill(p, o, toColor(o.colour));
            break;
        case Op::Border:
            strips(p, rectOf(o), toColor(o.colour));
            break;
        case Op::Dots:
            // Every other pixel, as the dotted focus rectangle of the classic dialogs.
            p.save();
            // One origin for all four strips keeps their dots in a single pattern.
            p.setBrushOrigin(0, 0);
            strips(p, rectOf(o), QBrush(toColor(o.colour), Qt::Dense4Pattern));
            p.restore();
            break;
        case Op::Bevel:
        case Op::Radio:
        case Op::Box:
            shape(p, o, rectOf(o));
            break;
        case Op::Text:
            p.setPen(toColor(o.colour));
            // The run is already placed at the operation's position, so the painter adds no
            // offset.
            p.drawGlyphRun(QPointF(), font.run(o.text, QPointF(o.x, o.y)));
            break;
        case Op::Clip:
            p.save();
            // Intersecting means a nested clip can only narrow the one around it.
            if (whole(o.x) && whole(o.y) && whole(o.w) && whole(o.h))
                p.setClipRect(rectOf(o), Qt::IntersectClip);
            else
                p.setClipRect(QRectF(o.x, o.y, o.w, o.h), Qt::IntersectClip);
            break;
        case Op::Unclip:
            p.restore();
            break;
        }
    }
}

}  // namespace nw::ui::qt
