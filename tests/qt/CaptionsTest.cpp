// How the captions read on the real windows: every button caption clear of the focus rectangle
// and the last line of every other caption whole where the space below it is free (both run
// again with QT_SCALE_FACTOR=2), the trade-designation note broken where its spaces put it, the
// article box drawn like the label beside it, and a greyed caption still readable.

#include "QtHost.h"

#include "ui/CaptionLayout.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Placement.h"

#include <QGlyphRun>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using nw::test::QtHost;
namespace win = nw::win;
namespace ui = nw::ui;

// Relative luminance of an sRGB colour.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRect bounds(const QImage& a, const QImage& b, int threshold)
{
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > threshold)
                r |= QRect(x, y, 1, 1);
    return r;
}

QImage picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every button of one window, drawn three ways: with the focus, without it, and without its
// caption. The focus rectangle is what the focus adds; the caption's ink is where the caption
// darkens the face by at least half the contrast of text on it. Between the two there must be
// a clear device pixel all round.
std::vector<std::string> crowdedButtons(QtHost& h, win::Id id, int& measured)
{
    std::vector<std::string> out;
    ui::Window& w = h.window(id);
    QWidget* had = QApplication::focusWidget();
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const ui::Ctl c{static_cast<int>(i)};
        if (w.def(c).kind != ui::ControlKind::Button)
            continue;
        const std::string name(w.def(c).name);
        QWidget* b = h.control(id, name.c_str());
        b->setFocus(Qt::OtherFocusReason);
        const QImage focused = picture(b);
        b->clearFocus();
        const QImage plain = picture(b);
        const std::string caption = w.caption(c);
        w.setCaption(c, "");
        const QImage bare = picture(b);
        w.setCaption(c, caption);
        const int ratio = static_cast<int>(std::lround(focused.devicePixelRatio()));
        const QRect focus = bounds(focused, plain, 64);
        const QRect ink = bounds(plain, bare, 120);
        ++measured;
        const std::string where = std::string(w.def().name) + "." + name;
        if (focus.isEmpty() || ink.isEmpty()) {
            out.push_back(where + ": no focus rectangle or no caption drawn");
            continue;
        }
        // The inside of the rectangle's line, less one clear pixel.
        const QRect room = focus.adjusted(ratio + 1, ratio + 1, -ratio - 1, -ratio - 1);
        if (!room.contains(ink))
            out.push_back(where + ": caption " + std::to_string(ink.left()) + ".." +
                          std::to_string(ink.right()) + " x " + std::to_string(ink.top()) + ".." +
                          std::to_string(ink.bottom()) + ", room " + std::to_string(room.left()) +
                          ".." + std::to_string(room.right()) + " x " + std::to_string(room.top()) +
                          ".." + std::to_string(room.bottom()));
    }
    if (had)
        had->setFocus(Qt::OtherFocusReason);
    return out;
}

// Leaves a window by its own button: Back on a question or verdict, Cancel on a reference
// window, Next on the opening window.
void leave(QtHost& h, win::Id id)
{
    for (const char* name : {"cmdBack", "cmdCancel", "cmdNext"})
        if (h.window(id).find(name)) {
            QTest::mouseClick(h.control(id, name), Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no way out of " << h.window(id).def().name;
}

TEST(ButtonCaption, EveryCaptionOnEveryWindowClearsTheFocusRectangle)
{
    std::vector<std::string> crowded;
    int measured = 0;
    for (int id = 0; id < win::Count; ++id) {
        QtHost h;
        const auto wid = static_cast<win::Id>(id);
        h.show(wid, {
                        [&] {
                            for (const std::string& s : crowdedButtons(h, wid, measured))
                                crowded.push_back(s);
                        },
                        [&] { leave(h, wid); },
                    });
    }
    EXPECT_GT(measured, 37);
    EXPECT_EQ(crowded, std::vector<std::string>{});
}

// The last line of a caption as it would be drawn on its own, uncut: for a label from the top of
// the control, for an option button or check box 16 pixels in and with the lines centred in the
// control's height. What it puts below the control's stored bottom edge, in device pixels of the
// window's picture: the rows it reaches, and how many of its pixels lie there.
struct Overhang {
    QRect rows;
    int ink = 0;
};

Overhang overhang(const ui::qt::TextFont& font, const ui::ControlDef& def, const QRect& stored,
                  std::string_view caption, int ratio)
{
    const bool choice = def.kind != ui::ControlKind::Label;
    const int left = choice ? 16 : 0;
    const auto measure = [&font](std::string_view s) { return font.advance(s); };
    const auto lines = ui::breakCaption(caption, stored.width() - left, measure);
    if (lines.empty())
        return {};
    const double n = static_cast<double>(lines.size());
    const double first = choice ? (stored.height() - n * font.lineHeight()) / 2.0 : 0.0;
    const double last = first + (n - 1) * font.lineHeight();
    const int reach = static_cast<int>(std::ceil(first + n * font.lineHeight())) + 2;
    if (reach <= stored.height())
        return {};

    QImage alone(stored.width() * ratio, reach * ratio, QImage::Format_RGB32);
    alone.setDevicePixelRatio(ratio);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setPen(Qt::black);
        p.drawGlyphRun(QPointF(), font.run(lines.back(), QPointF(left, last + font.ascent())));
    }
    Overhang out;
    int deepest = -1;
    for (int y = stored.height() * ratio; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qGray(alone.pixel(x, y)) < 160) {
                ++out.ink;
                deepest = y;
            }
    // From the stored bottom edge down to the last row the line reaches.
    if (out.ink > 0)
        out.rows = QRect(stored.left() * ratio, (stored.top() + stored.height()) * ratio,
                         stored.width() * ratio, deepest - stored.height() * ratio + 1);
    return out;
}

bool oneColour(const QImage& image, const QRect& r)
{
    if (!image.rect().contains(r))
        return false;
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Pixels of `r` that differ between two pictures by more than 40 in some channel: coloured text
// on a coloured ground can differ little in grey.
int changed(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                           std::abs(qBlue(p) - qBlue(q))}) > 40;
        }
    return n;
}

struct LastLines {
    std::vector<std::string> wrong;
    std::vector<std::string> whole;  // the controls whose free space below takes the last line
    std::vector<std::string> measured;
};

// Every label, option button and check box of one window whose caption's last line reaches
// below the control. Where the rows it needs are free (one colour with the caption taken away,
// inside the picture), the last line must be drawn there; where they are not, the caption must
// leave them as they are.
void lastLines(QtHost& h, win::Id id, ui::qt::FontBook& fonts, LastLines& out)
{
    ui::Window& w = h.window(id);
    QWidget* top = h.widget(id);
    const QImage shown = picture(top);
    const int ratio = static_cast<int>(std::lround(shown.devicePixelRatio()));
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const ui::Ctl c{static_cast<int>(i)};
        const ui::ControlDef& def = w.def(c);
        if (def.kind != ui::ControlKind::Label && def.kind != ui::ControlKind::Option &&
            def.kind != ui::ControlKind::Check)
            continue;
        const std::string name(def.name);
        QWidget* widget = h.control(id, name.c_str());
        if (!widget || !widget->isVisible())
            continue;
        const QRect stored(widget->mapTo(top, QPoint(0, 0)),
                           ui::qt::pxRect(def.left, def.top, def.width, def.height).size());
        const std::string caption = w.caption(c);
        const ui::qt::TextFont& font = fonts.face(def.font, w.def().font).text;
        const Overhang below = overhang(font, def, stored, caption, ratio);
        if (below.ink == 0)
            continue;
        w.setCaption(c, "");
        const QImage bare = picture(top);
        w.setCaption(c, caption);
        const QRect rows = below.rows.intersected(shown.rect());
        const int drawn = rows.isEmpty() ? 0 : changed(shown, bare, rows);
        const std::string where =
            std::string(w.def().name) + "." + name + ": rows " + std::to_string(below.rows.top()) +
            ".." + std::to_string(below.rows.bottom()) + ", " + std::to_string(drawn) + " of " +
            std::to_string(below.ink) + " pixels of its last line drawn";
        out.measured.push_back(where);
        if (oneColour(bare, below.rows)) {
            out.whole.push_back(std::string(w.def().name) + "." + name);
            if (drawn * 2 < below.ink)
                out.wrong.push_back(where + ", cut while the space below is free");
        } else if (drawn > 0) {
            out.wrong.push_back(where + ", over what lies below");
        }
    }
}

TEST(CaptionLastLine, IsWholeOnEveryWindowWhereTheSpaceBelowIsFree)
{
    ui::qt::FontBook fonts;
    LastLines seen;
    for (int id = 0; id < win::Count; ++id) {
        QtHost h;
        const auto wid = static_cast<win::Id>(id);
        h.show(wid, {
                        [&] { lastLines(h, wid, fonts, seen); },
                        [&] { leave(h, wid); },
                    });
    }
    EXPECT_EQ(seen.wrong, std::vector<std::string>{});
    // The four captions that read as other words when cut are among them.
    for (const char* known :
         {"frmStyle.optLet", "frmPubDate.Label2", "frmCatHelp.lblVar", "frmNameAgreed.chkPrior"})
        EXPECT_NE(std::find(seen.whole.begin(), seen.whole.end(), known), seen.whole.end())
            << known;
    for (const std::string& s : seen.measured)
        std::printf("%s\n", s.c_str());
}

// The window as drawn, and the place of a control in it.
QImage drawnWindow(QtHost& h, win::Id id)
{
    return h.widget(id)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect placeOf(QtHost& h, win::Id id, const char* name)
{
    QWidget* c = h.control(id, name);
    return QRect(c->mapTo(h.widget(id), QPoint(0, 0)), c->size());
}

// The rows of `r` that hold a pixel darker than mid-grey: top and bottom, or an empty range.
std::pair<int, int> inkRows(const QImage& image, const QRect& r)
{
    int top = -1, bottom = -2;
    for (int y = std::max(0, r.top()); y <= std::min(r.bottom(), image.height() - 1); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(r.right(), image.width() - 1); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

TEST(TradeNote, BreaksWhereItsSpacesPutItClearOfTheArticleLabel)
{
    QtHost h;
    h.state().intCategory = 4;
    h.state().strArticle = "13.1";
    ui::Window& w = h.window(win::frmUnestablished);
    const ui::Ctl note = *w.find("lblTradeDes");
    ui::qt::FontBook fonts;
    const ui::qt::TextFont& font = fonts.face(w.def(note).font, w.def().font).text;
    const auto measure = [&font](std::string_view s) { return font.advance(s); };

    QImage image;
    QRect notePlace, articlePlace;
    h.show(win::frmUnestablished,
           {
               [&] {
                   image = drawnWindow(h, win::frmUnestablished);
                   notePlace = placeOf(h, win::frmUnestablished, "lblTradeDes");
                   articlePlace = placeOf(h, win::frmUnestablished, "lblArticle");
               },
               [&] { leave(h, win::frmUnestablished); },
           });

    const auto lines = ui::breakCaption(w.caption(note), notePlace.width(), measure);
    const std::string_view example = "Choysia ternata GOLDFINGERS ('Limo')";
    std::size_t at = 0;
    while (at + 1 < lines.size() && !lines[at].ends_with("Like Goldfingers in"))
        ++at;
    ASSERT_LT(at + 1, lines.size()) << "no line ends at \"Like Goldfingers in\"";
    EXPECT_EQ(lines[at + 1], example);
    EXPECT_EQ(at + 2, lines.size()) << "the example is the last line";
    EXPECT_LE(static_cast<double>(lines.size()) * font.lineHeight(), notePlace.height())
        << "every line drawn whole";

    // The note lies in front of the article label, which it overlaps by a pixel: its last line
    // must end a clear row above the label's text.
    const auto noteInk = inkRows(image, notePlace);
    const auto articleInk =
        inkRows(image, articlePlace.adjusted(0, notePlace.bottom() + 1 - articlePlace.top(), 0, 0));
    ASSERT_GE(noteInk.first, 0);
    ASSERT_GE(articleInk.first, 0);
    EXPECT_LT(noteInk.second + 1, articleInk.first);

    // The other label in the dialog font holds one line.
    ui::Window& confuse = h.window(win::frmConfuse);
    const ui::Ctl tick = *confuse.find("Label2");
    EXPECT_EQ(ui::breakCaption(confuse.caption(tick), confuse.def(tick).width / 15, measure).size(),
              1u);
}

TEST(ArticleBox, DrawsItsTextAsTheLabelBesideItDraws)
{
    // With the label's own caption in the box, the two must leave the same pixels on the white
    // verdict: face, size, widths and baseline alike.
    QtHost h;
    h.state().strArticle = "See Article";
    QImage image;
    QRect label, box;
    h.show(win::frmUnestablished, {
                                      [&] {
                                          image = drawnWindow(h, win::frmUnestablished);
                                          label = placeOf(h, win::frmUnestablished, "lblArticle");
                                          box = placeOf(h, win::frmUnestablished, "txtArticle");
                                      },
                                      [&] { leave(h, win::frmUnestablished); },
                                  });
    ASSERT_EQ(label.top(), box.top());
    int ink = 0, differ = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            const int a = qGray(image.pixel(label.left() + x, y));
            const int b = qGray(image.pixel(box.left() + x, y));
            ink += a < 128;
            differ += std::abs(a - b) > 40;
        }
    EXPECT_GT(ink, 40);
    EXPECT_EQ(differ, 0);
}

struct GreyCase {
    win::Id window;
    const char* control;
};

void PrintTo(const GreyCase& c, std::ostream* os) { *os << c.control; }

class DisabledCaption : public testing::TestWithParam<GreyCase> {};

TEST_P(DisabledCaption, ReadsAtThreeToOneAgainstItsBackground)
{
    const GreyCase& c = GetParam();
    QtHost h;
    ui::Window& w = h.window(c.window);
    const ui::Ctl ctl = *w.find(c.control);
    QImage image;
    h.show(c.window, {
                         [&] {
                             w.setEnabled(ctl, false);
                             image = picture(h.control(c.window, c.control));
                         },
                         [&] { leave(h, c.window); },
                     });
    // The caption starts 16 pixels in, beside the indicator; its background is the colour most
    // of that part shows.
    const int ratio = static_cast<int>(std::lround(image.devicePixelRatio()));
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 16 * ratio; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most)
            most = n, background = colour;
    int readable = 0;
    for (const auto& [colour, n] : counts)
        if (contrast(colour, background) >= 3.0)
            readable += n;
    EXPECT_GT(readable, 40) << "pixels of the caption at 3:1 or more against #" << std::hex
                            << background;
}

const GreyCase kGreyCases[] = {
    {win::frmPub, "chkPub2"},
    {win::frmConfuse, "chkSyn"},
    {win::frmStyle, "optCode"},
};

INSTANTIATE_TEST_SUITE_P(Controls, DisabledCaption, testing::ValuesIn(kGreyCases),
                         [](const auto& info) { return std::string(info.param.control); });

}  // namespace
