// The bare baseline of the main window: a Qt program that shows a Qt
// Charts bar chart of five bars in a window, watched like the program.
#include "bench/Probe.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vantrel::bench::Probe probe(
        [](QWidget& painted) { return qobject_cast<QChartView*>(painted.parentWidget()) != nullptr; });
    app.installEventFilter(&probe);
    auto* bars = new QBarSet(QStringLiteral("CFL"));
    *bars << 205 << 225 << 136 << 236 << 356;
    auto* series = new QBarSeries;
    series->append(bars);
    QChartView view;
    view.chart()->addSeries(series);
    view.chart()->createDefaultAxes();
    view.resize(568, 382);
    view.show();
    return QApplication::exec();
}
