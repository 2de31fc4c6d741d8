/*
 * Gives the core's drawing its text measurements from the rows of faces() and passes the window's
 * focus and held button on to ui::paint. Table holds one TableFace per row, in row order. A row's
 * position is therefore both its place in Table and the index its face reports, the same number
 * under which WebBackend::attach tells the page of that face.
 */
#include "ui/web/Paint.h"

#include "ui/Utf8.h"

#include <vector>

namespace nw::ui::web {

namespace {

bool same(const FontDef& a, const FaceMetrics& f)
{
    return a.face == f.face && a.size == f.size && a.weight == f.weight;
}

// The metrics a control is drawn with: its own font, else its window's, else the dialog font.
const FaceMetrics& metricsOf(const WindowDef& w, const ControlDef& c)
{
    const std::optional<FontDef>& def = c.font ? c.font : w.font;
    const auto all = faces();
    // With no font set, the row with an empty face name is taken; a font that matches no row falls
    // back to the first.
    for (const FaceMetrics& f : all)
        if (def ? same(*def, f) : f.face.empty())
            return f;
    return all.front();
}

class TableFace final : public TextFace {
public:
    TableFace(const FaceMetrics& m, int index) : m_(m), index_(index) {}

    // A character outside the table is as wide as "?".
    double advance(std::string_view text) const override
    {
        double w = 0;
        for (std::size_t i = 0; i < text.size();) {
            const Utf8Char c = decodeUtf8(text, i);
            const char32_t code = c.code >= char32_t(kFirstChar) && c.code <= char32_t(kLastChar)
                                      ? c.code
                                      : char32_t('?');
            w += m_.widths[code - char32_t(kFirstChar)];
            // Steps by whole characters, so one of several bytes adds a single width; a length of
            // 0 would loop forever.
            i += c.length;
        }
        return w;
    }
    double ascent() const override { return m_.ascent; }
    double lineHeight() const override { return m_.lineHeight; }
    double underlinePosition() const override { return m_.underline; }
    double lineThickness() const override { return m_.thickness; }
    int index() const override { return index_; }

private:
    const FaceMetrics& m_;
    int index_;
};

class Table final : public Faces {
public:
    Table()
    {
        for (const FaceMetrics& f : faces())
            faces_.emplace_back(f, static_cast<int>(&f - faces().data()));
    }
    const TextFace& of(const WindowDef& w, const ControlDef& c) const override
    {
        // The subtraction yields a row number only while faces() returns the same storage on every
        // call and metricsOf returns a reference into it.
        return faces_[static_cast<std::size_t>(&metricsOf(w, c) - faces().data())];
    }

private:
    std::vector<TableFace> faces_;
};

}  // namespace

const Faces& tableFaces()
{
    static const Table table;
    return table;
}

std::vector<Op> paint(const Window& w, std::optional<Ctl> focus, std::optional<Ctl> pressed)
{
    return ui::paint(w, tableFaces(), Moment{.focus = focus, .pressed = pressed});
}

}  // namespace nw::ui::web
