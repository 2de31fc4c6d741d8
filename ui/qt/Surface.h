#pragma once

// The top-level widget of one live window: its client area, its controls in their stacking
// order, keyboard focus by the window's focus order, and the user's input handed to the host.

#include "ui/KeyUse.h"
#include "ui/Window.h"

#include <QWidget>

#include <optional>
#include <string_view>
#include <vector>

class QEventLoop;
class QKeyEvent;

namespace nw::ui {
class ScreenHost;
}

namespace nw::ui::qt {

class ControlView;
class FontBook;

class Surface final : public QWidget, private KeyHands {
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
    void click(Ctl c) override;
    void userSetValue(Ctl c, int value);
    void userSetText(Ctl c, std::string_view text);
    void focused(Ctl c);

    // The first enabled control of the focus order at the first showing, afterwards the control
    // that last had the focus.
    void placeFocus();
    // A key on the window or one of its controls, as the window's key rules take it
    // (ui/KeyUse.h); whether they did. A key that is not the program's does nothing and is
    // taken; one that a text box edits with is left to the text box.
    bool key(const QKeyEvent& e);
    // Where the window's keys go: the control with the focus, or the window itself.
    QWidget* keyTarget();

    // Moves the window, frame included, the least distance onto the screen's usable area.
    void keepInReach();

    // Told at each showing; the window appears with its first painting after it.
    void presented();

    // The nested event loop of the window's modal display while it waits for input.
    QEventLoop* loop = nullptr;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build();
    bool accepting() const;
    std::optional<Ctl> controlOf(const QWidget* w) const;
    void focusOn(Ctl control, Qt::FocusReason why);

    // What the key rules do through the widgets.
    void focus(Ctl c, KeyAction why) override;
    void hold(std::optional<Ctl> c) override;
    void setValue(Ctl c, int value) override { userSetValue(c, value); }
    void setText(Ctl c, std::string_view text) override { userSetText(c, text); }
    void copy(std::string_view text) override;
    bool edits() const override { return true; }

    ScreenHost& host_;
    Window& window_;
    FontBook& fonts_;
    std::vector<QWidget*> widgets_;    // by control index
    std::vector<ControlView*> views_;  // by control index
    std::optional<Ctl> question_;
    std::optional<Ctl> pressed_;  // drawn pressed by Space
    bool awaitingPaint_ = false;
};

}  // namespace nw::ui::qt
