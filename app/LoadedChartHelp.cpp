// The chart and the help viewer from the module beside the program, or
// where the installed program keeps it: loaded with the first of them made,
// after the start-up prompts, so that no prompt waits for Qt Charts or Qt
// Help to load.
#include "platform/qt/ChartHelpModule.h"

#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace vantrel {
namespace {

struct Makers {
    decltype(&vantrel_make_bar_chart) barChart = nullptr;
    decltype(&vantrel_make_help_viewer) helpViewer = nullptr;
    QString problem;
};

// Where the module may be: a fixed place for the tools built beside the
// program, else beside the program and in the installed program's library
// folder, both found from the program's own folder, never from a search
// path.
QStringList ModuleCandidates()
{
#ifdef VANTREL_MODULE_FILE
    return {QStringLiteral(VANTREL_MODULE_FILE)};
#else
    const QString folder = QCoreApplication::applicationDirPath();
    return {folder + QStringLiteral("/vantrel-chart-help.so"),
            folder + QStringLiteral("/" VANTREL_MODULE_FROM_PROGRAM "/vantrel-chart-help.so")};
#endif
}

const Makers& LoadedMakers()
{
    static const Makers makers = [] {
        Makers found;
        QStringList problems;
        for (const QString& file : ModuleCandidates()) {
            // The library stays loaded when the object goes.
            QLibrary module(file);
            module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (module.load()) {
                found.barChart =
                    reinterpret_cast<decltype(found.barChart)>(module.resolve("vantrel_make_bar_chart"));
                found.helpViewer =
                    reinterpret_cast<decltype(found.helpViewer)>(module.resolve("vantrel_make_help_viewer"));
                if (found.barChart && found.helpViewer)
                    return found;
            }
            problems.append(module.errorString());
        }
        found.problem = problems.join(QLatin1Char('\n'));
        return found;
    }();
    return makers;
}

} // namespace

QtBarChart* MakeBarChart(QWidget* parent)
{
    const Makers& makers = LoadedMakers();
    if (!makers.barChart) {
        // A program without its module is installed only in part: there is
        // no main window to show, and nothing has been printed yet.
        const QString text =
            QStringLiteral("The main window cannot be shown: its chart cannot be loaded.\n\n") +
            makers.problem;
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(text));
        QMessageBox::critical(nullptr, QStringLiteral("Vantrel"), text);
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    return makers.barChart(parent);
}

std::unique_ptr<HelpViewer> MakeHelpViewer(const std::vector<std::string>& searched)
{
    const Makers& makers = LoadedMakers();
    if (!makers.helpViewer) {
        QMessageBox::warning(nullptr, QStringLiteral("Vantrel"),
                             QStringLiteral("Help cannot be shown: the help viewer cannot be loaded.\n\n") +
                                 makers.problem);
        return nullptr;
    }
    return std::unique_ptr<HelpViewer>(makers.helpViewer(searched));
}

} // namespace vantrel
