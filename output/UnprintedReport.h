#pragma once

#include "platform/Printer.h"

#include <string>
#include <string_view>

namespace vantrel {

class Dialogs;

// Says why a print job did not reach the printer and which file holds it,
// in lines separated by `lineBreak`.
std::string UnprintedMessage(const PrintOutcome& outcome, std::string_view lineBreak = "\r\n");

// Shows UnprintedMessage in a message box when the job was not printed.
void ReportIfUnprinted(Dialogs& dialogs, const PrintOutcome& outcome);

} // namespace vantrel
