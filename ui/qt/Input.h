#pragma once

// The user's keys and clicks on their way to the program's windows. Only the window that is
// active in the screen host takes input. A key that the toolkit delivers to another window of
// the program (one that has just hidden, or one the window manager has not yet moved the focus
// from) goes to the active window, in the order the keys came, as a terminal keeps type-ahead.
// Access keys are taken here, before the toolkit's shortcuts, so that they act on the active
// window even before the toolkit counts it active; an auto-repeated access key does nothing. A
// mouse button on any other window does nothing, and so does the second click of a double click
// whose first click answered the window before: the user meant the button under the pointer
// then, not the one the new window has brought there.

#include "ui/Clicks.h"
#include "ui/KeyUse.h"
#include "ui/TypeAhead.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace nw::ui::qt {

class Surface;

// The key as the window's key rules name it (ui/KeyUse.h).
KeyPress keyPressOf(const QKeyEvent& e);

// Alt with a letter or digit: a button's access key, or nothing.
bool isAccessKey(const QKeyEvent& e);

// The key that copies the window's text to the clipboard (Ctrl+C), as the program's core tells.
bool isCopyKey(const QKeyEvent& e);

// Tells the presses of a key held down, which the window system repeats, from the user's own.
class KeyRepeats {
public:
    // `pressesOnly`: the window system repeats a held key as presses alone (see
    // x11::repeatHeldKeysAsPresses), and the toolkit's repeat mark is not to be trusted;
    // otherwise the toolkit's mark is taken as it stands.
    explicit KeyRepeats(bool pressesOnly = false) : pressesOnly_(pressesOnly) {}

    // Whether a key event from the window system is a repeat. A key without a scan code (one
    // made by another program) is taken by the toolkit's mark.
    bool repeated(QEvent::Type type, quint32 scanCode, bool markedRepeat);
    // The program has lost the keyboard: the keys held now are released elsewhere.
    void forget() { down_.clear(); }
    // The program has taken the keyboard, and `down` tells which keys are held at that moment:
    // any other was released while the keys went elsewhere (a window manager may hold them for
    // a moment while the windows change), and its next press is the user's.
    void keysDown(const std::function<bool(quint32)>& down);

private:
    bool pressesOnly_;
    std::vector<quint32> down_;  // scan codes of the keys held down
};

class InputRouter final : public QObject {
public:
    // `active` gives the surface of the active window, or null while none waits for input.
    // `repeats` tells held keys' repeats as the window system sends them. `onScreen` tells
    // whether a window is on the screen: keys typed ahead wait until the window they would
    // answer is, so that no window comes and goes faster than the window manager can follow.
    InputRouter(std::function<Surface*()> active, KeyRepeats repeats = KeyRepeats(),
                std::function<bool(const Surface&)> onScreen = {});

    // Hands the keys that came while no window waited for input to the active window, until
    // one of them leaves it hidden. Called as a display starts to wait, after its Activate, and
    // as its window comes on the screen.
    void flush();
    // The keys held down as the program took the keyboard (see KeyRepeats::keysDown).
    void keysDown(const std::function<bool(quint32)>& down) { repeats_.keysDown(down); }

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
    bool keyEvent(const QKeyEvent& k, const Surface* on);
    // Whether the loss of the focus is kept from a control of the active window. While the
    // windows change, a window manager that lags behind the program gives the focus for a moment
    // to a window the program has just hidden, or to none; the control keeps its state meanwhile
    // (a button that Space holds down is still down at the key's release, which the program
    // hands on to it). Where the user has gone to another program, the control stays as it was.
    bool keptFocus(QObject* target, const QFocusEvent& e) const;
    // Whether a mouse event on `on` is kept from it.
    bool mouseEvent(Surface* on, const QMouseEvent& e);

    std::function<Surface*()> active_;
    std::function<bool(const Surface&)> onScreen_;
    // Keys that came while the innermost display's window had been hidden or was not yet on the
    // screen, in order.
    TypeAhead<Key> waiting_;
    // The key being handed on, which passes this filter on its way.
    const QEvent* sending_ = nullptr;
    KeyRepeats repeats_;
    // The clicks the active window takes (ui/Clicks.h).
    Clicks clicks_{DoubleClickSpan{}};
    // Buttons whose press was kept from the windows: their release is kept too.
    Qt::MouseButtons held_;
};

}  // namespace nw::ui::qt
