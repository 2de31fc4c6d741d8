// Writes the table of character widths and line metrics that the page breaks and draws captions
// by, measured by the desktop's own fonts, for every face, size and weight the windows use:
//     namewise-widths > ui/web/Widths.cpp

#include "screens/Windows.h"
#include "ui/qt/Fonts.h"
#include "ui/web/Widths.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using nw::ui::FontDef;

bool same(const FontDef& a, const FontDef& b)
{
    return a.face == b.face && a.size == b.size && a.weight == b.weight;
}

// The fonts as the windows store them, in the order first met; the dialog font stands for
// none.
std::vector<std::optional<FontDef>> fontsUsed()
{
    std::vector<std::optional<FontDef>> out;
    const auto add = [&out](const std::optional<FontDef>& f) {
        for (const auto& o : out)
            if (o.has_value() == f.has_value() && (!f || same(*o, *f)))
                return;
        out.push_back(f);
    };
    for (const nw::ui::WindowDef* w : nw::allWindows())
        for (const nw::ui::ControlDef& c : w->controls)
            add(c.font ? c.font : w->font);
    return out;
}

std::string number(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nw::ui::qt::FontBook book;

    std::printf("// Made by namewise-widths from the desktop's own measuring; do not edit.\n\n"
                "#include \"ui/web/Widths.h\"\n\nnamespace nw::ui::web {\n\n"
                "// clang-format off\nconst FaceMetrics kFaces[] = {\n");
    for (const std::optional<FontDef>& f : fontsUsed()) {
        const nw::ui::qt::Face& face = book.face(f, std::nullopt);
        const nw::ui::qt::TextFont& t = face.text;
        const QFontInfo info(face.font);
        const FontDef def = f.value_or(FontDef{"", 8.25, 400});
        std::printf("    {.face = \"%s\", .size = %s, .weight = %d,\n",
                    std::string(def.face).c_str(), number(def.size).c_str(), def.weight);
        std::printf("     .family = \"%s\", .style = \"%s\",\n", info.family().toUtf8().constData(),
                    info.styleName().toUtf8().constData());
        std::printf("     .ascent = %s, .lineHeight = %s, .underline = %s, .thickness = %s,\n",
                    number(t.ascent()).c_str(), number(t.lineHeight()).c_str(),
                    number(t.underlinePosition()).c_str(), number(t.lineThickness()).c_str());
        std::printf("     .widths = {");
        for (char c = nw::ui::web::kFirstChar; c <= nw::ui::web::kLastChar; ++c)
            std::printf("%s%s",
                        c == nw::ui::web::kFirstChar             ? ""
                        : (c - nw::ui::web::kFirstChar) % 8 == 0 ? ",\n        "
                                                                 : ", ",
                        number(t.advance(std::string_view(&c, 1))).c_str());
        std::printf("}},\n");
    }
    std::printf("};\n// clang-format on\n\nstd::span<const FaceMetrics> faces() { return kFaces; }"
                "\n\n}  // namespace nw::ui::web\n");
    return 0;
}
