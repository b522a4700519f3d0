#include "app/Program.h"

#include "input/NewCase.h"
#include "ui/Comp1.h"
#include "ui/Comp1Events.h"

namespace vantrel {

Program::Program(Dialogs& dialogs, ProgramControl& control) : m_dialogs(dialogs), m_control(control) {}

Program::~Program() = default;

Flow Program::Start()
{
    if (StartNewCase(m_dialogs, m_data) == Flow::EndProgram)
        return Flow::EndProgram;
    m_window = std::make_unique<Comp1>();
    m_events = new Comp1Events(*m_window, m_data, m_dialogs, m_control);
    m_events->Form_Load();
    return Flow::Continue;
}

} // namespace vantrel
