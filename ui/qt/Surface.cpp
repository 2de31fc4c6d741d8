#include "ui/qt/Surface.h"

#include "ui/Announcement.h"
#include "ui/ScreenHost.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Input.h"
#include "ui/qt/Painting.h"
#include "ui/qt/Placement.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace nw::ui::qt {

namespace {

bool front(ControlKind k) { return k != ControlKind::Label && k != ControlKind::Shape; }

bool focusable(ControlKind k)
{
    return k == ControlKind::Button || k == ControlKind::Option || k == ControlKind::Check ||
           k == ControlKind::TextBox;
}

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
    const QSize client(px(def.clientWidth), px(def.clientHeight));
    if (def.borderStyle == 1)
        setFixedSize(client);
    else
        resize(client);

    widgets_.assign(window.controlCount(), nullptr);
    views_.assign(window.controlCount(), nullptr);
    build({}, this);
    for (std::size_t i = 0; i < window.controlCount(); ++i) {
        const ControlDef& c = def.controls[i];
        if (c.focus != kNoFocus && focusable(c.kind) && widgets_[i])
            order_.push_back(i);
    }
    std::stable_sort(order_.begin(), order_.end(), [&def](std::size_t a, std::size_t b) {
        return def.controls[a].focus < def.controls[b].focus;
    });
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

void Surface::build(std::string_view container, QWidget* parent)
{
    // A widget created later lies in front: the labels and rectangles of this container go
    // first, then the other kinds; within each group, the last listed first.
    const auto controls = window_.def().controls;
    std::vector<std::size_t> mine;
    for (std::size_t i = controls.size(); i-- > 0;)
        if (controls[i].container == container && !front(controls[i].kind))
            mine.push_back(i);
    for (std::size_t i = controls.size(); i-- > 0;)
        if (controls[i].container == container && front(controls[i].kind))
            mine.push_back(i);

    for (std::size_t i : mine) {
        const ControlDef& c = controls[i];
        const Ctl ctl{static_cast<int>(i)};
        ControlView* v = kMakers[static_cast<std::size_t>(c.kind)].make(*this, ctl, parent);
        QWidget* w = &v->widget();
        w->setObjectName(QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        w->setGeometry(pxRect(c.left, c.top, c.width, c.height));
        if (c.focus == kNoFocus || !focusable(c.kind))
            w->setFocusPolicy(Qt::NoFocus);
        // Shown by syncAll, so that the window maps without waiting on any of its controls.
        w->hide();
        widgets_[i] = w;
        views_[i] = v;
        if (c.kind == ControlKind::Frame && !c.name.empty())
            build(c.name, w);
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
    if (accepting())
        host_.userSetText(window_, c, text);
    else
        sync(c);
}

void Surface::focused(Ctl c) { window_.focus = c.index; }

int Surface::controlOf(const QWidget* w) const
{
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (widgets_[i] && widgets_[i] == w)
            return static_cast<int>(i);
    return -1;
}

bool Surface::canFocus(std::size_t i) const
{
    const QWidget* w = widgets_[i];
    return w && w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
}

bool Surface::isStop(std::size_t i) const
{
    if (!canFocus(i))
        return false;
    const auto controls = window_.def().controls;
    const ControlDef& c = controls[i];
    if (c.kind != ControlKind::Option)
        return true;
    if (window_.selected(Ctl{static_cast<int>(i)}))
        return true;
    // A group with nothing selected is entered at its first button.
    for (std::size_t j : order_) {
        const ControlDef& o = controls[j];
        if (o.kind != ControlKind::Option || o.container != c.container || !canFocus(j))
            continue;
        if (window_.selected(Ctl{static_cast<int>(j)}))
            return false;
    }
    for (std::size_t j : order_) {
        const ControlDef& o = controls[j];
        if (o.kind == ControlKind::Option && o.container == c.container && canFocus(j))
            return j == i;
    }
    return false;
}

void Surface::placeFocus()
{
    const auto at = static_cast<std::size_t>(window_.focus);
    if (window_.focus >= 0 && at < widgets_.size() && canFocus(at)) {
        widgets_[at]->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (std::size_t i : order_)
        if (canFocus(i)) {
            window_.focus = static_cast<int>(i);
            widgets_[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
}

bool Surface::moveFocus(bool forward)
{
    const std::size_t n = order_.size();
    if (n == 0)
        return true;
    const int current = controlOf(focusWidget());
    std::size_t pos = n;
    for (std::size_t k = 0; k < n; ++k)
        if (static_cast<int>(order_[k]) == current)
            pos = k;
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t k;
        if (pos == n)
            k = forward ? step - 1 : n - step;
        else
            k = forward ? (pos + step) % n : (pos + n - step % n) % n;
        if (isStop(order_[k])) {
            // Also while the window is inactive (Qt moves the focus off a control that the
            // Activate handler disables), when no focus event will tell.
            window_.focus = static_cast<int>(order_[k]);
            widgets_[order_[k]]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void Surface::moveSelection(Ctl from, bool forward)
{
    const auto controls = window_.def().controls;
    const std::string_view group = controls[static_cast<std::size_t>(from.index)].container;
    std::vector<std::size_t> members;
    for (std::size_t i : order_)
        if (controls[i].kind == ControlKind::Option && controls[i].container == group &&
            (canFocus(i) || static_cast<int>(i) == from.index))
            members.push_back(i);
    const auto it = std::find(members.begin(), members.end(), static_cast<std::size_t>(from.index));
    if (members.size() < 2 || it == members.end())
        return;
    const std::size_t n = members.size();
    const auto pos = static_cast<std::size_t>(it - members.begin());
    const std::size_t next = members[forward ? (pos + 1) % n : (pos + n - 1) % n];
    widgets_[next]->setFocus(Qt::OtherFocusReason);
    userSetValue(Ctl{static_cast<int>(next)}, kSelected);
}

void Surface::accessKey(int key)
{
    const auto controls = window_.def().controls;
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::Button || !widgets_[i] || !widgets_[i]->isEnabled() ||
            !widgets_[i]->isVisibleTo(this))
            continue;
        const AccessCaption caption = accessCaption(window_.state(Ctl{static_cast<int>(i)}).text);
        if (caption.letter == kNoLetter)
            continue;
        const char letter = caption.text[caption.letter];
        const char upper =
            letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
        if (upper == key)
            matches.push_back(i);
    }
    if (matches.empty())
        return;
    std::size_t at = matches.front();
    if (matches.size() > 1) {
        const auto current =
            std::find(matches.begin(), matches.end(), static_cast<std::size_t>(window_.focus));
        at = current == matches.end() || current + 1 == matches.end() ? matches.front()
                                                                      : *(current + 1);
    }
    // Also while the toolkit does not count the window active yet, when no focus event tells.
    window_.focus = static_cast<int>(at);
    widgets_[at]->setFocus(Qt::ShortcutFocusReason);
    if (matches.size() == 1)
        static_cast<QAbstractButton*>(widgets_[at])->click();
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
        if (window_.visible() && isMinimized()) {
            showNormal();
            if (host_.active() == &window_)
                activateWindow();
        }
    });
}

bool Surface::focusNextPrevChild(bool next) { return moveFocus(next); }

}  // namespace nw::ui::qt
