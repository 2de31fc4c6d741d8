// The yardstick: a minimal Qt 6 dialog with one label and two buttons.

#include "bench/FirstPaint.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
void probe() { nw::bench::installFirstPaintProbe(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(probe)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget dialog;
    dialog.setWindowTitle("Minimal");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("A question?"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton("&Yes"));
    buttons->addWidget(new QPushButton("&No"));
    layout->addLayout(buttons);
    dialog.show();
    return app.exec();
}
