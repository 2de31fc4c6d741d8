// The map's one page put on sheets of A3 and A4: the sizes of the pages, a table of objects
// that finds every object, and a drawing too large to print legibly refused.

#include "tools/roads/Map.h"

#include <gtest/gtest.h>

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

std::vector<std::string> pageSizes(const std::string& pdf)
{
    std::vector<std::string> out;
    const std::string key = "/MediaBox [ 0 0 ";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
        out.push_back(pdf.substr(at + key.size(), pdf.find(" ]", at) - at - key.size()));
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
    // Shrunk to the printable height, and centred across.
    EXPECT_NE(a3.find("0.95 0 0 0.95 "), std::string::npos) << a3;
    expectTableFindsEveryObject(a3);
    // A small drawing stays at full size.
    EXPECT_NE(onA3(drawing(400, 500), error).find(" re W n 1.00 0 0 1.00 220.9"),
              std::string::npos);
}

TEST(Paper, TheDrawingGoesOnTwoSheetsOfA4Across)
{
    std::string error;
    const std::string a4 = onA4(drawing(760, 1230), error);
    ASSERT_FALSE(a4.empty()) << error;
    EXPECT_EQ(pageSizes(a4), (std::vector<std::string>{"841.89 595.28", "841.89 595.28"}));
    EXPECT_NE(a4.find("/Count 2"), std::string::npos);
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
    EXPECT_TRUE(onA4(drawing(760, 1400), error).empty());
    EXPECT_NE(error.find("A4"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(onA3("%PDF-1.5\nnot a drawing", error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace nw::roads
