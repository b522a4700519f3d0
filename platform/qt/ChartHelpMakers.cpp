#include "platform/qt/ChartHelpModule.h"

#include "platform/qt/QtBarChart.h"
#include "platform/qt/QtHelpViewer.h"

extern "C" {

Q_DECL_EXPORT vantrel::QtBarChart* vantrel_make_bar_chart(QWidget* parent)
{
    return new vantrel::QtBarChart(parent);
}

Q_DECL_EXPORT vantrel::HelpViewer* vantrel_make_help_viewer(const std::vector<std::string>& searched)
{
    return new vantrel::QtHelpViewer(searched);
}
}
