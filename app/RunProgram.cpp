#include "app/RunProgram.h"

#include "app/Program.h"
#include "help/HelpFileSearch.h"
#include "platform/qt/EndingSignals.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtProgramControl.h"
#include "platform/qt/QtSystemServices.h"
#include "ui/Comp1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace vantrel {

int RunProgram()
{
    QtDialogs dialogs;
    QtProgramControl control;
    QtPrinter printer;
    QtSystemServices system;
    QtHelpViewer help(HelpFileCandidates(system));
    Program program({dialogs, control, printer, system, help});

    int endingSignal = 0;
    const EndingSignals endingSignals([&](int signal) {
        if (endingSignal != 0)
            return;
        endingSignal = signal;
        if (QApplication::activeModalWidget()) {
            // A question waits for its answer, and the dialogue that asked
            // it cannot finish without one: release the print-out now and
            // end here.
            program.EndOnSignal(std::cerr);
            std::fflush(nullptr);
            std::_Exit(128 + signal);
        }
        control.EndProgram();
    });

    if (program.Start() == Flow::EndProgram)
        return EXIT_SUCCESS;
    dialogs.setParent(program.window());
    const int status = QApplication::exec();
    if (endingSignal != 0) {
        program.EndOnSignal(std::cerr);
        return 128 + endingSignal;
    }
    program.End();
    return status;
}

} // namespace vantrel
