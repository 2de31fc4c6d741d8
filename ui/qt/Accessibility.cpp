#include "ui/qt/Accessibility.h"

#include "ui/Announcement.h"
#include "ui/CaptionLayout.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Surface.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string>
#include <vector>

namespace nw::ui::qt {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

QString qs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A window reads as a dialog named by its question or heading, whatever control has the first
// focus, and described by the answer as it stands; a window with neither keeps its title. The
// captions that name it label nothing: a screen reader reads a label in place of the name, and
// only one of several, and its title command fails on a label that differs from the name.
class DialogAccessible final : public QAccessibleWidget {
public:
    explicit DialogAccessible(Surface& s) : QAccessibleWidget(&s, QAccessible::Dialog), surface_(s)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return qs(answerState(surface_.window()));
        if (t == QAccessible::Name)
            if (const std::string title = spokenTitle(surface_.window()); !title.empty())
                return qs(title);
        return QAccessibleWidget::text(t);
    }

    // Tells assistive technology of a new name or description, once each.
    void tellChanges()
    {
        tell(QAccessible::Name, QAccessible::NameChanged, name_);
        tell(QAccessible::Description, QAccessible::DescriptionChanged, description_);
    }

private:
    void tell(QAccessible::Text t, QAccessible::Event what, QString& told)
    {
        const QString now = text(t);
        if (now == told)
            return;
        told = now;
        QAccessibleEvent changed(&surface_, what);
        QAccessible::updateAccessibility(&changed);
    }

    Surface& surface_;
    QString name_, description_;
};

// A label that names its window, so that it is read once, as the window's name, and not again
// among the window's other texts.
class TitleAccessible final : public QAccessibleWidget {
public:
    explicit TitleAccessible(Label& l) : QAccessibleWidget(&l, QAccessible::StaticText), label_(l)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label_.text();
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* w = QAccessible::queryAccessibleInterface(widget()->window()))
                rels.append({w, QAccessible::Labelled});
        return rels;
    }

private:
    const Label& label_;
};

// The caption drawn in a frame's top border, as a text of its own: a screen reader's review of
// the window reads it where it stands, above the frame's contents, as it reads a label.
class FrameCaptionAccessible final : public QAccessibleInterface {
public:
    explicit FrameCaptionAccessible(Frame& f) : frame_(&f) {}

    bool isValid() const override { return !frame_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_ ? frame_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(frame_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && frame_ ? frame_->accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The line of the caption, where the frame draws it.
    QRect rect() const override
    {
        if (!frame_)
            return {};
        const QRect line(8, 0, std::max(0, frame_->width() - 16),
                         QFontMetrics(frame_->font()).height());
        return QRect(frame_->mapToGlobal(line.topLeft()), line.size());
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !frame_ || !frame_->isVisible() || frame_->accessibleName().isEmpty();
        s.disabled = frame_ && !frame_->isEnabled();
        return s;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations rels;
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* f = parent())
                rels.append({f, QAccessible::Labelled});
        return rels;
    }

private:
    QPointer<Frame> frame_;
};

// The frames whose captions the window's name has just told: the focus came into them as the
// window appeared and has not left them since. A screen reader would say such a caption again
// as the context of the focus; these frames keep it to their caption's own text until the focus
// leaves them, and from then on the caption names the group again when the focus comes back.
QList<QPointer<Frame>>& quietFrames()
{
    static QList<QPointer<Frame>> frames;
    return frames;
}

bool isQuiet(const Frame& f)
{
    return std::any_of(quietFrames().begin(), quietFrames().end(),
                       [&f](const QPointer<Frame>& q) { return q == &f; });
}

void tellName(Frame& f)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(&f, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The frame around a widget whose caption is part of its window's name, or null.
Frame* titleFrameOf(QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (auto* f = dynamic_cast<Frame*>(p)) {
            const std::vector<Ctl> title = titleOf(f->surface().window().def());
            return std::find(title.begin(), title.end(), f->ctl()) != title.end() ? f : nullptr;
        }
    return nullptr;
}

void focusChanged(QWidget* old, QWidget* now)
{
    QList<QPointer<Frame>>& quiet = quietFrames();
    for (qsizetype i = quiet.size(); i-- > 0;) {
        const QPointer<Frame> f = quiet[i];
        if (f && now && f->isAncestorOf(now))
            continue;
        quiet.removeAt(i);
        if (f)
            tellName(*f);
    }
    Frame* f = titleFrameOf(now);
    if (f && (!old || old->window() != now->window()) && !isQuiet(*f)) {
        quiet.append(f);
        tellName(*f);
    }
}

// A frame: a group named by its caption (see quietFrames), with the caption as its first child.
// The cache of accessible interfaces owns the caption's interface.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(Frame& f) : QAccessibleWidget(&f, QAccessible::Grouping), frame_(f) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && isQuiet(frame_))
            return {};
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? caption() : QAccessibleWidget::child(index - 1);
    }

    int indexOfChild(const QAccessibleInterface* c) const override
    {
        if (c && c == caption())
            return 0;
        const int at = QAccessibleWidget::indexOfChild(c);
        return at < 0 ? -1 : at + 1;
    }

private:
    QAccessibleInterface* caption() const
    {
        if (!caption_) {
            caption_ = new FrameCaptionAccessible(frame_);
            QAccessible::registerAccessibleInterface(caption_);
        }
        return caption_;
    }

    Frame& frame_;
    mutable QAccessibleInterface* caption_ = nullptr;
};

// A command button under a label that heads its row ("HELP"): labelled by it, so that a screen
// reader says the heading with the button, and otherwise the push button that the toolkit makes
// of it. Buttons without a heading keep the toolkit's own reading.
class HeadedButtonAccessible final : public QAccessibleWidget {
public:
    HeadedButtonAccessible(Button& b, QWidget& heading)
        : QAccessibleWidget(&b, QAccessible::Button), button_(b), heading_(&heading)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The caption without the "&" that marks an access key.
        return qs(accessCaption(button_.text().toStdString()).text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button_.isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button_.click();
        else
            QAccessibleWidget::doAction(action);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QAccessibleInterface* h = QAccessible::queryAccessibleInterface(heading_.data()))
                rels.append({h, QAccessible::Label});
        return rels;
    }

private:
    Button& button_;
    QPointer<QWidget> heading_;
};

bool namesItsWindow(const Label& l)
{
    const std::vector<Ctl> title = titleOf(l.surface().window().def());
    return std::find(title.begin(), title.end(), l.ctl()) != title.end();
}

// The bridge to assistive technology wakes only once the opening window has mapped, and on a
// busy machine it can come up after that window was activated: a running screen reader would
// then say nothing until the next key. Once it is up, the control with the focus is announced
// again, and with it the window around it.
class LateBridge final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        QTimer::singleShot(0, qApp, [] {
            if (QWidget* focus = QApplication::focusWidget()) {
                QAccessibleEvent event(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        });
    }
};

}  // namespace

void tellChanges(Surface& s)
{
    if (!QAccessible::isActive())
        return;
    if (auto* dialog = dynamic_cast<DialogAccessible*>(QAccessible::queryAccessibleInterface(&s)))
        dialog->tellChanges();
}

void describeControl(const Surface& s, Ctl c)
{
    QWidget* w = s.control(c);
    if (!w || s.window().def(c).kind != ControlKind::Option)
        return;
    const QString place = qs(positionOf(s.window(), c));
    if (w->accessibleDescription() != place)
        w->setAccessibleDescription(place);
}

void installAccessibility()
{
    static LateBridge lateBridge;
    QAccessible::installActivationObserver(&lateBridge);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, focusChanged);
    QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
        if (key == QLatin1String("QWidget"))
            if (auto* surface = dynamic_cast<Surface*>(object))
                return new DialogAccessible(*surface);
        if (key == QLatin1String("QLabel"))
            if (auto* label = dynamic_cast<Label*>(object); label && namesItsWindow(*label))
                return new TitleAccessible(*label);
        if (key == QLatin1String("QPushButton"))
            if (auto* button = dynamic_cast<Button*>(object))
                if (const auto heading =
                        rowLabelOf(button->surface().window().def(), button->ctl()))
                    if (QWidget* label = button->surface().control(*heading))
                        return new HeadedButtonAccessible(*button, *label);
        if (key == QLatin1String("QGroupBox"))
            if (auto* frame = dynamic_cast<Frame*>(object))
                return new FrameAccessible(*frame);
        return nullptr;
    });
}

}  // namespace nw::ui::qt
