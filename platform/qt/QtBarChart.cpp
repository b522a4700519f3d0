#include "platform/qt/QtBarChart.h"

#include "platform/qt/PdfPrintJob.h"
#include "platform/qt/QtText.h"
#include "text/NumberFormat.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

// The chart takes this share of the page's width, at the top of the page.
constexpr double PrintedWidthShare = 0.8;
constexpr int FootnotePoints = 10;

// About this many gridlines keep the axis readable in the small chart.
constexpr double TargetIntervals = 5.0;
constexpr double AxisPoints = 7.0;
constexpr int LabelGap = 3;

struct ValueScale {
    double top;
    int tickCount;
};

// A value axis from 0 in steps of 1, 2 or 5 times a power of ten (never
// below 1, so every tick is a whole number of kilograms) that just holds
// `largest`. QValueAxis::applyNiceNumbers does not serve: it scales the
// typical case (205 and 225 kg) to 300 in steps of 100, gives steps below
// 1 kg that whole-kilogram labels cannot tell apart, and an empty chart no
// range at all.
ValueScale NiceScale(double largest)
{
    const double rough = largest / TargetIntervals;
    double magnitude = 1.0;
    while (magnitude * 10.0 <= rough)
        magnitude *= 10.0;
    double step = magnitude;
    for (const double factor : {2.0, 5.0, 10.0}) {
        if (step >= rough)
            break;
        step = magnitude * factor;
    }
    const double intervals = std::max(1.0, std::ceil(largest / step));
    return {intervals * step, static_cast<int>(intervals) + 1};
}

} // namespace

QtBarChart::QtBarChart(QWidget* parent)
    : QChartView(parent), m_bars(new QBarSet(QString())), m_valueAxis(new QValueAxis)
{
    m_bars->append(QList<qreal>(PointCount, 0.0));
    m_bars->setColor(QColor(0, 0, 160));
    m_bars->setBorderColor(Qt::black);

    auto* series = new QBarSeries;
    series->append(m_bars);
    series->setBarWidth(0.6);

    QFont axisFont = font();
    axisFont.setPointSizeF(AxisPoints);
    axisFont.setBold(false);

    // The labels go under the bars as items of their own: Qt's category
    // axis gives each label only a sixth of the plot's width and cuts the
    // grade names short in a chart this small.
    QChart* bars = chart();
    bars->addSeries(series);
    bars->legend()->hide();
    bars->setTitle(QString());
    // The view paints the white behind the chart: the chart's own background
    // item is filled as a path, span by span, which Qt hands to its thread
    // pool and waits for at every repaint.
    bars->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    bars->setAnimationOptions(QChart::NoAnimation);
    bars->layout()->setContentsMargins(0, 0, 0, 0);
    bars->setMargins(QMargins(2, 6, 6, QFontMetrics(axisFont).height() + 2 * LabelGap));
    for (QGraphicsSimpleTextItem*& label : m_labels) {
        label = new QGraphicsSimpleTextItem(bars);
        label->setFont(axisFont);
        label->setBrush(Qt::black);
    }

    m_valueAxis->setLabelsFont(axisFont);
    // The axis has no title, but Qt lays its empty text out all the same:
    // in the labels' font it needs no font of its own to be loaded.
    m_valueAxis->setTitleFont(axisFont);
    m_valueAxis->setLabelsBrush(Qt::black);
    m_valueAxis->setLabelFormat(QStringLiteral("%d"));
    m_valueAxis->setMinorTickCount(0);
    bars->addAxis(m_valueAxis, Qt::AlignLeft);
    series->attachAxis(m_valueAxis);

    connect(bars, &QChart::plotAreaChanged, this, &QtBarChart::PlaceLabels);
    // A picture, not a control: the keyboard passes it by. On the screen it
    // is drawn without antialiasing, which keeps the bars and gridlines
    // sharp and cheap to paint; print-outs are drawn with it.
    setInteractive(false);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QCoreApplication::translate("Comp1", "Bar Graph of Grades"));
    Redraw();
}

void QtBarChart::ClearData()
{
    m_points.fill(Point{});
}

void QtBarChart::SelectPoint(int point)
{
    if (point >= 1 && point <= PointCount)
        m_selected = static_cast<std::size_t>(point - 1);
}

void QtBarChart::SetLabel(const std::string& label)
{
    m_points[m_selected].label = ToQString(label);
}

void QtBarChart::SetValue(double value)
{
    m_points[m_selected].value = value;
}

void QtBarChart::Redraw()
{
    double largest = 0.0;
    for (std::size_t index = 0; index < m_points.size(); ++index) {
        const Point& point = m_points[index];
        // A bar set lays the chart out again at every value it takes, the
        // same or not; the axis and the text items pass over unchanged ones.
        const int bar = static_cast<int>(index);
        if (m_bars->at(bar) != point.value)
            m_bars->replace(bar, point.value);
        m_labels[index]->setText(point.label);
        largest = std::max(largest, point.value);
    }
    const ValueScale scale = NiceScale(largest);
    m_valueAxis->setRange(0.0, scale.top);
    m_valueAxis->setTickCount(scale.tickCount);
    PlaceLabels();
    if (const QString spoken = SpokenBars(); accessibleDescription() != spoken)
        setAccessibleDescription(spoken);
}

// The bars as a screen reader says them: "REQCFL 205.2 kg, GRDCFL 225 kg, ...".
QString QtBarChart::SpokenBars() const
{
    QStringList bars;
    for (const Point& point : m_points)
        if (!point.label.isEmpty())
            bars.append(point.label + QLatin1Char(' ') +
                        QString::number(point.value, 'g', 5)
                            .replace(QLatin1Char('.'), QLatin1Char(UserNumberFormat().decimal)) +
                        QCoreApplication::translate("QtBarChart", " kg"));
    return bars.join(QStringLiteral(", "));
}

// Each label is centred under its bar, just below the plot area.
void QtBarChart::PlaceLabels()
{
    const QRectF plot = chart()->plotArea();
    const double slot = plot.width() / PointCount;
    for (std::size_t index = 0; index < m_labels.size(); ++index) {
        QGraphicsSimpleTextItem& label = *m_labels[index];
        const double centre = plot.left() + slot * (static_cast<double>(index) + 0.5);
        label.setPos(std::round(centre - label.boundingRect().width() / 2.0), plot.bottom() + LabelGap);
    }
}

// The chart as it is now is recorded as drawing commands, which the job
// plays onto its page whenever and wherever it is drawn.
PrintOutcome QtBarChart::Print(const std::string& footnote)
{
    const QRectF source = chart()->sceneBoundingRect();
    QPicture drawing;
    {
        QPainter recorder(&drawing);
        recorder.setRenderHint(QPainter::Antialiasing);
        scene()->render(&recorder, QRectF(QPointF(0.0, 0.0), source.size()), source);
    }
    const QString note = ToQString(footnote);
    return PrintPdf(QCoreApplication::translate("QtBarChart", "Bar graph of grades"),
                    [drawing, source, note](QPdfWriter& writer) {
                        QPainter painter(&writer);
                        painter.setRenderHint(QPainter::Antialiasing);
                        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
                        const double width = page.width() * PrintedWidthShare;
                        const double left = (page.width() - width) / 2.0;
                        // A picture plays at the page's resolution by itself.
                        const double scale =
                            width / source.width() * drawing.logicalDpiX() / writer.logicalDpiX();
                        painter.save();
                        painter.translate(left, 0.0);
                        painter.scale(scale, scale);
                        painter.drawPicture(0, 0, drawing);
                        painter.restore();
                        if (!note.isEmpty()) {
                            painter.setFont(QFont(QStringLiteral("Arial"), FootnotePoints));
                            const double below = source.height() * width / source.width();
                            painter.drawText(QRectF(left, below, width, page.height() - below),
                                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
                        }
                    });
}

} // namespace vantrel
