#include "platform/qt/QtBarChart.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vantrel {
namespace {

struct ShownPoint {
    QString label;
    double value;
};

// The chart in the size it has in the main window, laid out as on screen.
class QtBarChartTest : public ::testing::Test {
protected:
    QtBarChartTest()
    {
        m_chart.resize(241, 153);
        m_chart.show();
        QApplication::processEvents();
    }

    void Fill(const std::array<ShownPoint, Chart::PointCount>& points)
    {
        m_chart.ClearData();
        for (int point = 1; point <= Chart::PointCount; ++point) {
            const ShownPoint& shown = points[static_cast<std::size_t>(point - 1)];
            m_chart.SelectPoint(point);
            m_chart.SetLabel(shown.label.toStdString());
            m_chart.SelectPoint(point);
            m_chart.SetValue(shown.value);
        }
        m_chart.Redraw();
        QApplication::processEvents();
    }

    QBarSet& Bars() const
    {
        auto* series = qobject_cast<QBarSeries*>(m_chart.chart()->series().value(0));
        EXPECT_NE(series, nullptr);
        return *series->barSets().value(0);
    }

    QValueAxis& ValueAxis() const
    {
        const QList<QAbstractAxis*> axes = m_chart.chart()->axes(Qt::Vertical);
        EXPECT_EQ(axes.size(), 1);
        return *qobject_cast<QValueAxis*>(axes.value(0));
    }

    // The text items drawn on the chart, from left to right.
    std::vector<QGraphicsSimpleTextItem*> LabelItems() const
    {
        std::vector<QGraphicsSimpleTextItem*> items;
        for (QGraphicsItem* child : m_chart.chart()->childItems()) {
            if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(child))
                items.push_back(text);
        }
        std::sort(items.begin(), items.end(),
                  [](const auto* left, const auto* right) { return left->x() < right->x(); });
        return items;
    }

    // What a reader sees: the bar heights and the label under each bar.
    std::vector<ShownPoint> Shown() const
    {
        std::vector<ShownPoint> shown;
        const std::vector<QGraphicsSimpleTextItem*> labels = LabelItems();
        EXPECT_EQ(labels.size(), std::size_t(Chart::PointCount));
        for (int index = 0; index < Bars().count() && std::size_t(index) < labels.size(); ++index)
            shown.push_back({labels[std::size_t(index)]->text(), Bars().at(index)});
        return shown;
    }

    void ExpectShown(const std::array<ShownPoint, Chart::PointCount>& expected) const
    {
        const std::vector<ShownPoint> shown = Shown();
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(shown[index].label, expected[index].label) << "point " << index + 1;
            EXPECT_DOUBLE_EQ(shown[index].value, expected[index].value) << "point " << index + 1;
        }
    }

    QtBarChart m_chart;
};

using Points = std::array<ShownPoint, Chart::PointCount>;

const Points GradeBars{
    {{"REQCFL", 205.37}, {"GRDCFL", 225}, {"115KT/B", 136}, {"175KT/C", 235}, {"115KT/BC", 356}}};

TEST_F(QtBarChartTest, RedrawShowsEachPointsLabelAndValueInPointOrder)
{
    const Points tables[] = {
        GradeBars,
        {{{"REQCFL", 564.3046}, {"GRDCFL", 0}, {"115KT/B", 115}, {"175KT/C", 199}, {"115KT/BC", 301}}},
        {{{"a", 0}, {"a", 0.5}, {"", 3}, {"a", 0}, {"e e", 7.25}}},
    };
    for (const Points& points : tables) {
        Fill(points);
        ExpectShown(points);
    }
}

TEST_F(QtBarChartTest, ClearingEmptiesEveryLabelAndValue)
{
    Fill(GradeBars);
    m_chart.ClearData();
    m_chart.Redraw();
    ExpectShown({{{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}});
}

TEST_F(QtBarChartTest, ScreenOnlyChangesOnRedraw)
{
    Fill(GradeBars);
    m_chart.ClearData();
    m_chart.SelectPoint(2);
    m_chart.SetLabel("NEW");
    m_chart.SetValue(999);
    ExpectShown(GradeBars);

    m_chart.Redraw();
    ExpectShown({{{"", 0}, {"NEW", 999}, {"", 0}, {"", 0}, {"", 0}}});
}

TEST_F(QtBarChartTest, LabelAndValueGoToTheSelectedPointAndAStrayNumberKeepsTheSelection)
{
    m_chart.ClearData();
    m_chart.SelectPoint(2);
    m_chart.SetLabel("second");
    m_chart.SelectPoint(5);
    m_chart.SetValue(50);
    for (const int stray : {0, 6, -1}) {
        m_chart.SelectPoint(3);
        m_chart.SelectPoint(stray);
        m_chart.SetLabel("third");
        m_chart.SetValue(30);
    }
    m_chart.Redraw();
    ExpectShown({{{"", 0}, {"second", 0}, {"third", 30}, {"", 0}, {"", 50}}});
}

TEST_F(QtBarChartTest, EachLabelSitsUnderItsOwnBarInsideTheChart)
{
    Fill(GradeBars);
    const QRectF plot = m_chart.chart()->plotArea();
    const double slot = plot.width() / Chart::PointCount;
    const std::vector<QGraphicsSimpleTextItem*> labels = LabelItems();
    ASSERT_EQ(labels.size(), std::size_t(Chart::PointCount));
    double previousRight = -1.0;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const QRectF box = labels[index]->sceneBoundingRect();
        const double barCentre = plot.left() + slot * (double(index) + 0.5);
        EXPECT_NEAR(box.center().x(), barCentre, 1.0) << index;
        EXPECT_GE(box.top(), plot.bottom()) << index;
        EXPECT_LE(box.bottom(), m_chart.height()) << index;
        EXPECT_GE(box.left(), 0.0) << index;
        EXPECT_LE(box.right(), m_chart.width()) << index;
        EXPECT_GT(box.left(), previousRight) << "label " << index << " overlaps its left neighbour";
        previousRight = box.right();
    }
}

TEST_F(QtBarChartTest, ShowsNoTitleNoAxisTitlesAndNoLegend)
{
    Fill(GradeBars);
    QChart& chart = *m_chart.chart();
    EXPECT_TRUE(chart.title().isEmpty());
    EXPECT_FALSE(chart.legend()->isVisible());
    for (const QAbstractAxis* axis : chart.axes())
        EXPECT_TRUE(axis->titleText().isEmpty());
}

TEST_F(QtBarChartTest, KeyboardFocusPassesTheChartBy)
{
    EXPECT_FALSE(m_chart.focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(m_chart.viewport()->focusPolicy() & Qt::TabFocus);
}

// A step of 1, 2 or 5 times a power of ten, at least 1 kg.
bool IsRoundStep(double step)
{
    if (step < 1.0)
        return false;
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    constexpr std::array<double, 3> RoundMantissas{1.0, 2.0, 5.0};
    return std::any_of(RoundMantissas.begin(), RoundMantissas.end(),
                       [mantissa](double round) { return std::abs(mantissa - round) < 1e-9; });
}

TEST_F(QtBarChartTest, ValueAxisRunsFromZeroInWholeRoundStepsJustAboveTheTallestBar)
{
    for (const double tallest : {356.0, 564.3046, 205.37, 0.0, 0.4, 9.0, 10.0, 1000.0, 12345.6}) {
        Fill({{{"REQCFL", tallest},
               {"GRDCFL", tallest / 2},
               {"115KT/B", 0},
               {"175KT/C", 1},
               {"115KT/BC", 0}}});
        const QValueAxis& axis = ValueAxis();
        EXPECT_EQ(axis.min(), 0.0) << tallest;
        EXPECT_GE(axis.max(), tallest) << tallest;
        ASSERT_GE(axis.tickCount(), 2) << tallest;
        const double step = axis.max() / (axis.tickCount() - 1);
        EXPECT_TRUE(IsRoundStep(step)) << tallest << ": step " << step;
        EXPECT_LT(axis.max() - step, std::max(tallest, 0.0) + 1e-9) << tallest << ": a whole step to spare";
        EXPECT_LE(axis.tickCount(), 7) << tallest;
        EXPECT_EQ(axis.labelFormat(), QStringLiteral("%d")) << tallest;
    }
}

TEST_F(QtBarChartTest, GradeValuesGiveAReadableKilogramScale)
{
    Fill(GradeBars);
    EXPECT_EQ(ValueAxis().max(), 400.0);
    EXPECT_EQ(ValueAxis().tickCount(), 5);
}

} // namespace
} // namespace vantrel
