#include "ui/qt/Accessibility.h"

#include "ui/Announcement.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Surface.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

namespace nw::ui::qt {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A window reads as a dialog labelled by its question, whatever control has the first focus,
// and described by the answer as it stands. Its name stays the visible title.
class DialogAccessible final : public QAccessibleWidget {
public:
    explicit DialogAccessible(Surface& s) : QAccessibleWidget(&s, QAccessible::Dialog), surface_(s)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        return QString::fromStdString(answerState(surface_.window()));
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QAccessibleInterface* q =
                    QAccessible::queryAccessibleInterface(surface_.question()))
                rels.append({q, QAccessible::Label});
        return rels;
    }

private:
    const Surface& surface_;
};

// The label that asks the question labels its window, so that it is read once, as the
// window's label, and not again among the window's other texts.
class QuestionAccessible final : public QAccessibleWidget {
public:
    explicit QuestionAccessible(Label& l)
        : QAccessibleWidget(&l, QAccessible::StaticText), label_(l)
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

void installAccessibility()
{
    static LateBridge lateBridge;
    QAccessible::installActivationObserver(&lateBridge);
    QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
        if (key == QLatin1String("QWidget"))
            if (auto* surface = dynamic_cast<Surface*>(object))
                return new DialogAccessible(*surface);
        if (key == QLatin1String("QLabel"))
            if (auto* label = dynamic_cast<Label*>(object);
                label && label == label->surface().question())
                return new QuestionAccessible(*label);
        return nullptr;
    });
}

}  // namespace nw::ui::qt
