// Looks at the gallery's pictures: each window's picture has its client size, shows the
// window's background where no control stands, every button, option button and check box
// left its caption or its indicator in its rectangle, and the captions whose last line reaches
// below their control into free space show it there.
//     nw_gallery_check DIR

#include "screens/Windows.h"
#include "ui/qt/Placement.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

using nw::ui::ControlDef;
using nw::ui::ControlKind;
using nw::ui::WindowDef;
using nw::ui::qt::pxRect;

int g_failures = 0;

void fail(std::string_view window, const std::string& what)
{
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(window.size()), window.data(),
                 what.c_str());
    ++g_failures;
}

// Captions whose last line reaches a few pixels below their control, where nothing else stands:
// cut at the control's edge, "punctuation" would read "ounctuation", "organization" lose its g.
struct LastLine {
    std::string_view window, control;
};
constexpr LastLine kWholeLastLines[] = {
    {"frmStyle", "optLet"},
    {"frmPubDate", "Label2"},
    {"frmCatHelp", "lblVar"},
    {"frmNameAgreed", "chkPrior"},
};
// The rows below the control that the descenders reach, and the least of their ink there.
constexpr int kDescentRows = 3;
constexpr int kLeastInk = 3;

// Each control's rectangle in the client area, in pixels.
std::map<std::string_view, QRect> placed(const WindowDef& w)
{
    std::map<std::string_view, QRect> out;
    for (const ControlDef& c : w.controls) {
        QRect r = pxRect(c.left, c.top, c.width, c.height);
        if (!c.container.empty())
            r.translate(out[c.container].topLeft());
        out[c.name] = r;
    }
    return out;
}

// Text or an indicator, greyed or not, stands out from the control's fill.
bool mark(QRgb p, QRgb fill) { return std::abs(qGray(p) - qGray(fill)) > 48; }

// A pixel of the client area that no control covers, if there is one.
std::optional<QPoint> bare(const WindowDef& w, const std::map<std::string_view, QRect>& rects,
                           const QSize& size)
{
    for (int y = 2; y < size.height() - 2; y += 3)
        for (int x = 2; x < size.width() - 2; x += 3) {
            bool covered = false;
            for (const auto& [name, r] : rects)
                covered = covered || r.adjusted(-2, -2, 2, 2).contains(x, y);
            if (!covered)
                return QPoint(x, y);
        }
    (void)w;
    return std::nullopt;
}

// Pixels of `r` that stand out from the colour most of it shows.
int ink(const QImage& picture, const QRect& r)
{
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most)
            most = n, ground = colour;
    int marks = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            marks += mark(picture.pixel(x, y), ground);
    return marks;
}

void check(const WindowDef& w, const QImage& picture)
{
    const QSize size(nw::ui::pixels(w.clientWidth), nw::ui::pixels(w.clientHeight));
    if (picture.size() != size) {
        fail(w.name, "picture of " + std::to_string(picture.width()) + "x" +
                         std::to_string(picture.height()) + ", client area " +
                         std::to_string(size.width()) + "x" + std::to_string(size.height()));
        return;
    }
    const auto rects = placed(w);
    if (const auto p = bare(w, rects, size)) {
        const QRgb seen = picture.pixel(*p) & 0xFFFFFF;
        if (seen != (w.backColor & 0xFFFFFF))
            fail(w.name, "background at " + std::to_string(p->x()) + "," + std::to_string(p->y()) +
                             " is " + QColor(seen).name().toStdString());
    }
    for (const ControlDef& c : w.controls) {
        if (c.kind != ControlKind::Button && c.kind != ControlKind::Option &&
            c.kind != ControlKind::Check)
            continue;
        // Inside the edges, so that a button's own frame does not count as drawing.
        const QRect r = rects.at(c.name).adjusted(3, 3, -3, -3).intersected(picture.rect());
        const QRgb fill = picture.pixel(r.topLeft());
        int marks = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                marks += mark(picture.pixel(x, y), fill);
        if (marks == 0)
            fail(w.name, std::string(c.name) + " shows no caption or indicator");
    }
    for (const LastLine& l : kWholeLastLines) {
        if (l.window != w.name)
            continue;
        const QRect r = rects.at(l.control);
        const QRect below(r.left(), r.bottom() + 1, r.width(), kDescentRows);
        if (const int marks = ink(picture, below.intersected(picture.rect())); marks < kLeastInk)
            fail(w.name, std::string(l.control) + "'s last line is cut at its bottom edge: " +
                             std::to_string(marks) + " pixels of it below");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: nw_gallery_check DIR\n");
        return 2;
    }
    for (const WindowDef* w : nw::allWindows()) {
        const QString path =
            QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') +
            QString::fromUtf8(w->name.data(), static_cast<qsizetype>(w->name.size())) +
            QStringLiteral(".png");
        const QImage picture(path);
        if (picture.isNull()) {
            fail(w->name, "no picture at " + path.toStdString());
            continue;
        }
        check(*w, picture.convertToFormat(QImage::Format_RGB32));
    }
    if (g_failures == 0)
        std::printf("%zu pictures looked at\n", nw::allWindows().size());
    return g_failures == 0 ? 0 : 1;
}
