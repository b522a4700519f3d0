#include "app/RunProgram.h"

#include "app/Program.h"
#include "catalogue/CatalogueSearch.h"
#include "help/HelpFileSearch.h"
#include "output/UnprintedReport.h"
#include "platform/qt/DeferredHelpViewer.h"
#include "platform/qt/EndingSignals.h"
#include "platform/qt/PrintQueue.h"
#include "platform/qt/ProgramStyle.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFileChooser.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtProgramControl.h"
#include "platform/qt/QtSystemServices.h"
#include "platform/qt/QtText.h"
#include "text/Translation.h"
#include "ui/Comp1.h"
#include "ui/Comp1Events.h"

#include <QApplication>

// Standard error through stdio: <iostream>'s streams would be set up at
// every start, before the first prompt.
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vantrel {
namespace {

// Hides every open prompt and message box, so that no question can be
// answered while the program ends.
void CloseQuestions()
{
    constexpr int MostNested = 32;
    for (int nested = 0; nested < MostNested; ++nested) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modal->hide();
    }
}

} // namespace

int RunProgram(const std::optional<std::string>& catalogueFile, const std::optional<std::string>& caseFile,
               const std::string& language)
{
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    QtDialogs dialogs;
    QtProgramControl control;
    PrintQueue printQueue;
    QtPrinter printer;
    QtSystemServices system(language);
    DeferredHelpViewer help(HelpFileCandidates(system));
    QtFileChooser files;

    const CatalogueReading reading = LoadRunCatalogue(SearchSystemOf(system), catalogueFile);
    std::string titleEnd;
    if (reading.catalogue) {
        titleEnd = " \u2013 " + reading.catalogue->name;
    } else if (reading.problem) {
        // Nothing is worked out from a catalogue that cannot be read whole.
        dialogs.ShowMessage(reading.problem->Text(), MessageStyle::OkExclamation,
                            Tr("RunProgram", "Board catalogue"));
        if (dialogs.ShowMessage(
                Tr("RunProgram",
                   "The board catalogue cannot be used.\r\n\r\nGo on with the built-in board data?"),
                MessageStyle::YesNoQuestion, Tr("RunProgram", "Board catalogue")) != MessageButton::Yes)
            return EXIT_FAILURE;
        titleEnd = " \u2013 " + Tr("RunProgram", "built-in board data");
    }
    const Catalogue& boardData = reading.catalogue ? *reading.catalogue : BuiltInCatalogue();
    Program program({dialogs, control, printer, system, help, files}, boardData);

    // What became of a print-out is told when it is known; once the
    // program ends on a signal there may be nobody to read a box.
    bool endingOnSignal = false;
    QObject::connect(&printQueue, &PrintQueue::finished, &printQueue, [&](const PrintOutcome& outcome) {
        if (!endingOnSignal)
            ReportIfUnprinted(dialogs, outcome);
        else if (!outcome.printed)
            std::fprintf(stderr, "%s\n", UnprintedMessage(outcome, "\n").c_str());
    });

    // The first signal ends the program the normal way, releasing the print
    // document and waiting for what is being printed; a signal while it
    // ends, a second Ctrl+C say, ends it at once.
    bool ending = false;
    int endingSignal = 0;
    const auto endOnSignal = [&](int signal) {
        endingOnSignal = true;
        std::ostringstream errors;
        program.KeepUnsavedChanges(errors);
        program.EndOnSignal(errors);
        std::fputs(errors.str().c_str(), stderr);
        printQueue.WaitUntilDone();
        return 128 + signal;
    };
    const EndingSignals endingSignals([&](int signal) {
        if (ending) {
            if (printQueue.Busy())
                std::fprintf(stderr, "%s\n",
                             Tr("RunProgram",
                                "A print-out was still being sent to the printer and may not have printed.")
                                 .c_str());
            std::fflush(nullptr);
            std::_Exit(128 + signal);
        }
        ending = true;
        endingSignal = signal;
        if (QApplication::activeModalWidget()) {
            // A question waits for its answer, and the dialogue that asked
            // it cannot finish without one: it is put away, and the program
            // ends here, once its print-outs are on their way.
            CloseQuestions();
            const int status = endOnSignal(signal);
            std::fflush(nullptr);
            std::_Exit(status);
        }
        // Out of the event loop without closing the windows: closing the
        // main window would ask to save a changed case, and the signal
        // has kept it already.
        QApplication::exit(0);
    });

    if (program.Start(caseFile) == Flow::EndProgram)
        return EXIT_SUCCESS;
    dialogs.setParent(program.window());
    files.setParent(program.window());
    program.events()->SetBoardDataTitle(titleEnd);
    QObject::connect(&printQueue, &PrintQueue::busyChanged, program.events(),
                     [&program](bool busy) { program.events()->ShowPrinting(busy); });
    const int status = QApplication::exec();
    ending = true;
    if (endingSignal != 0)
        return endOnSignal(endingSignal);
    program.End();
    printQueue.WaitUntilDone();
    return status;
}

} // namespace vantrel
