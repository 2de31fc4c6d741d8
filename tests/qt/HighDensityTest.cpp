// At a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2) a window is twice the size in device
// pixels, drawn at that density: a one-pixel border is two device pixels, not one, and not a
// smeared bitmap.

#include "QtHost.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using nw::test::QtHost;
namespace win = nw::win;

TEST(HighDensity, VerdictBandBorderIsTwoDevicePixels)
{
    if (qApp->devicePixelRatio() != 2.0)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    QtHost h;
    QImage image;
    QSize logical;
    QRect band;
    h.show(win::frmAccepted,
           {
               [&] {
                   QWidget* w = h.widget(win::frmAccepted);
                   logical = w->size();
                   const QPixmap p = w->grab();
                   image = p.toImage();
                   QWidget* s = h.control(win::frmAccepted, "Shape1");
                   band = QRect(s->mapTo(w, QPoint(0, 0)), s->size());
               },
               [&] { QTest::mouseClick(h.control(win::frmAccepted, "cmdBack"), Qt::LeftButton); },
           });
    // 5232 x 3792 twips at 15 twips a logical pixel.
    EXPECT_EQ(logical, QSize(349, 253));
    ASSERT_EQ(image.size(), logical * 2);
    // The band's top border: the logical row 184 is device rows 368 and 369.
    const int x = 2 * (band.left() + band.width() / 4);
    const int top = 2 * band.top();
    EXPECT_EQ(qGray(image.pixel(x, top - 1)), 255) << "white above the border";
    EXPECT_LT(qGray(image.pixel(x, top)), 64);
    EXPECT_LT(qGray(image.pixel(x, top + 1)), 64);
    EXPECT_EQ(image.pixel(x, top + 2), 0xFF00FF00) << "green right below the border";
}

}  // namespace
