/*
 * Filters the program's events so that keys reach the active window in the order they came, and
 * clicks reach only that window once it has settled. A key press or release is first copied into a
 * value. It is then queued if no visible window is active or others are still queued, left to
 * travel on if it is already bound for the right window, or else sent again through deliver().
 * flush() empties the queue through that same delivery step, so queued and immediate keys are
 * treated alike.
 */
#include "ui/qt/Input.h"

#include "ui/qt/Surface.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace nw::ui::qt {

namespace {

Surface* surfaceOf(QObject* target)
{
    if (!target->isWidgetType())
        return nullptr;
    return dynamic_cast<Surface*>(static_cast<QWidget*>(target)->window());
}

}  // namespace

bool isAccessKey(const QKeyEvent& e)
{
    // The keypad flag is ignored, so Alt with keypad 5 counts, while Alt+Shift+A does not.
    if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    const int k = e.key();
    return (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
}

InputRouter::InputRouter(std::function<Surface*()> active) : active_(std::move(active)) {}

Surface* InputRouter::ready() const
{
    Surface* s = active_();
    return s && s->window().visible() ? s : nullptr;
}

void InputRouter::flush()
{
    // A key may open a nested display, which flushes the rest itself.
    while (!waiting_.empty()) {
        // Looked up again for each key, since the last one may have hidden or changed the window.
        Surface* to = ready();
        if (!to)
            return;
        const Key k = waiting_.front();
        // Removed before delivery, or a nested flush would deliver the same key again.
        waiting_.pop_front();
        deliver(*to, k);
    }
}

void InputRouter::deliver(Surface& to, const Key& k)
{
    QKeyEvent e(k.type, k.key, k.modifiers, k.scanCode, k.virtualKey, k.nativeModifiers, k.text,
                k.autoRepeat, k.count);
    if (isAccessKey(e)) {
        if (k.type == QEvent::KeyPress && !k.autoRepeat)
            to.accessKey(k.key);
        return;
    }
    // The outer event is put back afterwards, as handling this key can lead to another deliver().
    const QEvent* outer = std::exchange(sending_, &e);
    QCoreApplication::sendEvent(to.keyTarget(), &e);
    sending_ = outer;
}

bool InputRouter::eventFilter(QObject* target, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // Taken as a plain key press, which comes next, so that no toolkit shortcut fires.
        if (surfaceOf(target) && isAccessKey(*static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (e == sending_ || !surfaceOf(target))
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        // A release and then a press with scan code 38, both at time 5000, make the press a
        // repeat.
        const bool repeat = k->isAutoRepeat() ||
                            (k->type() == QEvent::KeyPress && k->nativeScanCode() != 0 &&
                             last_.type == QEvent::KeyRelease &&
                             last_.scanCode == k->nativeScanCode() && last_.time == k->timestamp());
        last_ = {k->type(), k->nativeScanCode(), k->timestamp()};
        const Key key{k->type(),
                      k->key(),
                      k->modifiers(),
                      k->nativeScanCode(),
                      k->nativeVirtualKey(),
                      k->nativeModifiers(),
                      k->text(),
                      repeat,
                      static_cast<ushort>(k->count())};
        Surface* to = ready();
        // With older keys still queued, even a deliverable key joins the end, or it would overtake
        // them.
        if (!to || !waiting_.empty()) {
            waiting_.push_back(key);
            return true;
        }
        // A repeat detected only here is sent again, so that the widget sees it flagged as one.
        if (!isAccessKey(*k) && surfaceOf(target) == to && repeat == k->isAutoRepeat())
            return false;  // on its way already
        deliver(*to, key);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        Surface* on = surfaceOf(target);
        return on && (on != active_() || on->settling());
    }
    default:
        return false;
    }
}

}  // namespace nw::ui::qt
