#include "output/UnprintedReport.h"

#include "platform/Dialogs.h"

namespace vantrel {

std::string UnprintedMessage(const PrintOutcome& outcome, std::string_view lineBreak)
{
    std::string message = "The print-out was not printed: " + outcome.problem + ".";
    message += lineBreak;
    if (outcome.keptFile.empty())
        return message + "It could not be kept in a file either.";
    return message + "It is kept in the file" + std::string(lineBreak) + outcome.keptFile;
}

void ReportIfUnprinted(Dialogs& dialogs, const PrintOutcome& outcome)
{
    if (!outcome.printed)
        dialogs.ShowMessage(UnprintedMessage(outcome), MessageStyle::OkExclamation, "Print-out not printed");
}

} // namespace vantrel
