#include "ui/qt/QtBackend.h"

#include "ui/ScreenHost.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Placement.h"
#include "ui/qt/Surface.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

// GCC tells an AddressSanitizer build by __SANITIZE_ADDRESS__, Clang by __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define NW_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NW_LEAK_CHECK 1
#endif
#endif
#if defined(NW_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

namespace nw::ui {

QtBackend::QtBackend() : fonts_(std::make_unique<qt::FontBook>())
{
    static const bool prepared = [] {
        // The windows are left only through their own buttons, never by closing the last one.
        QApplication::setQuitOnLastWindowClosed(false);
        // One look and one set of system colours on every desktop: light grey button faces.
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            QApplication::setStyle(style);
            QApplication::setPalette(style->standardPalette());
        }
        qt::installAccessibility();
        return true;
    }();
    (void)prepared;
}

QtBackend::~QtBackend() = default;

void QtBackend::attach(ScreenHost& host)
{
    host_ = &host;
    surfaces_.clear();
    surfaces_.resize(host.registry().size());
}

qt::Surface& QtBackend::surface(Window& w)
{
    auto& slot = surfaces_.at(static_cast<std::size_t>(w.id()));
    if (!slot)
        slot = std::make_unique<qt::Surface>(*host_, w, *fonts_);
    return *slot;
}

QWidget* QtBackend::widget(const Window& w) const
{
    const auto at = static_cast<std::size_t>(w.id());
    return at < surfaces_.size() ? surfaces_[at].get() : nullptr;
}

void QtBackend::present(Window& w, bool first)
{
    const bool created = widget(w) == nullptr;
    qt::Surface& s = surface(w);
    if (first) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QMargins frame(frameLeft_, frameTop_, frameRight_, frameBottom_);
            if (const auto at = qt::firstPosition(w.def(), screen->geometry(),
                                                  screen->availableGeometry(), frame))
                s.setGeometry(QRect(*at, s.size()));
        }
    }
    // Mapped anew, it comes in front of the program's other windows.
    s.show();
    // The controls take their captions and states once the window is mapped, still before it
    // is first drawn: the first of them wakes the assistive technology bridge, whose session
    // bus round trips need not hold up the map.
    if (created)
        s.syncAll();
}

void QtBackend::activate(Window& w)
{
    qt::Surface& s = surface(w);
    s.activateWindow();
    s.placeFocus();
}

void QtBackend::conceal(Window& w)
{
    qt::Surface& s = surface(w);
    const QRect outer = s.frameGeometry();
    const QRect inner = s.geometry();
    if (outer != inner) {
        frameLeft_ = inner.left() - outer.left();
        frameTop_ = inner.top() - outer.top();
        frameRight_ = outer.right() - inner.right();
        frameBottom_ = outer.bottom() - inner.bottom();
    }
    s.hide();
}

void QtBackend::pump(Window& w)
{
    qt::Surface& s = surface(w);
    QEventLoop loop;
    s.loop = &loop;
    loop.exec();
    s.loop = nullptr;
}

void QtBackend::handlerDone()
{
    // The loop of the innermost display returns to the host, which pumps again while its window
    // is visible. An Activate run before that loop has started has no loop to stop.
    Window* active = host_ ? host_->active() : nullptr;
    if (!active)
        return;
    if (QWidget* w = widget(*active))
        if (QEventLoop* loop = static_cast<qt::Surface*>(w)->loop)
            loop->quit();
}

void QtBackend::controlChanged(Window& w, Ctl c)
{
    if (QWidget* s = widget(w))
        static_cast<qt::Surface*>(s)->sync(c);
}

void QtBackend::end()
{
    for (auto& s : surfaces_)
        if (s)
            s->hide();
    std::fflush(nullptr);
#if defined(NW_LEAK_CHECK)
    // std::_Exit skips the leak check that a sanitizer build runs at exit; run it here, while
    // everything the program still uses is reachable from the stack. A leak ends the process
    // with the sanitizer's report instead of status 0.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

}  // namespace nw::ui
