#include "ui/qt/Surface.h"

#include "ui/Announcement.h"
#include "ui/KeyboardFocus.h"
#include "ui/ScreenHost.h"
#include "ui/Stacking.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Input.h"
#include "ui/qt/Painting.h"
#include "ui/qt/Placement.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace nw::ui::qt {

namespace {

template <class View> ControlView* make(Surface& surface, Ctl ctl, QWidget* parent)
{
    return new View(surface, ctl, parent);
}

struct Maker {
    ControlKind kind;
    ControlView* (*make)(Surface&, Ctl, QWidget*);
};

// By kind, in the order of ControlKind.
constexpr Maker kMakers[] = {
    {ControlKind::Button, make<Button>},   {ControlKind::Label, make<Label>},
    {ControlKind::Frame, make<Frame>},     {ControlKind::Option, make<Option>},
    {ControlKind::Check, make<Check>},     {ControlKind::Shape, make<Shape>},
    {ControlKind::TextBox, make<TextBox>},
};
// Together these make a kind's number a valid index into kMakers, which build uses unchecked. An
// entry out of place stops compilation; the size test relies on TextBox being the last kind.
static_assert(std::size(kMakers) == static_cast<std::size_t>(ControlKind::TextBox) + 1);
static_assert(std::ranges::all_of(kMakers, [](const Maker& m) {
    return &m - kMakers == static_cast<std::ptrdiff_t>(m.kind);
}));

}  // namespace

Surface::Surface(ScreenHost& host, Window& window, FontBook& fonts)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(host),
      window_(window), fonts_(fonts), question_(questionOf(window.def()))
{
    const WindowDef& def = window.def();
    setObjectName(QString::fromUtf8(def.name.data(), static_cast<qsizetype>(def.name.size())));
    setWindowTitle(
        QString::fromUtf8(def.caption.data(), static_cast<qsizetype>(def.caption.size())));
    // Not modal to the toolkit: the screen host's active window takes all input (see Input.h),
    // and keys that reach a window blocked by a toolkit modal would be lost.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QSize client(pixels(def.clientWidth), pixels(def.clientHeight));
    if (def.borderStyle == 1)
        setFixedSize(client);
    else
        resize(client);

    widgets_.assign(window.controlCount(), nullptr);
    views_.assign(window.controlCount(), nullptr);
    build();
    for (std::size_t i = 0; i < window.controlCount(); ++i) {
        const Ctl box{static_cast<int>(i)};
        if (def.controls[i].kind != ControlKind::TextBox || !widgets_[i])
            continue;
        // The label beside a text box names it.
        if (const auto label = labelOf(def, box))
            if (auto* l = qobject_cast<QLabel*>(control(*label)))
                l->setBuddy(widgets_[i]);
    }
}

void Surface::syncAll()
{
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (views_[i]) {
            views_[i]->sync();
            describeControl(*this, Ctl{static_cast<int>(i)});
        }
}

void Surface::build()
{
    // A widget created later lies in front, and a frame comes before its contents.
    const WindowDef& def = window_.def();
    const auto controls = def.controls;
    const Containers frames(def);
    for (std::size_t i : stackingOrder(def)) {
        const ControlDef& c = controls[i];
        const Ctl ctl{static_cast<int>(i)};
        const std::optional<Ctl> frame = frames.frameOf(ctl);
        QWidget* parent = frame ? widgets_[static_cast<std::size_t>(frame->index)] : this;
        ControlView* v = kMakers[static_cast<std::size_t>(c.kind)].make(*this, ctl, parent);
        QWidget* w = &v->widget();
        w->setObjectName(QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        w->setGeometry(pxRect(c.left, c.top, c.width, c.height));
        if (!inFocusOrder(c))
            w->setFocusPolicy(Qt::NoFocus);
        // Shown by syncAll, so that the window maps without waiting on any of its controls.
        w->hide();
        widgets_[i] = w;
        views_[i] = v;
    }
}

QWidget* Surface::control(Ctl c) const { return widgets_.at(static_cast<std::size_t>(c.index)); }

QWidget* Surface::question() const { return question_ ? control(*question_) : nullptr; }

void Surface::sync(Ctl c)
{
    if (ControlView* v = views_.at(static_cast<std::size_t>(c.index)))
        v->sync();
    describeControl(*this, c);
    tellChanges(*this);
}

// Both tests are needed: during a nested display the host's active window is another one, and a
// window the program has hidden can stay mapped for a moment.
bool Surface::accepting() const { return host_.active() == &window_ && window_.visible(); }

void Surface::click(Ctl c)
{
    if (accepting())
        host_.click(window_, c);
}

void Surface::userSetValue(Ctl c, int value)
{
    if (accepting())
        host_.userSetValue(window_, c, value);
}

void Surface::userSetText(Ctl c, std::string_view text)
{
    // A refused edit is followed by a sync, since the box may already show typing that the model
    // did not take.
    if (accepting())
        host_.userSetText(window_, c, text);
    else
        sync(c);
}

void Surface::focused(Ctl c)
{
    window_.focus = c;
    // The focus went elsewhere while Space held a control down: it comes up without acting.
    if (window_.held && window_.held != c) {
        window_.held.reset();
        hold(std::nullopt);
    }
}

std::optional<Ctl> Surface::controlOf(const QWidget* w) const
{
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (widgets_[i] && widgets_[i] == w)
            return Ctl{static_cast<int>(i)};
    return std::nullopt;
}

void Surface::focusOn(Ctl control, Qt::FocusReason why)
{
    // Also while the window is inactive (Qt moves the focus off a control that the Activate
    // handler disables) or not yet active to the toolkit, when no focus event will tell.
    window_.focus = control;
    widgets_[static_cast<std::size_t>(control.index)]->setFocus(why);
}

void Surface::placeFocus()
{
    if (const std::optional<Ctl> at = initialFocus(window_))
        focusOn(*at, Qt::OtherFocusReason);
}

bool Surface::key(const QKeyEvent& e)
{
    // The repeats of a held key come as presses (Input.h); a release marked as a repeat is the
    // window system's, not the user's.
    if (e.type() == QEvent::KeyRelease && e.isAutoRepeat())
        return true;
    const KeyPress k = keyPressOf(e);
    const bool notTheProgramsKey = keyAction(window_, k) == KeyAction::None;
    return performKey(window_, k, *this) || notTheProgramsKey;
}

void Surface::focus(Ctl c, KeyAction why)
{
    // A text box that Tab or an access key comes to selects its text, as the toolkit's do.
    switch (why) {
    case KeyAction::Forward:
        return focusOn(c, Qt::TabFocusReason);
    case KeyAction::Backward:
        return focusOn(c, Qt::BacktabFocusReason);
    case KeyAction::AccessKey:
        return focusOn(c, Qt::ShortcutFocusReason);
    default:
        return focusOn(c, Qt::OtherFocusReason);
    }
}

void Surface::hold(std::optional<Ctl> c)
{
    if (pressed_ && pressed_ != c)
        if (ControlView* v = views_.at(static_cast<std::size_t>(pressed_->index)))
            v->setPressed(false);
    pressed_ = c;
    if (c)
        if (ControlView* v = views_.at(static_cast<std::size_t>(c->index)))
            v->setPressed(true);
}

void Surface::copy(std::string_view text)
{
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QWidget* Surface::keyTarget()
{
    QWidget* f = focusWidget();
    return f ? f : this;
}

void Surface::keepInReach()
{
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    // The move is computed on the frame but applied to the client area, which setGeometry takes.
    // If the usable area ends at x = 1919, an outer rectangle 400 wide at 1800 moves to 1520, and
    // the client shifts by the same -280.
    const QRect outer = frameGeometry();
    const QRect reach = keptInReach(outer, where->availableGeometry());
    if (reach.topLeft() != outer.topLeft())
        setGeometry(geometry().translated(reach.topLeft() - outer.topLeft()));
}

void Surface::presented() { awaitingPaint_ = true; }

void Surface::paintEvent(QPaintEvent*)
{
    if (awaitingPaint_) {
        awaitingPaint_ = false;
        // Only now does the window manager's frame have its real size.
        QTimer::singleShot(0, this, [this] { keepInReach(); });
    }
    QPainter p(this);
    p.fillRect(rect(), toColor(window_.def().backColor));
}

void Surface::closeEvent(QCloseEvent* e)
{
    // Every window is left through its own buttons; the flow knows no other way out.
    e->ignore();
}

void Surface::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // A window manager that minimises a window anyway would leave the program with nothing to
    // answer on the screen: the window comes back.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the timer runs later, when the window may have been hidden or
        // restored. Only the host's active window is activated, so an outer one does not take the
        // focus from a nested one.
        if (window_.visible() && isMinimized()) {
            showNormal();
            if (host_.active() == &window_)
                activateWindow();
        }
    });
}

bool Surface::focusNextPrevChild(bool next)
{
    // The toolkit's own Tab, where it moves the focus without a key of the window's.
    performKey(window_, {.key = KeyName::Tab, .shift = !next}, *this);
    return true;
}

bool Surface::event(QEvent* e)
{
    // Keys on the window itself, where no control has the focus.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QWidget::event(e);
    key(*static_cast<QKeyEvent*>(e));
    e->accept();
    return true;
}

}  // namespace nw::ui::qt
