/*
 * Times a Qt program's first frame through an application-wide event filter: a window's first
 * UpdateRequest is delivered by hand and the clock read when it returns. In click mode a Return is
 * then sent from the event loop, and the first update of a different window gives the second time.
 * The process exits straight after its last report.
 */
#include "bench/FirstPaint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace nw::bench {

namespace {

class Probe : public QObject {
public:
    explicit Probe(bool click) : click_(click) { clock_.start(); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::UpdateRequest || inside_ || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w == first_)
            return false;
        // Let the window draw and flush its frame, then take the time.
        inside_ = true;
        // QObject::event() is public and, called directly, bypasses the event filters. Update
        // requests raised meanwhile pass through untimed because inside_ is set.
        static_cast<QObject*>(w)->event(e);
        inside_ = false;
        const qint64 us = clock_.nsecsElapsed() / 1000;
        if (!first_) {
            first_ = w;
            report("painted", us);
            if (!click_)
                finish();
            // Reached only in click mode, since finish() does not return. The zero timer lets this
            // paint unwind first.
            QTimer::singleShot(0, [this] { pressReturn(); });
        } else if (pressed_ >= 0) {
            report("next", us - pressed_);
            finish();
        }
        return true;
    }

private:
    void pressReturn()
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : first_;
        // Taken before sending, because the next window may be painted while sendEvent is still
        // running.
        pressed_ = clock_.nsecsElapsed() / 1000;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }

    static void report(const char* what, qint64 us)
    {
        char line[64];
        const int n =
            std::snprintf(line, sizeof line, "%s %lld\n", what, static_cast<long long>(us));
        if (write(3, line, static_cast<size_t>(n)) != n)
            std::_Exit(2);
    }

    [[noreturn]] static void finish() { std::_Exit(0); }

    bool click_;
    QElapsedTimer clock_;
    QWidget* first_ = nullptr;
    bool inside_ = false;
    qint64 pressed_ = -1;
};

}  // namespace

void installFirstPaintProbe()
{
    auto* probe = new Probe(std::getenv("NAMEWISE_BENCH_CLICK") != nullptr);
    qApp->installEventFilter(probe);
}

}  // namespace nw::bench
