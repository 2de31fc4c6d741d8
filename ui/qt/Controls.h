#pragma once

// The seven control kinds as widgets. Each is the stock widget of its kind, so that assistive
// technology reads its role, name and state, drawn by its own paintEvent as the program's
// windows look, and each mirrors its control's state in the window model.

#include "ui/Window.h"

#include <QCheckBox>
#include <QGroupBox>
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
    // Shows the control's state as the window model holds it.
    virtual void sync() = 0;

protected:
    const ControlDef& def() const;
    const ControlState& state() const;
    const Face& face() const;
    QColor back(const QColor& standard) const;
    QColor fore() const;
    // Enabled and visible, for every kind.
    void syncCommon(QWidget& self) const;

    Surface& surface_;
    Ctl ctl_;
};

class Button final : public QPushButton, public ControlView {
public:
    Button(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class Label final : public QLabel, public ControlView {
public:
    Label(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Frame final : public QGroupBox, public ControlView {
public:
    Frame(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Option final : public QRadioButton, public ControlView {
public:
    Option(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class Check final : public QCheckBox, public ControlView {
public:
    Check(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class Shape final : public QWidget, public ControlView {
public:
    Shape(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TextBox final : public QLineEdit, public ControlView {
public:
    TextBox(Surface& surface, Ctl ctl, QWidget* parent);
    void sync() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace nw::ui::qt
