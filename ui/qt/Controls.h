#pragma once

// The seven control kinds as widgets. Each is the stock widget of its kind, so that assistive
// technology reads its role, name and state; its paintEvent replays the core's drawing of its
// control (ui/Picture.h), and each mirrors its control's state in the window model.

#include "ui/Window.h"
#include "ui/qt/Painting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace nw::ui::qt {

struct Face;
class Surface;

class ControlView {
public:
    ControlView(Surface& surface, Ctl ctl) : surface_(surface), ctl_(ctl) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Ctl ctl() const { return ctl_; }
    Surface& surface() const { return surface_; }
    // The widget that this view is, as a widget.
    virtual QWidget& widget() = 0;
    // Shows the control's state as the window model holds it.
    virtual void sync() = 0;
    // Drawn pressed, as Space holds it down, or not; only the kinds that Space acts on are.
    virtual void setPressed(bool) {}

protected:
    const ControlDef& def() const;
    const ControlState& state() const;
    const Face& face() const;
    // The control's stored rectangle, from its top-left corner: what it fills, frames and takes
    // clicks in. Its widget may reach further down, for the last line of its caption.
    QRect stored() const;
    // Makes the widget as tall as its caption may draw.
    void fitCaption(QWidget& self) const;
    // Draws the control as the core draws it, in `self`; the style draws its bevel or indicator.
    void paint(QWidget& self, bool pressed, const DrawShape& shape,
               std::optional<Editing> editing = {}) const;
    // Enabled and visible, for every kind.
    void syncCommon(QWidget& self) const;
    void useFace(QWidget& self) const;
    // Tells the surface that the control has the keyboard focus.
    void focused() const;
    // Hands a key to the surface's key rules; whether they took it.
    bool keyed(const QKeyEvent& e) const;

    Surface& surface_;
    Ctl ctl_;
};

// The stock widget `Base` as one control's widget.
template <class Base> class ControlWidget : public Base, public ControlView {
public:
    ControlWidget(Surface& surface, Ctl ctl, QWidget* parent)
        : Base(parent), ControlView(surface, ctl)
    {
    }
    QWidget& widget() final { return *this; }

protected:
    void syncText(const QString& text)
    {
        if (this->text() != text)
            this->setText(text);
    }
};

// A kind that shows text, in its control's face.
template <class Base> class TextWidget : public ControlWidget<Base> {
public:
    TextWidget(Surface& surface, Ctl ctl, QWidget* parent)
        : ControlWidget<Base>(surface, ctl, parent)
    {
        this->useFace(*this);
    }
};

// A kind that takes the keyboard focus; the window remembers which control had it last.
template <class Base> class FocusWidget : public TextWidget<Base> {
public:
    using TextWidget<Base>::TextWidget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        this->focused();
        Base::focusInEvent(e);
    }
    // Every key goes to the window's key rules first (Surface::key), Tab included, which the
    // toolkit would otherwise take before the control; only a text box's editing reaches the
    // stock widget. A key stops at the control that has it: nothing else in the window takes
    // keys, so that each key from the window system is judged once (InputRouter).
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return Base::event(e);
        if (!this->keyed(*static_cast<QKeyEvent*>(e)))
            Base::event(e);
        e->accept();
        return true;
    }
};

// Option buttons and check boxes: the whole rectangle takes a click, and the indicator is drawn
// at the left with the caption beside it.
template <class Base> class Choice : public FocusWidget<Base> {
public:
    using FocusWidget<Base>::FocusWidget;
    void setPressed(bool down) override { this->setDown(down); }

protected:
    bool hitButton(const QPoint& pos) const override { return this->stored().contains(pos); }
    void paintEvent(QPaintEvent* e) override;
    void fit();
};

class Button final : public FocusWidget<QPushButton> {
public:
    Button(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;
    void setPressed(bool down) override { setDown(down); }

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Label final : public TextWidget<QLabel> {
public:
    Label(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Frame final : public TextWidget<QGroupBox> {
public:
    using TextWidget::TextWidget;
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Exclusive, as assistive technology reads a radio button; the window model decides which one is
// selected, and Qt's grouping by parent widget is the model's grouping by container.
class Option final : public Choice<QRadioButton> {
public:
    Option(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void nextCheckState() override;
};

class Check final : public Choice<QCheckBox> {
public:
    Check(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void nextCheckState() override;
};

class Shape final : public ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TextBox final : public FocusWidget<QLineEdit> {
public:
    TextBox(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace nw::ui::qt
