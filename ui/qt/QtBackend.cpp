#include "ui/qt/QtBackend.h"

#include "ui/ScreenHost.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Input.h"
#include "ui/qt/Placement.h"
#include "ui/qt/Surface.h"
#include "ui/qt/X11Window.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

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

namespace {

// The bounds of the hand-over's fallbacks (see qt::Handover::Fallback).
constexpr int kLeaveAnywayMs = 1000;
constexpr int kMapBoundMs = 3000;

[[noreturn]] void destroyedFromOutside(QWidget& window)
{
    // The flow cannot go on without the window it waits on; a live process with no window would
    // be worse than none.
    std::fprintf(stderr, "namewise: the window %s was destroyed by another program\n",
                 window.objectName().toUtf8().constData());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Tells when a window comes on the screen.
class OnExpose final : public QObject {
public:
    explicit OnExpose(std::function<void(QWindow&)> exposed) : exposed_(std::move(exposed)) {}

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && target->isWindowType()) {
            auto& w = *static_cast<QWindow*>(target);
            if (w.isExposed())
                exposed_(w);
        }
        return false;
    }

private:
    std::function<void(QWindow&)> exposed_;
};

}  // namespace

QtBackend::QtBackend()
    : fonts_(std::make_unique<qt::FontBook>()), handover_(*this, qt::x11::running())
{
    static const bool repeatsAsPresses = [] {
        // The windows are left only through their own buttons, never by closing the last one.
        QApplication::setQuitOnLastWindowClosed(false);
        // One look and one set of system colours on every desktop: light grey button faces.
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            QApplication::setStyle(style);
            QApplication::setPalette(style->standardPalette());
        }
        qt::installAccessibility();
        qt::x11::prepare();
        qt::x11::watchDestruction(destroyedFromOutside);
        qt::x11::keepHiddenWindowsOff();
        return qt::x11::repeatHeldKeysAsPresses();
    }();
    // A window answered before the window manager has mapped it would be hidden before it is
    // mapped; the manager would then map it late and give it the focus, which falls to no window
    // as the program takes it down again, and the keys typed then would be lost.
    input_ = std::make_unique<qt::InputRouter>(
        [this] { return activeSurface(); }, qt::KeyRepeats(repeatsAsPresses),
        [this](const qt::Surface& s) { return !handover_.waitsFor(s.window().id()); });
    if (repeatsAsPresses)
        qt::x11::watchKeysAtFocus(
            [this](const std::function<bool(unsigned)>& down) { input_->keysDown(down); });
    qApp->installEventFilter(input_.get());
    const int bounds[qt::Handover::kFallbacks] = {
        kLeaveAnywayMs, kMapBoundMs, QGuiApplication::styleHints()->mouseDoubleClickInterval()};
    for (std::size_t i = 0; i < fallbacks_.size(); ++i) {
        auto& timer = fallbacks_[i];
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setInterval(bounds[i]);
        QObject::connect(timer.get(), &QTimer::timeout, input_.get(),
                         [this, i] { handover_.expired(static_cast<qt::Handover::Fallback>(i)); });
    }
    exposure_ = std::make_unique<OnExpose>([this](QWindow& w) {
        if (const auto id = idOf(w))
            handover_.mapped(*id);
    });
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, input_.get(),
                     [this](QWindow* focus) {
                         if (const auto id = focus ? idOf(*focus) : std::nullopt)
                             handover_.focusIn(*id);
                         else if (!qt::x11::running())
                             handover_.focusOut();
                     });
    qt::x11::watchWindows(
        [this](QWidget& w) {
            if (const auto id = w.windowHandle() ? idOf(*w.windowHandle()) : std::nullopt)
                handover_.unmapped(*id);
        },
        [this] { handover_.focusOut(); });
    // A screen that changes size, or one that goes while another comes (the toolkit moves the
    // windows to the new one once the change has been handled), leaves every window in reach.
    const auto later = [this] {
        QTimer::singleShot(0, input_.get(), [this] { keepShownInReach(); });
    };
    const auto watch = [this, later](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, input_.get(), later);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, input_.get(),
                     [watch, later](QScreen* screen) {
                         watch(screen);
                         later();
                     });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, input_.get(), later);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, input_.get(), later);
}

QtBackend::~QtBackend()
{
    qt::x11::watchKeysAtFocus({});
    qt::x11::watchWindows({}, {});
}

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

qt::Surface* QtBackend::activeSurface() const
{
    Window* active = host_ ? host_->active() : nullptr;
    return active ? existing(*active) : nullptr;
}

qt::Surface* QtBackend::existing(const Window& w) const
{
    const auto at = static_cast<std::size_t>(w.id());
    return at < surfaces_.size() ? surfaces_[at].get() : nullptr;
}

QWidget* QtBackend::widget(const Window& w) const { return existing(w); }

std::optional<int> QtBackend::idOf(const QWindow& w) const
{
    for (std::size_t i = 0; i < surfaces_.size(); ++i)
        if (surfaces_[i] && surfaces_[i]->windowHandle() == &w)
            return static_cast<int>(i);
    return std::nullopt;
}

void QtBackend::present(Window& w, bool first)
{
    const bool created = existing(w) == nullptr;
    qt::Surface& s = surface(w);
    const bool sizable = w.def().borderStyle != 1;
    if (first) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            if (const auto at = qt::firstPosition(w.def(), screen->geometry(),
                                                  screen->availableGeometry(), frames_[sizable]))
                s.setGeometry(QRect(*at, s.size()));
        }
    } else {
        // The screen may have changed since the window was last shown.
        s.keepInReach();
    }
    qt::x11::setCaptionOnly(s, sizable);
    qt::x11::reportKeysAtFocus(s);
    s.presented();
    // A window hidden a moment ago may still be on the screen, behind the one shown since.
    const bool stillUp = handover_.presented(w.id());
    // Mapped anew, it comes in front of the program's other windows.
    s.show();
    // The controls take their captions and states once the window is mapped, still before it
    // is first drawn: the first of them wakes the assistive technology bridge, whose session
    // bus round trips need not hold up the map.
    if (created) {
        s.syncAll();
        s.windowHandle()->installEventFilter(exposure_.get());
    }
    if (s.windowHandle()->isExposed())
        handover_.mapped(w.id());
    if (stillUp)
        s.raise();
}

void QtBackend::keysGoOn()
{
    // Out of the window system's event, which must not wait on a nested display.
    QTimer::singleShot(0, input_.get(), [this] { input_->flush(); });
}

void QtBackend::activate(Window& w)
{
    qt::Surface& s = surface(w);
    s.activateWindow();
    s.placeFocus();
    handover_.activated(w.id());
}

void QtBackend::takeFocus(int window)
{
    if (qt::Surface* s = surfaces_.at(static_cast<std::size_t>(window)).get();
        s && s->window().visible())
        qt::x11::takeFocus(*s);
}

void QtBackend::unmap(int window)
{
    if (qt::Surface* s = surfaces_.at(static_cast<std::size_t>(window)).get())
        s->hide();
}

void QtBackend::map(int window)
{
    if (qt::Surface* s = surfaces_.at(static_cast<std::size_t>(window)).get())
        qt::x11::map(*s);
}

void QtBackend::start(qt::Handover::Fallback f)
{
    fallbacks_[static_cast<std::size_t>(f)]->start();
}

void QtBackend::stop(qt::Handover::Fallback f) { fallbacks_[static_cast<std::size_t>(f)]->stop(); }

void QtBackend::conceal(Window& w)
{
    qt::Surface& s = surface(w);
    const QRect outer = s.frameGeometry();
    const QRect inner = s.geometry();
    if (outer != inner)
        frames_[w.def().borderStyle != 1] =
            QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    handover_.concealed(w.id());
}

void QtBackend::keepShownInReach()
{
    for (auto& s : surfaces_)
        if (s && s->isVisible())
            s->keepInReach();
}

void QtBackend::pump(Window& w)
{
    qt::Surface& s = surface(w);
    input_->flush();
    if (!w.visible())
        return;
    QEventLoop loop;
    s.loop = &loop;
    loop.exec();
    s.loop = nullptr;
}

void QtBackend::handlerDone()
{
    // The loop of the innermost display returns to the host, which pumps again while its window
    // is visible. An Activate run before that loop has started has no loop to stop.
    if (const qt::Surface* s = activeSurface())
        if (s->loop)
            s->loop->quit();
}

void QtBackend::controlChanged(Window& w, Ctl c)
{
    if (qt::Surface* s = existing(w))
        s->sync(c);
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
