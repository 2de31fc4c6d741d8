#pragma once

// The faces the windows name, mapped once each onto faces this system has. Each face, size and
// weight a window uses is resolved once: as a QFont for the widgets (assistive technology and the
// text box), and as a TextFont for the captions.
//
// The captions were laid out on a screen of 120 dots per inch (12 twips a pixel), where every
// size the windows use is a whole number of pixels, with whole-pixel glyph widths; their runs of
// spaces reach the right edge by those widths. A TextFont measures with the same widths, scaled
// to 15 twips a pixel, and draws at the exact fractional size, which Qt's own font matching would
// round to whole pixels (10.2 points to 14 pixels instead of 13.6); its lines are spaced by the
// font at that size.

#include "ui/Picture.h"
#include "ui/WindowDef.h"

#include <QFont>
#include <QRawFont>

#include <array>
#include <deque>
#include <optional>
#include <string_view>

class QGlyphRun;
class QPointF;

namespace nw::ui::qt {

class TextFont final : public TextFace {
public:
    // The face is looked up at the first measure or draw, not here: a window is built, and
    // mapped, before any of its text is drawn.
    TextFont(const QFont& font, double points);

    // Width of UTF-8 text, unkerned, in logical pixels.
    double advance(std::string_view text) const override;
    double ascent() const override { return resolved().ascent; }
    double lineHeight() const override { return resolved().lineHeight; }
    double underlinePosition() const override { return resolved().draw.underlinePosition(); }
    double lineThickness() const override { return resolved().draw.lineThickness(); }
    // The glyph runs come from the face itself (run()), never from a table.
    int index() const override { return 0; }
    // The glyphs of UTF-8 text, laid out from a baseline origin by the widths advance() uses.
    QGlyphRun run(std::string_view text, const QPointF& origin) const;

private:
    struct Raw {
        QRawFont draw;     // at the exact size: 4/3 pixel a point
        QRawFont measure;  // at the layout's size: 5/3 pixel a point, rounded to whole pixels
        double ascent = 0;
        double lineHeight = 0;
    };
    const Raw& resolved() const;
    double advanceOf(char32_t c) const;

    QFont font_;
    double points_;
    mutable std::optional<Raw> raw_;
    mutable std::array<double, 128> ascii_;
};

struct Face {
    QFont font;
    TextFont text;
};

class FontBook {
public:
    // The face a control is drawn with: its own, else its window's, else the toolkit's default
    // dialog font.
    const Face& face(const std::optional<FontDef>& own, const std::optional<FontDef>& window);
    const Face& face(const FontDef& def);

private:
    struct Entry {
        FontDef def;
        Face face;
    };
    std::deque<Entry> faces_;
};

}  // namespace nw::ui::qt
