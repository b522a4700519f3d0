#pragma once

#include "platform/Platform.h"
#include "platform/ProgramControl.h"
#include "platform/SystemServices.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

namespace vantrel::test {

class RecordingControl : public ProgramControl {
public:
    int endRequests = 0;
    void EndProgram() override { ++endRequests; }
};

class FixedDate : public SystemServices {
public:
    CalendarDate today{1996, 3, 5};
    CalendarDate Today() const override { return today; }
};

// A platform of doubles: scripted prompts, a printer that records its
// jobs, a control that counts end requests, and a fixed date.
struct PlatformDoubles {
    ScriptedDialogs dialogs;
    RecordingControl control;
    RecordingPrinter printer;
    FixedDate system;

    explicit PlatformDoubles(std::deque<std::string> answers = {}) : dialogs(std::move(answers)) {}
    Platform platform() { return {dialogs, control, printer, system}; }
};

} // namespace vantrel::test
