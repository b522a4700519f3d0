#pragma once

#include "app/CaseData.h"
#include "input/Flow.h"

#include <memory>

namespace vantrel {

class Comp1;
class Comp1Events;
class Dialogs;
class ProgramControl;

// One run of the program: the case record, the start-up questions, then
// the main window. The window is built only once the questions are
// answered, so the first prompt comes up at once.
class Program {
public:
    Program(Dialogs& dialogs, ProgramControl& control);
    ~Program();

    // Asks the start-up questions and shows the main window, unless the
    // user chose to end the program at the first prompt.
    Flow Start();

    CaseData& caseData() { return m_data; }
    Comp1* window() const { return m_window.get(); }
    Comp1Events* events() const { return m_events; }

private:
    CaseData m_data;
    Dialogs& m_dialogs;
    ProgramControl& m_control;
    std::unique_ptr<Comp1> m_window;
    Comp1Events* m_events = nullptr; // owned by the window
};

} // namespace vantrel
