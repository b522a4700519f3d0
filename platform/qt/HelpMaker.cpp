#include "platform/qt/ChartHelpModule.h"

#include "platform/qt/QtHelpViewer.h"

extern "C" Q_DECL_EXPORT vantrel::HelpViewer*
vantrel_make_help_viewer(const std::vector<std::string>& searched)
{
    return new vantrel::QtHelpViewer(searched);
}
