#include "ui/qt/Input.h"

#include "ui/Announcement.h"
#include "ui/KeyUse.h"
#include "ui/qt/Surface.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <cmath>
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
    if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    const int k = e.key();
    return (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
}

bool isCopyKey(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    const int k = e.key();
    const char32_t letter =
        k >= Qt::Key_A && k <= Qt::Key_Z ? static_cast<char32_t>(U'a' + (k - Qt::Key_A)) : 0;
    return letter && copies({.key = KeyName::Character,
                             .character = letter,
                             .shift = m.testFlag(Qt::ShiftModifier),
                             .alt = m.testFlag(Qt::AltModifier),
                             .ctrl = m.testFlag(Qt::ControlModifier),
                             .meta = m.testFlag(Qt::MetaModifier)});
}

bool KeyRepeats::repeated(QEvent::Type type, quint32 scanCode, bool markedRepeat)
{
    if (!pressesOnly_ || scanCode == 0)
        return markedRepeat;
    const auto held = std::find(down_.begin(), down_.end(), scanCode);
    if (type == QEvent::KeyRelease) {
        if (held != down_.end())
            down_.erase(held);
        return false;
    }
    if (held != down_.end())
        return true;
    down_.push_back(scanCode);
    return false;
}

void KeyRepeats::keysDown(const std::function<bool(quint32)>& down)
{
    std::erase_if(down_, [&down](quint32 scanCode) { return !down(scanCode); });
}

InputRouter::InputRouter(std::function<Surface*()> active, KeyRepeats repeats,
                         std::function<bool(const Surface&)> onScreen)
    : active_(std::move(active)), onScreen_(std::move(onScreen)), repeats_(std::move(repeats))
{
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (!w)
            repeats_.forget();
    });
}

Surface* InputRouter::ready() const
{
    Surface* s = active_();
    return s && s->window().visible() && (!onScreen_ || onScreen_(*s)) ? s : nullptr;
}

void InputRouter::flush()
{
    // A key may open a nested display, which flushes the rest itself.
    while (!waiting_.empty()) {
        Surface* to = ready();
        if (!to)
            return;
        const Key k = waiting_.front();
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
    // The window's text, whatever has the focus; a text box's selection is not what is copied.
    if (isCopyKey(e)) {
        if (k.type == QEvent::KeyPress && !k.autoRepeat)
            QGuiApplication::clipboard()->setText(QString::fromStdString(copiedText(to.window())));
        return;
    }
    const QEvent* outer = std::exchange(sending_, &e);
    QCoreApplication::sendEvent(to.keyTarget(), &e);
    sending_ = outer;
}

bool InputRouter::eventFilter(QObject* target, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // Taken as a plain key press, which comes next, so that no toolkit shortcut fires.
        if (surfaceOf(target) &&
            (isAccessKey(*static_cast<QKeyEvent*>(e)) || isCopyKey(*static_cast<QKeyEvent*>(e)))) {
            e->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Every key from the window system comes to a window before its widgets.
        if (!target->isWidgetType())
            judged_ = {};
        return e != sending_ && surfaceOf(target) &&
               keyEvent(target, *static_cast<const QKeyEvent*>(e));
    case QEvent::FocusOut:
        return keptFocus(target, static_cast<const QFocusEvent&>(*e));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        Surface* on = surfaceOf(target);
        return on && mouseEvent(on, *static_cast<const QMouseEvent*>(e));
    }
    default:
        return false;
    }
}

bool InputRouter::keyEvent(QObject* target, const QKeyEvent& k)
{
    // A key that a control leaves passes on to its parents, and through this filter again.
    auto* widget = static_cast<QWidget*>(target);
    const bool passedOn = judged_.event == &k && judged_.type == k.type() &&
                          judged_.scanCode == k.nativeScanCode() && judged_.time == k.timestamp() &&
                          judged_.on && judged_.on != widget && widget->isAncestorOf(judged_.on);
    const bool repeat = passedOn
                            ? judged_.repeat
                            : repeats_.repeated(k.type(), k.nativeScanCode(), k.isAutoRepeat());
    judged_ = {&k, k.type(), k.nativeScanCode(), k.timestamp(), widget, repeat};
    const Key key{k.type(),
                  k.key(),
                  k.modifiers(),
                  k.nativeScanCode(),
                  k.nativeVirtualKey(),
                  k.nativeModifiers(),
                  k.text(),
                  repeat,
                  static_cast<ushort>(k.count())};
    Surface* to = ready();
    if (!to || !waiting_.empty()) {
        waiting_.push_back(key);
        return true;
    }
    if (!isAccessKey(k) && !isCopyKey(k) && surfaceOf(target) == to && repeat == k.isAutoRepeat())
        return false;  // on its way already
    deliver(*to, key);
    return true;
}

bool InputRouter::keptFocus(QObject* target, const QFocusEvent& e) const
{
    if (e.reason() != Qt::ActiveWindowFocusReason || !target->isWidgetType())
        return false;
    const Surface* active = active_();
    return active && surfaceOf(target) == active;
}

bool InputRouter::secondOfDoubleClick(const Surface* on, const QMouseEvent& e) const
{
    if (!lastPress_.on || lastPress_.on == on || lastPress_.button != e.button() ||
        e.timestamp() < lastPress_.time)
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = e.globalPosition() - lastPress_.at;
    return e.timestamp() - lastPress_.time <
               static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           std::max(std::abs(moved.x()), std::abs(moved.y())) <= hints->mouseDoubleClickDistance();
}

bool InputRouter::mouseEvent(Surface* on, const QMouseEvent& e)
{
    if (e.type() == QEvent::MouseButtonRelease) {
        const bool kept = held_.testFlag(e.button());
        held_.setFlag(e.button(), false);
        return kept || on != active_();
    }
    if (held_.testFlag(e.button()))
        return true;  // the double-click event of a press kept from the window
    if (on != active_())
        return true;
    // The first click changed the active window, and this one would answer the new window
    // unseen.
    if (secondOfDoubleClick(on, e)) {
        held_.setFlag(e.button());
        return true;
    }
    if (e.type() == QEvent::MouseButtonPress)
        lastPress_ = {on, e.button(), e.globalPosition(), e.timestamp()};
    return false;
}

}  // namespace nw::ui::qt
