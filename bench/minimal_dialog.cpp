// The yardstick: the simplest Qt 6 Widgets program, a fixed dialog titled "ref" with one label
// and two buttons, built in this tree as the product is.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("ref"));
    dialog.setFixedSize(475, 313);
    auto* label = new QLabel(
        QStringLiteral("International Code of Nomenclature for Cultivated Plants 2009"), &dialog);
    label->setGeometry(16, 16, 425, 57);
    label->setWordWrap(true);
    auto* next = new QPushButton(QStringLiteral("&Next"), &dialog);
    next->setGeometry(80, 272, 81, 33);
    auto* exit = new QPushButton(QStringLiteral("E&xit"), &dialog);
    exit->setGeometry(312, 272, 81, 33);
    QObject::connect(exit, &QPushButton::clicked, [] { std::exit(0); });
    return dialog.exec();
}
