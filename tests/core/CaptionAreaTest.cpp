/*
 * Checks the rectangle that captionArea gives a control's caption, over a table of small made-up
 * windows. A Case lists the controls of one window; areaOf builds that window, breaks the caption
 * of the control named "subject" with a fixed-width measurer and hands the number of lines and the
 * line height to captionArea. The parameterized test compares the result with the expected
 * rectangle, which is the stored size or one made taller to take in the last line. The order of
 * the controls in a case matters, because it decides which of them lies in front. A test on its
 * own covers the rounding of twips to pixels.
 */
#include "ui/CaptionArea.h"
#include "ui/CaptionLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using nw::ui::ControlDef;
using nw::ui::ControlKind;
using nw::ui::Rect;

// Places are given in pixels here, at 15 twips a pixel.
constexpr int tw(int pixels) { return pixels * 15; }

// Every character six pixels wide: "abcdefgh ijklmnop" takes two lines in 60 pixels.
constexpr std::string_view kTwoLines = "abcdefgh ijklmnop";
// Eight characters are 48 pixels, so this stays on one line in the subject's usual 60.
constexpr std::string_view kOneLine = "abcdefgh";
// The 17 characters of kTwoLines come to 102 pixels, too wide for 60, while either word alone is
// 48 and fits.
double sixEach(std::string_view s) { return 6.0 * static_cast<double>(s.size()); }

// The default caption overflows a low control, so a neighbour that should not do so is given
// kOneLine or an empty caption.
ControlDef label(std::string_view name, int left, int top, int width, int height,
                 std::string_view caption = kTwoLines, std::string_view container = {})
{
    return {.name = name,
            .kind = ControlKind::Label,
            .container = container,
            .left = tw(left),
            .top = tw(top),
            .width = tw(width),
            .height = tw(height),
            .caption = caption,
            .backStyle = 0};
}

// Works on a copy, so kSubject stays a label when a case turns it into a button; size and two-line
// caption carry over.
ControlDef as(ControlKind kind, ControlDef c)
{
    c.kind = kind;
    return c;
}

ControlDef shape(std::string_view name, int left, int top, int width, int height)
{
    return as(ControlKind::Shape, label(name, left, top, width, height, {}));
}

struct Case {
    const char* what;
    std::vector<ControlDef> controls;  // the caption's control is named "subject"
    Rect expected;
    // In pixels. At 10 the two lines are 20 high; the case with 10.3 needs 20.6, which is rounded
    // up to 21.
    double lineHeight = 10;
};

// GoogleTest finds this by argument lookup and prints the case's text instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The area as a backend finds it: the caption broken by the fake measurer at the width the
// control gives it, 16 pixels less beside an indicator.
Rect areaOf(const Case& c)
{
    // The client area is 300 by 200 pixels: a label at row 180 with 20 pixels of text ends on the
    // last row, one at 181 does not.
    const nw::ui::WindowDef window{
        .name = "frmTest", .clientWidth = tw(300), .clientHeight = tw(200), .controls = c.controls};
    const nw::ui::Window w{0, window, nullptr};
    // The position in the list serves as the control's handle, so the index has to be kept along
    // with the name.
    for (std::size_t i = 0; i < c.controls.size(); ++i) {
        const ControlDef& d = c.controls[i];
        if (d.name != "subject")
            continue;
        const bool indicator = d.kind == ControlKind::Option || d.kind == ControlKind::Check;
        // An option 76 pixels wide leaves 60 for its text, so its caption breaks just as the 60
        // pixel label's does.
        const double width = nw::ui::pixelRect(d).width - (indicator ? 16 : 0);
        const auto lines = nw::ui::breakCaption(d.caption, width, sixEach);
        return nw::ui::captionArea(w, nw::ui::Ctl{static_cast<int>(i)},
                                   {lines.size(), c.lineHeight});
    }
    // The empty rectangle returned here matches no expected one, so a misspelt subject cannot
    // pass.
    ADD_FAILURE() << "no subject";
    return {};
}

class CaptionArea : public testing::TestWithParam<Case> {};

TEST_P(CaptionArea, RunsDownToTheLastLineOnlyIntoFreeSpace)
{
    const Rect got = areaOf(GetParam());
    const Rect& want = GetParam().expected;
    EXPECT_EQ(got, want) << GetParam().what << ": got " << got.width << "x" << got.height
                         << ", want " << want.width << "x" << want.height;
}

// A label at 10,10, 60 by 15 pixels, its two lines 20 high: the strip it needs is rows 25..29.
const ControlDef kSubject = label("subject", 10, 10, 60, 15);
// Left and top are zero because the area is relative to the control, not to the window.
const Rect kStored{0, 0, 60, 15};
const Rect kWhole{0, 0, 60, 20};

// A label's lines start at its top, so 20 pixels of text in 15 make the area 20 high. An option's
// are centred: 20 in 14 overflow by 6, 3 of them below, which gives 17. The paired cases move a
// neighbour or a border by a row or two around the edge of the strip.
const Case kCases[] = {
    {"a caption that fits keeps the stored rectangle",
     {label("subject", 10, 10, 60, 15, kOneLine)},
     kStored},
    {"a label's last line runs down into free space", {kSubject}, kWhole},
    {"a line height of a fraction ends on the next whole pixel", {kSubject}, {0, 0, 60, 21}, 10.3},
    {"an option centres its lines, so half the overflow lies below it",
     {as(ControlKind::Option, label("subject", 10, 10, 76, 14))},
     {0, 0, 76, 17}},
    {"a check box as an option button",
     {as(ControlKind::Check, label("subject", 10, 10, 76, 14))},
     {0, 0, 76, 17}},
    {"a control in the strip keeps the stored clip",
     {kSubject, as(ControlKind::Option, label("optBelow", 40, 27, 60, 15, kOneLine))},
     kStored},
    {"a label in the strip, though it draws nothing there",
     {kSubject, label("lblBelow", 0, 29, 20, 10, "")},
     kStored},
    {"a control starting just below the strip leaves it free",
     {kSubject, as(ControlKind::Option, label("optBelow", 10, 30, 60, 15, kOneLine))},
     kWhole},
    {"a control beside the strip leaves it free",
     {kSubject, label("lblBeside", 70, 20, 30, 30)},
     kWhole},
    {"a control over the label's own rows only leaves the strip free",
     {kSubject, label("lblAbove", 0, 0, 100, 12)},
     kWhole},
    {"a strip across a rectangle's border keeps the stored clip",
     {kSubject, shape("Shape1", 0, 0, 100, 30)},
     kStored},
    {"a strip on the last row inside a rectangle's border is drawn",
     {kSubject, shape("Shape1", 0, 0, 100, 31)},
     kWhole},
    {"a strip inside a rectangle listed after the label is drawn over its fill",
     {kSubject, shape("Shape1", 0, 0, 100, 60)},
     kWhole},
    {"a rectangle listed before the label lies in front of it",
     {shape("Shape1", 0, 0, 100, 60), kSubject},
     kStored},
    {"an option lies in front of a rectangle listed before it",
     {shape("Shape1", 0, 0, 100, 60), as(ControlKind::Option, label("subject", 10, 10, 76, 14))},
     {0, 0, 76, 17}},
    {"a strip ending on the window's last row is drawn",
     {label("subject", 10, 180, 60, 15)},
     kWhole},
    {"a strip past the window's bottom keeps the stored clip",
     {label("subject", 10, 181, 60, 15)},
     kStored},
    {"a strip past the window's right edge keeps the stored clip",
     {label("subject", 250, 10, 60, 15)},
     kStored},
    {"inside a frame, a strip clear of its border is drawn",
     {as(ControlKind::Frame, label("fra", 20, 20, 100, 60, "")),
      as(ControlKind::Check, label("subject", 10, 30, 80, 14, kTwoLines, "fra"))},
     {0, 0, 80, 17}},
    {"inside a frame, a strip onto its border keeps the stored clip",
     {as(ControlKind::Frame, label("fra", 20, 20, 100, 60, "")),
      as(ControlKind::Check, label("subject", 10, 42, 80, 14, kTwoLines, "fra"))},
     {0, 0, 80, 14}},
    {"inside a frame, another of its controls in the strip",
     {as(ControlKind::Frame, label("fra", 20, 20, 100, 60, "")),
      as(ControlKind::Check, label("subject", 10, 10, 80, 14, kTwoLines, "fra")),
      as(ControlKind::Check, label("chkNext", 10, 25, 80, 14, kOneLine, "fra"))},
     {0, 0, 80, 14}},
    {"a command button keeps its rectangle", {as(ControlKind::Button, kSubject)}, kStored},
    {"a frame keeps its rectangle", {as(ControlKind::Frame, kSubject)}, kStored},
    {"a text box keeps its rectangle", {as(ControlKind::TextBox, kSubject)}, kStored},
};

INSTANTIATE_TEST_SUITE_P(Cases, CaptionArea, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts letters, digits and underscores in a test name
                             // and wants it unique, so two texts must differ in more than
                             // punctuation.
                             std::string n;
                             for (const char* c = info.param.what; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

TEST(PixelRect, RoundsEachEdgeSoThatNeighboursMeet)
{
    // 22 twips is a pixel and a half: the first control ends where the second begins.
    const Rect a = nw::ui::pixelRect(0, 0, 22, 22);
    // The edges are rounded, not the sizes: 22 twips are 1.47 pixels and round to 1, 44 are 2.93
    // and round to 3. So this control is two pixels wide and the first one is one, though both are
    // stored as 22.
    const Rect b = nw::ui::pixelRect(22, 22, 22, 22);
    EXPECT_EQ(a.right(), b.left);
    EXPECT_EQ(a.bottom(), b.top);
    EXPECT_EQ(b.right(), 3);
}

}  // namespace
