#include "output/UnprintedReport.h"

#include "platform/Dialogs.h"
#include "text/Translation.h"

namespace vantrel {

std::string UnprintedMessage(const PrintOutcome& outcome, std::string_view lineBreak)
{
    std::string message =
        WithArgs(Tr("UnprintedReport", "The print-out was not printed: %1."), {outcome.problem});
    message += lineBreak;
    if (outcome.keptFile.empty())
        return message + Tr("UnprintedReport", "It could not be kept in a file either.");
    return message + Tr("UnprintedReport", "It is kept in the file") + std::string(lineBreak) +
           outcome.keptFile;
}

void ReportIfUnprinted(Dialogs& dialogs, const PrintOutcome& outcome)
{
    if (!outcome.printed)
        dialogs.ShowMessage(UnprintedMessage(outcome), MessageStyle::OkExclamation,
                            Tr("UnprintedReport", "Print-out not printed"));
}

} // namespace vantrel
