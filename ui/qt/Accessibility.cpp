#include "ui/qt/Accessibility.h"

#include "ui/qt/Surface.h"

#include <QAccessibleWidget>

namespace nw::ui::qt {

void installAccessibility()
{
    // Assistive technology reads each window as a dialog named by its caption.
    QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
        auto* surface = dynamic_cast<Surface*>(object);
        if (!surface || key != QLatin1String("QWidget"))
            return nullptr;
        return new QAccessibleWidget(surface, QAccessible::Dialog);
    });
}

}  // namespace nw::ui::qt
