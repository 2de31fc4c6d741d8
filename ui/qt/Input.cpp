/*
 * An application-wide event filter decides here which window each key press, release and mouse
 * button event reaches. A key is first checked for being a repeat, then waits in a queue while no
 * window is ready, passes through untouched, or is rebuilt and sent to the active window. A
 * rebuilt key runs through the same filter again, and sending_ lets it by. Mouse presses are
 * judged by the active window and the click history, and held_ carries a refusal on to the
 * matching release.
 */
#include "ui/qt/Input.h"

#include "ui/KeyUse.h"
#include "ui/qt/Surface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace nw::ui::qt {

namespace {

Surface* surfaceOf(QObject* target)
{
    // Events also reach plain QObjects and QWindows, for which the cast to QWidget would be
    // invalid. The dynamic_cast yields null for a top-level window of another kind, so its input
    // is left alone.
    if (!target->isWidgetType())
        return nullptr;
    return dynamic_cast<Surface*>(static_cast<QWidget*>(target)->window());
}

}  // namespace

bool isAccessKey(const QKeyEvent& e)
{
    // The keypad flag is masked out, so Alt with a keypad 5 counts, while Alt+Shift+A does not:
    // its modifiers are more than Alt alone.
    if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    const int k = e.key();
    return (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
}

KeyPress keyPressOf(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    KeyPress k{.shift = m.testFlag(Qt::ShiftModifier),
               .alt = m.testFlag(Qt::AltModifier),
               .ctrl = m.testFlag(Qt::ControlModifier),
               .meta = m.testFlag(Qt::MetaModifier),
               .phase = e.type() == QEvent::KeyRelease ? KeyPhase::Release
                        : e.isAutoRepeat()             ? KeyPhase::Repeat
                                                       : KeyPhase::Press};
    // Qt reports Shift+Tab as a key of its own, Backtab; it becomes Tab with shift set, whatever
    // the modifiers said.
    static constexpr std::pair<int, KeyName> kNamed[] = {
        {Qt::Key_Tab, KeyName::Tab},      {Qt::Key_Backtab, KeyName::Tab},
        {Qt::Key_Return, KeyName::Enter}, {Qt::Key_Enter, KeyName::Enter},
        {Qt::Key_Space, KeyName::Space},  {Qt::Key_Left, KeyName::Left},
        {Qt::Key_Up, KeyName::Up},        {Qt::Key_Right, KeyName::Right},
        {Qt::Key_Down, KeyName::Down},    {Qt::Key_Backspace, KeyName::Backspace},
        {Qt::Key_Escape, KeyName::Escape}};
    const int key = e.key();
    for (const auto& [code, name] : kNamed)
        if (key == code) {
            k.key = name;
            if (code == Qt::Key_Backtab)
                k.shift = true;
            return k;
        }
    // With Alt or Ctrl, the letter or digit on the key, whatever character it makes.
    if ((k.alt || k.ctrl) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The text of Ctrl+C is a control character, so the key code is used: 'a' + (Key_C -
        // Key_A) = 'a' + 2 = 'c'.
        k.character = static_cast<char32_t>(U'a' + (key - Qt::Key_A));
        return k;
    }
    if ((k.alt || k.ctrl) && key >= Qt::Key_0 && key <= Qt::Key_9) {
        k.character = static_cast<char32_t>(U'0' + (key - Qt::Key_0));
        return k;
    }
    // Counted in code points, so that a character made of two UTF-16 units is still one. Empty
    // text, several characters and control characters end as Other.
    const QList<uint> typed = e.text().toUcs4();
    if (typed.size() == 1 && typed.front() >= 0x20 && typed.front() != 0x7F) {
        k.character = static_cast<char32_t>(typed.front());
        return k;
    }
    k.key = KeyName::Other;
    return k;
}

bool isCopyKey(const QKeyEvent& e) { return copies(keyPressOf(e)); }

bool KeyRepeats::repeated(QEvent::Type type, quint32 scanCode, bool markedRepeat)
{
    // The table is neither read nor changed on this path.
    if (!pressesOnly_ || scanCode == 0)
        return markedRepeat;
    const auto held = std::find(down_.begin(), down_.end(), scanCode);
    if (type == QEvent::KeyRelease) {
        if (held != down_.end())
            down_.erase(held);
        // A release is never a repeat, even of a key that is not in the table. Presses and
        // releases of one scan code in the order press, press, release, press give false, true,
        // false, false.
        return false;
    }
    if (held != down_.end())
        return true;
    down_.push_back(scanCode);
    return false;
}

void KeyRepeats::keysDown(const std::function<bool(quint32)>& down)
{
    // Only removes entries: a key that is down but was not recorded is not added, so its next
    // press counts as a first one.
    std::erase_if(down_, [&down](quint32 scanCode) { return !down(scanCode); });
}

InputRouter::InputRouter(std::function<Surface*()> active, KeyRepeats repeats,
                         std::function<bool(const Surface&)> onScreen)
    : active_(std::move(active)), onScreen_(std::move(onScreen)), repeats_(std::move(repeats))
{
    // A null window means that none of the program's windows has the focus. A key released
    // meanwhile sends no release here, and if it stayed in the table its next press would pass for
    // a repeat.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (!w)
            repeats_.forget();
    });
}

Surface* InputRouter::ready() const
{
    // An empty onScreen_ counts every visible window as on the screen; it must be tested before
    // the call, since calling an empty std::function throws.
    Surface* s = active_();
    return s && s->window().visible() && (!onScreen_ || onScreen_(*s)) ? s : nullptr;
}

void InputRouter::flush()
{
    // A key may open a nested display, which flushes the rest itself.
    waiting_.flush([this] { return ready(); },
                   [this](Surface& to, const Key& k) { deliver(to, k); });
}

void InputRouter::deliver(Surface& to, const Key& k)
{
    // The copy carries the repeat mark decided by KeyRepeats, which may differ from the toolkit's.
    QKeyEvent e(k.type, k.key, k.modifiers, k.scanCode, k.virtualKey, k.nativeModifiers, k.text,
                k.autoRepeat, k.count);
    // Access keys and the copying key act wherever the focus is, and before the toolkit would
    // look for a shortcut.
    if (isAccessKey(e) || isCopyKey(e)) {
        to.key(e);
        return;
    }
    // sendEvent runs the application's filters again, and without this mark the key would be
    // judged a second time. The former value is put back because a key's handler may open a nested
    // display that delivers further keys before this call returns.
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
        // Every key from the window system comes to a window before its widgets, and stops at
        // the control it is given to (FocusWidget::event): it is judged here once, on its
        // widget.
        return e != sending_ && surfaceOf(target) &&
               keyEvent(*static_cast<const QKeyEvent*>(e), surfaceOf(target));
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

bool InputRouter::keyEvent(const QKeyEvent& k, const Surface* on)
{
    // Asked once for each key event and before any return, because the call also updates the table
    // of held keys; a key that goes on to wait must be recorded too.
    const bool repeat = repeats_.repeated(k.type(), k.nativeScanCode(), k.isAutoRepeat());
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
    // The dereference of `to` further down relies on mustWait answering true when no window is
    // ready.
    if (waiting_.mustWait(to != nullptr)) {
        waiting_.wait(key);
        return true;
    }
    // An ordinary key already bound for the right window goes on as the original event. A held
    // key's second press that the toolkit left unmarked has repeat true against isAutoRepeat()
    // false, so it is replaced by a marked copy.
    if (!isAccessKey(k) && !isCopyKey(k) && on == to && repeat == k.isAutoRepeat())
        return false;  // on its way already
    deliver(*to, key);
    return true;
}

bool InputRouter::keptFocus(QObject* target, const QFocusEvent& e) const
{
    // Focus moved by Tab or a click has another reason, and the control hears of it as usual.
    if (e.reason() != Qt::ActiveWindowFocusReason || !target->isWidgetType())
        return false;
    const Surface* active = active_();
    return active && surfaceOf(target) == active;
}

bool InputRouter::mouseEvent(Surface* on, const QMouseEvent& e)
{
    if (e.type() == QEvent::MouseButtonRelease) {
        // Read before it is cleared, so that one refused press swallows one release and the button
        // starts afresh.
        const bool kept = held_.testFlag(e.button());
        held_.setFlag(e.button(), false);
        return kept || on != active_();
    }
    if (held_.testFlag(e.button()))
        return true;  // the double-click event of a press kept from the window
    if (on != active_())
        return true;
    const QStyleHints* hints = QGuiApplication::styleHints();
    // Set before each press is judged, so that a changed desktop setting applies at once.
    clicks_.setSpan({.interval = static_cast<std::uint64_t>(hints->mouseDoubleClickInterval()),
                     .distance = static_cast<double>(hints->mouseDoubleClickDistance())});
    // Screen coordinates, because the two clicks compared may fall on different windows.
    if (!clicks_.takes({.window = on->window().id(),
                        .button = static_cast<int>(e.button()),
                        .x = e.globalPosition().x(),
                        .y = e.globalPosition().y(),
                        .time = e.timestamp()})) {
        held_.setFlag(e.button());
        return true;
    }
    return false;
}

}  // namespace nw::ui::qt
