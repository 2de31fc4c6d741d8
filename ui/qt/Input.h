#pragma once

// The user's keys and clicks on their way to the program's windows. Only the window that is
// active in the screen host takes input. A key that the toolkit delivers to another window of
// the program (one that has just hidden, or one the window manager has not yet moved the focus
// from) goes to the active window, in the order the keys came, as a terminal keeps type-ahead.
// Access keys are taken here, before the toolkit's shortcuts, so that they act on the active
// window even before the toolkit counts it active; an auto-repeated access key does nothing. A
// mouse button on any other window, or on a window within the desktop's double-click interval
// after it appeared, does nothing.

#include <QEvent>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

class QKeyEvent;

namespace nw::ui::qt {

class Surface;

// Alt with a letter or digit: a button's access key, or nothing.
bool isAccessKey(const QKeyEvent& e);

class InputRouter final : public QObject {
public:
    // `active` gives the surface of the active window, or null while none waits for input.
    explicit InputRouter(std::function<Surface*()> active);

    // Hands the keys that came while no window waited for input to the active window, until
    // one of them leaves it hidden. Called as a display starts to wait, after its Activate.
    void flush();

protected:
    bool eventFilter(QObject* target, QEvent* e) override;

private:
    struct Key {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode, virtualKey, nativeModifiers;
        QString text;
        bool autoRepeat;
        ushort count;
    };
    Surface* ready() const;
    void deliver(Surface& to, const Key& k);

    std::function<Surface*()> active_;
    // Keys that came while the innermost display's window had been hidden, in order.
    std::deque<Key> waiting_;
    // The key being handed on, which passes this filter on its way.
    const QEvent* sending_ = nullptr;
    // The last key that came from the window system: the server repeats a held key as a
    // release and a press at the same moment, and the toolkit marks the press as a repeat only
    // if it has already read it when it reads the release, which a busy program may not have.
    struct Last {
        QEvent::Type type = QEvent::None;
        quint32 scanCode = 0;
        quint64 time = 0;
    } last_;
};

}  // namespace nw::ui::qt
