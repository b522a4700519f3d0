#include "platform/qt/ChartHelpModule.h"

#include "platform/qt/QtBarChart.h"

extern "C" Q_DECL_EXPORT vantrel::QtBarChart* vantrel_make_bar_chart(QWidget* parent)
{
    return new vantrel::QtBarChart(parent);
}
