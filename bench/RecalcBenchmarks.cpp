#include "bench/RecalcBenchmarks.h"

#include "app/Program.h"
#include "support/PlatformDoubles.h"
#include "ui/Comp1.h"
#include "ui/Comp1Events.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <array>

namespace vantrel::bench {
namespace {

// The chart takes in new data on the event loop's next turn; then the
// window is painted at once.
void Repaint(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

// "&RE-CALC" after the typical start-up, from the command to the window
// painted again: labels, fields and chart. The entry alternates between
// two values so that every round changes the grade, the figures and the
// bars: the weight between 10 and 12 kg keeps the chart's scale (its tallest
// bar is a reference grade), as the bare refresh keeps its axis; the
// pallets between one and two also rescale the value axis, which Qt Charts
// then lays out again, labels and all.
void Recalc(benchmark::State& state, QLineEdit* Comp1::Fields::*entry, std::array<QString, 2> values)
{
    test::PlatformDoubles doubles({"400", "300", "250", " 1400", "10", "5", "30"});
    Program program(doubles.platform());
    if (program.Start() != Flow::Continue) {
        state.SkipWithError("the start-up did not open the window");
        return;
    }
    Comp1& window = *program.window();
    QLineEdit& field = *(window.fields().*entry);
    std::size_t round = 0;
    for (auto _ : state) {
        field.setText(values[++round % 2]);
        program.events()->mnurecalc_Click();
        Repaint(window);
    }
}

// The same work for a bare window: nine labels take new texts and a Qt
// Charts bar chart new values, and the window is painted again.
void BareRefresh(benchmark::State& state)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    std::array<QLabel*, 9> labels{};
    for (QLabel*& label : labels) {
        label = new QLabel(&window);
        layout->addWidget(label);
    }
    auto* bars = new QBarSet(QString());
    *bars << 0 << 0 << 0 << 0 << 0;
    auto* series = new QBarSeries;
    series->append(bars);
    auto* chart = new QChartView(&window);
    chart->chart()->addSeries(series);
    chart->chart()->createDefaultAxes();
    layout->addWidget(chart);
    window.resize(568, 382);
    window.show();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (QLabel* label : labels)
            label->setText(QString::number(round * 7 % 1000));
        for (int bar = 0; bar < 5; ++bar)
            bars->replace(bar, (round + bar) % 500);
        Repaint(window);
    }
}

} // namespace

void RegisterRecalcBenchmarks()
{
    benchmark::RegisterBenchmark(RecalcName, Recalc, &Comp1::Fields::Txtwgt,
                                 std::array<QString, 2>{QStringLiteral("10"), QStringLiteral("12")})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(RescalingRecalcName, Recalc, &Comp1::Fields::Txtpal,
                                 std::array<QString, 2>{QStringLiteral("1"), QStringLiteral("2")})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BareRefreshName, BareRefresh)->Unit(benchmark::kMicrosecond);
}

} // namespace vantrel::bench
