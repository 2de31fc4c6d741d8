#include "ui/qt/Painting.h"

#include "ui/CaptionArea.h"
#include "ui/CaptionLayout.h"
#include "ui/Utf8.h"
#include "ui/qt/Fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <vector>

namespace nw::ui::qt {

namespace {

constexpr Rgb kGreyText = 0x808080;
constexpr Rgb kShadowWhite = 0xFFFFFF;

struct Line {
    std::string_view text;
    QPointF origin;  // left end of the baseline
};

struct Layout {
    std::vector<Line> lines;
    QRect bounds;
};

Layout layOut(const TextFont& font, const QRect& box, std::string_view caption, Align across,
              Align down)
{
    const auto width = [&font](std::string_view s) { return font.advance(s); };
    const std::vector<std::string_view> lines = breakCaption(caption, box.width(), width);
    const double step = font.lineHeight();
    const double top =
        box.top() + firstLineTop(box.height(), {lines.size(), step}, down == Align::Centre);

    Layout out;
    QRectF used;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double w = width(lines[i]);
        double x = box.left();
        if (across == Align::Centre)
            x += (box.width() - w) / 2.0;
        const double lineTop = top + static_cast<double>(i) * step;
        out.lines.push_back(Line{lines[i], QPointF(x, lineTop + font.ascent())});
        used |= QRectF(x, lineTop, w, step);
    }
    out.bounds = used.toAlignedRect();
    return out;
}

}  // namespace

std::string literalAmpersands(std::string_view caption)
{
    std::string out;
    for (char c : caption) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

LineMetrics captionLines(const TextFont& font, int width, std::string_view caption)
{
    const auto measure = [&font](std::string_view s) { return font.advance(s); };
    return {breakCaption(caption, width, measure).size(), font.lineHeight()};
}

QRect captionBounds(const TextFont& font, const QRect& box, std::string_view caption, Align across,
                    Align down)
{
    return layOut(font, box, caption, across, down).bounds;
}

QRect drawCaption(QPainter& p, const TextFont& font, const QRect& box, std::string_view caption,
                  Align across, Align down, std::size_t letter)
{
    const Layout layout = layOut(font, box, caption, across, down);
    for (const Line& line : layout.lines) {
        p.drawGlyphRun(QPointF(), font.run(line.text, line.origin));
        const auto offset = static_cast<std::size_t>(line.text.data() - caption.data());
        if (letter == kNoLetter || letter < offset || letter >= offset + line.text.size())
            continue;
        const std::size_t k = letter - offset;
        const double x1 = line.origin.x() + font.advance(line.text.substr(0, k));
        const double x2 = x1 + font.advance(line.text.substr(k, decodeUtf8(line.text, k).length));
        const double thickness = std::max(1.0, std::round(font.lineThickness()));
        // On the first whole pixel row the font's underline reaches, so that it keeps to the
        // letters rather than drifting down into a low button's focus rectangle.
        const double y = std::floor(line.origin.y() + std::max(1.0, font.underlinePosition()));
        p.fillRect(QRectF(x1, y, x2 - x1, thickness), p.pen().color());
    }
    return layout.bounds;
}

QRect drawControlCaption(QPainter& p, const TextFont& font, const QRect& box,
                         std::string_view caption, Align across, Align down, bool enabled,
                         const QColor& colour, std::size_t letter)
{
    if (enabled) {
        p.setPen(colour);
        return drawCaption(p, font, box, caption, across, down, letter);
    }
    p.setPen(toColor(kShadowWhite));
    drawCaption(p, font, box.translated(1, 1), caption, across, down, letter);
    p.setPen(toColor(kGreyText));
    return drawCaption(p, font, box, caption, across, down, letter);
}

void drawBorder(QPainter& p, const QRect& r, const QColor& colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

void drawFocusRect(QPainter& p, const QRect& r, const QColor& colour)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Every other pixel, as the dotted focus rectangle of the classic dialogs.
    p.save();
    p.setBrushOrigin(0, 0);
    const QBrush dots(colour, Qt::Dense4Pattern);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
    p.restore();
}

}  // namespace nw::ui::qt
