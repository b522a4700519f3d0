#pragma once

#include "app/CaseData.h"
#include "input/Flow.h"

namespace vantrel {

class Dialogs;

// Starts the run's case: the defaults of a new case, the dimension prompts,
// case weight, layers and stack time, then the first requirement and the
// first recommended grade. Showing the window is left to the caller.
Flow StartNewCase(Dialogs& dialogs, CaseData& data);

} // namespace vantrel
