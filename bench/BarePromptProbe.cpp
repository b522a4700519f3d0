// The bare baseline of the start: a Qt program that shows one text prompt,
// with the title and text of the program's first, watched like the program.
#include "bench/Probe.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vantrel::bench::Probe probe([](QWidget& painted) { return qobject_cast<QDialog*>(&painted) != nullptr; });
    app.installEventFilter(&probe);
    QInputDialog::getText(
        nullptr, QStringLiteral("Length I/D"),
        QStringLiteral("Length of Case in mm.\n\nFor measurements in INCHES preceed figures with 'I'"));
    return 0;
}
