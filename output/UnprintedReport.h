#pragma once

#include "platform/Printer.h"

#include <string>

namespace vantrel {

class Dialogs;

// Says why a print job did not reach the printer and which file holds it.
std::string UnprintedMessage(const PrintOutcome& outcome);

// Shows UnprintedMessage in a message box when the job was not printed.
void ReportIfUnprinted(Dialogs& dialogs, const PrintOutcome& outcome);

} // namespace vantrel
