#include "ui/qt/Fonts.h"

#include "ui/Utf8.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QString>

#include <cmath>

namespace nw::ui::qt {

namespace {

struct FaceMap {
    std::string_view face;
    const char* family;
};

// The faces that stand in for those the windows name. "Arial" has a metric-compatible stand-in, so
// the runs of spaces in the captions break where they were meant to. "System" and the default
// dialog font were narrow screen faces: FreeSans, the narrowest of the plain sans-serifs at hand
// whose line is no taller than its size, leaves every button caption a pixel clear of the focus
// rectangle, and breaks the two labels in the dialog font where their spaces put them.
constexpr FaceMap kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"System", "FreeSans"},
    {"Bookman Old Style", "URW Bookman"},
};

// The toolkit's default dialog font: a plain sans-serif of 8.25 points.
constexpr FontDef kDialogFont{"", 8.25, 400};
constexpr const char* kDialogFamily = "FreeSans";

// 20 twips to a point; 15 twips to a logical pixel, 12 to a pixel of the layout.
constexpr double kPixelsPerPoint = 20.0 / 15.0;
constexpr double kLayoutPixelsPerPoint = 20.0 / 12.0;
constexpr double kLayoutScale = 12.0 / 15.0;
// The stand-in faces run about two per cent wider at these sizes than the faces the captions were
// laid out with: at their own widths "Does its publication precede the starting date of 1753" no
// longer fits its one-line label. Two per cent narrower, every caption that was meant to fit on
// its lines fits, and every run of spaces still pushes its words onto the next line.
constexpr double kStandInWidth = 0.98;

QFont makeFont(const FontDef& def)
{
    const char* family = kDialogFamily;
    for (const FaceMap& m : kFaces)
        if (m.face == def.face)
            family = m.family;
    QFont f(QString::fromLatin1(family));
    // A point is 4/3 of a logical pixel whatever the screen's logical dots per inch.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    f.setPointSizeF(def.size * 96.0 / dpi);
    f.setWeight(static_cast<QFont::Weight>(def.weight));
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    // The captions were laid out with unkerned text.
    f.setKerning(false);
    return f;
}

bool same(const FontDef& a, const FontDef& b)
{
    return a.face == b.face && a.size == b.size && a.weight == b.weight;
}

}  // namespace

TextFont::TextFont(const QFont& font, double points) : font_(font), points_(points)
{
    ascii_.fill(-1);
}

const TextFont::Raw& TextFont::resolved() const
{
    if (!raw_) {
        Raw r{QRawFont::fromFont(font_), {}, 0, 0};
        r.measure = r.draw;
        r.draw.setPixelSize(points_ * kPixelsPerPoint);
        r.measure.setPixelSize(std::round(points_ * kLayoutPixelsPerPoint));
        // Lines are spaced by the font at its own size; only the widths are the layout's.
        r.ascent = r.draw.ascent();
        r.lineHeight = r.draw.ascent() + r.draw.descent();
        raw_ = std::move(r);
    }
    return *raw_;
}

double TextFont::advanceOf(char32_t c) const
{
    if (c < ascii_.size() && ascii_[c] >= 0)
        return ascii_[c];
    const char32_t one[] = {c};
    const QString s = QString::fromUcs4(one, 1);
    double w = 0;
    const QRawFont& measure = resolved().measure;
    for (const QPointF& a : measure.advancesForGlyphIndexes(measure.glyphIndexesForString(s)))
        w += std::round(a.x());
    w *= kLayoutScale * kStandInWidth;
    if (c < ascii_.size())
        ascii_[c] = w;
    return w;
}

double TextFont::advance(std::string_view text) const
{
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8(text, i);
        w += advanceOf(c.code);
        i += c.length;
    }
    return w;
}

QGlyphRun TextFont::run(std::string_view text, const QPointF& origin) const
{
    const QRawFont& draw = resolved().draw;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QPointF at = origin;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8(text, i);
        i += c.length;
        const char32_t one[] = {c.code};
        for (quint32 g : draw.glyphIndexesForString(QString::fromUcs4(one, 1))) {
            glyphs.push_back(g);
            positions.push_back(at);
        }
        at.rx() += advanceOf(one[0]);
    }
    QGlyphRun r;
    r.setRawFont(draw);
    r.setGlyphIndexes(glyphs);
    r.setPositions(positions);
    return r;
}

const Face& FontBook::face(const FontDef& def)
{
    for (const Entry& e : faces_)
        if (same(e.def, def))
            return e.face;
    QFont font = makeFont(def);
    TextFont text(font, def.size);
    faces_.push_back(Entry{def, Face{std::move(font), std::move(text)}});
    return faces_.back().face;
}

const Face& FontBook::face(const std::optional<FontDef>& own, const std::optional<FontDef>& window)
{
    if (own)
        return face(*own);
    if (window)
        return face(*window);
    return face(kDialogFont);
}

}  // namespace nw::ui::qt
