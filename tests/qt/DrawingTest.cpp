// What the windows draw, checked where a wrong stacking order, colour or visibility would show:
// the verdict bands, a hidden label, an opaque label in front of the rectangle listed after it,
// a label in front of the opaque one listed after it, and an option button whose caption's last
// line runs below it keeping its stored rectangle for its clicks and its focus.

#include "QtHost.h"

#include "ui/qt/Placement.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using nw::test::QtHost;
namespace win = nw::win;

// The window's client area as drawn, with the rectangle of each named control in it.
QImage drawn(QtHost& h, win::Id id) { return h.widget(id)->grab().toImage(); }

QRect placeOf(QtHost& h, win::Id id, const char* name)
{
    QWidget* c = h.control(id, name);
    return QRect(c->mapTo(h.widget(id), QPoint(0, 0)), c->size());
}

int darkPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

// Draws the window once it is up, then leaves it by the named button.
QImage showAndDraw(QtHost& h, win::Id id, const char* leaveBy, std::vector<QRect>* places = nullptr,
                   std::initializer_list<const char*> names = {})
{
    QImage image;
    h.show(id, {
                   [&] {
                       image = drawn(h, id);
                       if (places)
                           for (const char* n : names)
                               places->push_back(placeOf(h, id, n));
                   },
                   [&] { QTest::mouseClick(h.control(id, leaveBy), Qt::LeftButton); },
               });
    return image;
}

struct BandCase {
    win::Id window;
    const char* band;
    QRgb colour;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.band; }

const BandCase kBands[] = {
    {win::frmAccepted, "Shape1", 0xFF00FF00},
    {win::frmEstablished, "shaEstablished", 0xFFFFFF00},
    {win::frmUnestablished, "shaUnest", 0xFFFF0000},
    {win::frmCatHelp, "sheCancel", 0xFF00FFFF},
};

class Band : public testing::TestWithParam<BandCase> {};

TEST_P(Band, IsFilledWithItsColourBehindTheButtons)
{
    const BandCase& c = GetParam();
    QtHost h;
    std::vector<QRect> places;
    const char* leave = c.window == win::frmCatHelp ? "cmdCancel" : "cmdBack";
    const QImage image = showAndDraw(h, c.window, leave, &places, {c.band});
    const QRect band = places.at(0);
    EXPECT_EQ(image.pixel(band.left() + 4, band.top() + 4), c.colour);
    const int bottom = std::min(band.bottom(), image.height() - 1);
    EXPECT_EQ(image.pixel(band.center().x() - band.width() / 3, bottom - 4), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, Band, testing::ValuesIn(kBands), [](const auto& info) {
    return std::string(nw::allWindows()[static_cast<std::size_t>(info.param.window)]->name);
});

TEST(Drawing, AHiddenLabelLeavesWhatLiesBehindIt)
{
    // The statutory notes of the accepted verdict show only for a statutory name.
    for (const bool statutory : {false, true}) {
        QtHost h;
        h.state().blnStatutory = statutory ? nw::kTrue : nw::kFalse;
        std::vector<QRect> places;
        const QImage image = showAndDraw(h, win::frmAccepted, "cmdBack", &places, {"lblInfo2"});
        const QRect note = places.at(0).intersected(image.rect());
        if (statutory)
            EXPECT_GT(darkPixels(image, note), 50);
        else
            EXPECT_EQ(darkPixels(image, note), 0);
    }
}

TEST(Drawing, AnOpaqueLabelCoversTheRectangleListedAfterIt)
{
    // The white question label of frmChimSameGen ends on the right edge of the black-bordered
    // rectangle around it: where it lies, that edge is covered.
    QtHost h;
    std::vector<QRect> places;
    const QImage image =
        showAndDraw(h, win::frmChimSameGen, "cmdBack", &places, {"lblQuery", "Shape1"});
    const QRect label = places.at(0), shape = places.at(1);
    ASSERT_EQ(label.right(), shape.right());
    ASSERT_LT(label.bottom() + 2, shape.bottom());
    EXPECT_EQ(image.pixel(shape.right(), label.center().y()), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(shape.right(), (label.bottom() + shape.bottom()) / 2), 0xFF000000);
    EXPECT_EQ(image.pixel(shape.left(), label.center().y()), 0xFF000000);
}

TEST(Drawing, ALabelListedFirstLiesInFrontOfTheOpaqueOneAfterIt)
{
    // On frmCategory the note lblGrex, opaque, reaches under the first line of lblGrex1, which is
    // listed before it: that line is drawn over the note's background.
    QtHost h;
    std::vector<QRect> places;
    const QImage image =
        showAndDraw(h, win::frmCategory, "cmdBack", &places, {"lblGrex1", "lblGrex"});
    const QRect overlap = places.at(0).intersected(places.at(1));
    ASSERT_GT(overlap.height(), 10);
    EXPECT_GT(darkPixels(image, overlap), 50);
}

// optLet's two lines are taller than the option button; the last runs into the free space below.
// Only its caption goes there: a click in that space selects nothing, and the focus rectangle
// stays inside the button's stored rectangle.
TEST(Drawing, ACaptionBelowItsOptionButtonTakesNoClickAndNoFocusRectangle)
{
    QtHost h;
    nw::ui::Window& w = h.window(win::frmStyle);
    const nw::ui::Ctl let = *w.find("optLet");
    const nw::ui::ControlDef& def = w.def(let);
    const int storedHeight = nw::ui::qt::pxRect(def.left, def.top, def.width, def.height).height();
    int selectedAfterClick = 0;
    QImage focused, plain;
    QRect below;
    h.show(win::frmStyle,
           {
               [&] {
                   QWidget* top = h.widget(win::frmStyle);
                   QWidget* option = h.control(win::frmStyle, "optLet");
                   ASSERT_GT(option->height(), storedHeight) << "the last line is not drawn whole";
                   const QPoint origin = option->mapTo(top, QPoint(0, 0));
                   below = QRect(origin.x(), origin.y() + storedHeight, option->width(),
                                 option->height() - storedHeight);
                   const QPoint at(below.left() + 40, below.top() + 1);
                   QWidget* under = top->childAt(at);
                   ASSERT_NE(under, nullptr);
                   QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(top, at));
                   selectedAfterClick = w.value(let);
                   option->setFocus(Qt::OtherFocusReason);
                   focused = drawn(h, win::frmStyle);
                   h.control(win::frmStyle, "optWord")->setFocus(Qt::OtherFocusReason);
                   plain = drawn(h, win::frmStyle);
               },
               [&] { QTest::mouseClick(h.control(win::frmStyle, "cmdBack"), Qt::LeftButton); },
           });
    EXPECT_EQ(selectedAfterClick, nw::ui::kCleared);
    const int ratio = static_cast<int>(focused.devicePixelRatio());
    int differ = 0;
    for (int y = below.top() * ratio; y < below.bottom() * ratio + ratio; ++y)
        for (int x = below.left() * ratio; x < below.right() * ratio + ratio; ++x)
            differ += focused.pixel(x, y) != plain.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels below the option button that its focus changes";
}

}  // namespace
