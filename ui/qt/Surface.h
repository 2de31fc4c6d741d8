#pragma once

// The top-level widget of one live window: its client area, its controls in their stacking
// order, keyboard focus by the window's focus order, and the user's input handed to the host.

#include "ui/Window.h"

#include <QWidget>

#include <optional>
#include <string_view>
#include <vector>

class QEventLoop;

namespace nw::ui {
class ScreenHost;
}

namespace nw::ui::qt {

class ControlView;
class FontBook;

class Surface final : public QWidget {
public:
    Surface(ScreenHost& host, Window& window, FontBook& fonts);

    Window& window() const { return window_; }
    FontBook& fonts() const { return fonts_; }
    // The widget of a control.
    QWidget* control(Ctl c) const;
    // The control whose caption asks the window's question, or null.
    QWidget* question() const;
    void sync(Ctl c);
    // Every control as the window model holds it; a new surface shows no control until then.
    void syncAll();

    // The user's input, handed to the host at once. Input reaches only the innermost display.
    void click(Ctl c);
    void userSetValue(Ctl c, int value);
    void userSetText(Ctl c, std::string_view text);
    void focused(Ctl c);

    // The first enabled control of the focus order at the first showing, afterwards the control
    // that last had the focus.
    void placeFocus();
    // Tab order: Shift+Tab and the arrow keys of buttons and check boxes go back or forward.
    bool moveFocus(bool forward);
    // The arrow keys in an option group move the selection, wrapping round.
    void moveSelection(Ctl from, bool forward);
    // Alt with `key` (a letter or digit): clicks the enabled button with that access key; of
    // several, moves the focus to the next one instead.
    void accessKey(int key);
    // Where the window's keys go: the control with the focus, or the window itself.
    QWidget* keyTarget();

    // Moves the window, frame included, the least distance onto the screen's usable area.
    void keepInReach();

    // Told at each showing; the window appears with its first painting after it.
    void presented();

    // The nested event loop of the window's modal display while it waits for input.
    QEventLoop* loop = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build();
    bool accepting() const;
    std::optional<Ctl> controlOf(const QWidget* w) const;
    void focusOn(Ctl control, Qt::FocusReason why);

    ScreenHost& host_;
    Window& window_;
    FontBook& fonts_;
    std::vector<QWidget*> widgets_;    // by control index
    std::vector<ControlView*> views_;  // by control index
    std::optional<Ctl> question_;
    bool awaitingPaint_ = false;
};

}  // namespace nw::ui::qt
