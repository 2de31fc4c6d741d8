// The map's one page put on sheets of A3 and A4: the sizes of the pages, a table of objects
// that finds every object, and a drawing too large to print legibly refused.

#include "tools/roads/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace nw::roads {
namespace {

// A one-page PDF laid out as Graphviz's Cairo writes it, `w` x `h` points.
std::string drawing(int w, int h)
{
    const std::string content = "0 0 1 rg 10 10 100 100 re f";
    const std::vector<std::string> objects = {
        "<< /Type /Pages\n   /Kids [ 2 0 R ]\n   /Count 1\n>>",
        "<< /Type /Page % 1\n   /Parent 1 0 R\n   /MediaBox [ 0 0 " + std::to_string(w) + " " +
            std::to_string(h) + " ]\n   /Contents 4 0 R\n   /Resources 3 0 R\n>>",
        "<< >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Catalog\n   /Pages 1 0 R\n>>",
    };
    std::string pdf = "%PDF-1.5\n";
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        at.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 6\n0000000000 65535 f \n";
    for (std::size_t o : at) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        pdf += line;
    }
    return pdf + "trailer\n<< /Size 6\n   /Root 5 0 R\n>>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
}

// An SVG as Graphviz draws it, `h` points high: a text, two boxes with a gap between them,
// the first drawn dashed, and an arrow and a category's frame across the gap.
std::string layout(int h)
{
    const std::string move = std::to_string(h);
    return "<svg width=\"760pt\" height=\"" + move + "pt\"\n viewBox=\"0 0 760 " + move +
           "\">\n<g id=\"graph0\" class=\"graph\" transform=\"scale(1 1) rotate(0) translate(4 " +
           move +
           ")\">\n<text text-anchor=\"middle\" x=\"300\" y=\"-1000\" font-family=\"DejaVu Sans\" "
           "font-size=\"8.00\">A title</text>\n"
           "<g id=\"clust1\" class=\"cluster\">\n<polygon fill=\"#eeeeee\" "
           "points=\"0,-900 300,-900 300,-200 0,-200\"/>\n</g>\n"
           "<g id=\"node1\" class=\"node\">\n<path fill=\"#b3ffff\" stroke=\"black\" "
           "stroke-dasharray=\"5,2\" "
           "d=\"M10,-700C10,-700 200,-700 200,-560 10,-560\"/>\n</g>\n"
           "<g id=\"node2\" class=\"node\">\n<polygon fill=\"#ffb3b3\" "
           "points=\"10,-540 200,-540 200,-300 10,-300\"/>\n</g>\n"
           "<g id=\"edge1\" class=\"edge\">\n<path fill=\"none\" stroke=\"black\" "
           "d=\"M100,-600C100,-550 100,-520 100,-500\"/>\n</g>\n</g>\n</svg>\n";
}

// The band between the two boxes lies nearest the middle: the cut goes through it, whatever
// the arrow across it; a map without such a band cannot be cut.
TEST(Paper, TheMapIsCutInTwoWhereNoBoxOrTextStands)
{
    // From the top: the title to 232.7, the boxes 530-670 and 690-930; the middle is 615.
    const auto cut = cutHeight(layout(1230));
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(*cut, 1230 - 680);
    std::string full = layout(1230);
    full.replace(full.find("10,-540"), 7, "10,-680");
    const auto closer = cutHeight(full);
    ASSERT_TRUE(closer);
    EXPECT_DOUBLE_EQ(*closer, 1230 - (232.0 + 2.0 / 3 + 530) / 2);
    std::string none = layout(1230);
    none.replace(none.find("10,-540"), 7, "10,-1100");
    EXPECT_FALSE(cutHeight(none));
    EXPECT_FALSE(cutHeight("not a drawing"));
}

std::vector<std::string> pageSizes(const std::string& pdf)
{
    std::vector<std::string> out;
    const std::string key = "/MediaBox [ 0 0 ";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
        out.push_back(pdf.substr(at + key.size(), pdf.find(" ]", at) - at - key.size()));
    return out;
}

// How each page shows the drawing: the part of the sheet it may print on, and where the
// drawing stands on it.
struct Placed {
    double clipLeft, clipFoot, clipWidth, clipHeight, scale, dx, dy;
    // The heights of the drawing that show on the page, from its foot.
    double shownFrom() const { return std::max(0.0, (clipFoot - dy) / scale); }
    double shownTo(double h) const { return std::min(h, (clipFoot + clipHeight - dy) / scale); }
};

std::vector<Placed> placements(const std::string& pdf)
{
    std::vector<Placed> out;
    for (std::size_t at = pdf.find("\nq "); at != std::string::npos;
         at = pdf.find("\nq ", at + 1)) {
        Placed p{};
        double b = 0, c = 0;
        if (std::sscanf(pdf.c_str() + at, "\nq %lf %lf %lf %lf re W n %lf %lf %lf %lf %lf %lf cm",
                        &p.clipLeft, &p.clipFoot, &p.clipWidth, &p.clipHeight, &p.scale, &b, &c,
                        &p.scale, &p.dx, &p.dy) == 10)
            out.push_back(p);
    }
    return out;
}

// Every entry of the table of objects points at its object, and startxref at the table.
void expectTableFindsEveryObject(const std::string& pdf)
{
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(start + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    int first = 0, count = 0;
    ASSERT_EQ(std::sscanf(pdf.c_str() + xref, "xref\n%d %d", &first, &count), 2);
    std::size_t line = pdf.find('\n', pdf.find('\n', xref) + 1) + 1;
    int found = 0;
    for (int n = 0; n < count; ++n, line += 20) {
        if (pdf[line + 17] != 'n')
            continue;
        const std::size_t offset = std::stoul(pdf.substr(line, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"),
                  0)
            << "object " << n;
        ++found;
    }
    EXPECT_EQ(pdf.find("/Size " + std::to_string(count)) != std::string::npos, true);
    EXPECT_GE(found, 5);
}

TEST(Paper, TheDrawingGoesOnOneSheetOfA3)
{
    std::string error;
    const std::string a3 = onA3(drawing(760, 1230), error);
    ASSERT_FALSE(a3.empty()) << error;
    EXPECT_EQ(pageSizes(a3), std::vector<std::string>{"841.89 1190.55"});
    EXPECT_NE(a3.find("/Count 1"), std::string::npos);
    // Shrunk to the printable height, within the margins and centred across.
    const std::vector<Placed> p = placements(a3);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].scale * 1230, p[0].clipHeight, 0.01);
    EXPECT_NEAR(p[0].dy, p[0].clipFoot, 0.01);
    EXPECT_NEAR(p[0].dx + p[0].scale * 760 / 2, 841.89 / 2, 0.01);
    EXPECT_DOUBLE_EQ(p[0].shownFrom(), 0);
    EXPECT_DOUBLE_EQ(p[0].shownTo(1230), 1230);
    expectTableFindsEveryObject(a3);
    // A small drawing stays at full size.
    const std::vector<Placed> small = placements(onA3(drawing(400, 500), error));
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].scale, 1);
}

TEST(Paper, TheDrawingGoesOnTwoSheetsOfA4Across)
{
    std::string error;
    const std::string a4 = onA4(drawing(760, 1100), layout(1100), error);
    ASSERT_FALSE(a4.empty()) << error;
    EXPECT_EQ(pageSizes(a4), (std::vector<std::string>{"841.89 595.28", "841.89 595.28"}));
    EXPECT_NE(a4.find("/Count 2"), std::string::npos);
    // The top part on the first sheet, the rest on the second, meeting at the cut, each in
    // the printable part of its sheet.
    const auto cut = cutHeight(layout(1100));
    ASSERT_TRUE(cut);
    const std::vector<Placed> p = placements(a4);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].shownFrom(), *cut, 0.01);
    EXPECT_DOUBLE_EQ(p[0].shownTo(1100), 1100);
    EXPECT_DOUBLE_EQ(p[1].shownFrom(), 0);
    EXPECT_NEAR(p[1].shownTo(1100), *cut, 0.01);
    for (const Placed& x : p) {
        EXPECT_GE(x.clipFoot, 14 - 0.01);
        EXPECT_LE(x.clipFoot + x.clipHeight, 595.28 - 14 + 0.01);
    }
    EXPECT_NEAR(p[0].dy + p[0].scale * 1100, 595.28 - 14, 0.01);  // the top at the top margin
    expectTableFindsEveryObject(a4);
}

TEST(Paper, TypeTooSmallToReadIsRefused)
{
    std::string error;
    // Type of 8 points would come out at 7 points or less: A3 at 1.7 times the height, A4 at
    // half the A3 height.
    EXPECT_TRUE(onA3(drawing(760, 1850), error).empty());
    EXPECT_NE(error.find("less than 7.00 pt"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(onA4(drawing(760, 1600), layout(1600), error).empty());
    EXPECT_NE(error.find("A4"), std::string::npos) << error;
    error.clear();
    std::string uncut = layout(1100);
    uncut.replace(uncut.find("10,-540"), 7, "10,-1100");
    EXPECT_TRUE(onA4(drawing(760, 1100), uncut, error).empty());
    EXPECT_NE(error.find("cut"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(onA3("%PDF-1.5\nnot a drawing", error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace nw::roads
