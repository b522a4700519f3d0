#include "app/Program.h"

#include "caselist/CaseBuilding.h"
#include "caselist/UnsavedCase.h"
#include "help/HelpFileSearch.h"
#include "input/NewCase.h"
#include "output/UnprintedReport.h"
#include "platform/Dialogs.h"
#include "platform/SystemServices.h"
#include "platform/UserFolders.h"
#include "text/Translation.h"
#include "ui/CaseFileAccess.h"
#include "ui/Comp1.h"
#include "ui/Comp1Events.h"
#include "ui/caddDet.h"

#include <ostream>

namespace vantrel {

Program::Program(const Platform& platform, const Catalogue& catalogue)
    : m_platform(platform), m_catalogue(catalogue), m_document(platform.printer)
{
}

Program::~Program() = default;

Flow Program::Start(const std::optional<std::string>& caseFile)
{
    if (!FindHelpFile(m_platform.system, m_texts))
        ShowHelpMissing(m_platform.dialogs);
    // A case whose changes were not saved at the last end comes first.
    std::optional<std::pair<SavedCase, std::optional<std::string>>> opened = OfferUnsavedCase();
    const bool changed = opened.has_value();
    if (!opened && caseFile)
        if (std::optional<OpenedCase> fromFile = OpenCaseFile(*caseFile, m_platform.dialogs, m_catalogue))
            opened.emplace(std::move(fromFile->saved),
                           fromFile->wholeFile ? caseFile : std::optional<std::string>());
    if (opened)
        m_data = BuildCase(opened->first.input, m_catalogue);
    else if (StartNewCase(m_platform.dialogs, m_data, m_catalogue) == Flow::EndProgram)
        return Flow::EndProgram;
    m_window = std::make_unique<Comp1>();
    m_events = new Comp1Events(*m_window, m_data, m_texts, m_document, m_platform, m_catalogue);
    m_events->Form_Load();
    if (opened)
        m_events->ShowCase(opened->first, opened->second, changed);
    return Flow::Continue;
}

std::optional<std::string> Program::UnsavedCaseFolder() const
{
    const std::optional<std::string> state =
        XdgFolder([this](const std::string& name) { return m_platform.system.EnvironmentVariable(name); },
                  "XDG_STATE_HOME", ".local/state");
    return state ? std::optional(*state + "/vantrel") : std::nullopt;
}

std::optional<std::pair<SavedCase, std::optional<std::string>>> Program::OfferUnsavedCase()
{
    const std::optional<std::string> folder = UnsavedCaseFolder();
    const std::optional<UnsavedCase> unsaved = folder ? FindUnsavedCase(*folder) : std::nullopt;
    if (!unsaved)
        return std::nullopt;
    // Offered once: whatever the answer, it is then forgotten.
    const bool take =
        m_platform.dialogs.ShowMessage(
            WithArgs(Tr("Program", "A case was not saved when the program last ended: the changes to %1 were "
                                   "kept.\r\n\r\nOpen the case with those changes? You can then save them."),
                     {unsaved->keptIn}),
            MessageStyle::YesNoQuestion, "Vantrel") == MessageButton::Yes;
    std::optional<OpenedCase> kept =
        take ? OpenCaseFile(UnsavedCaseFile(*folder), m_platform.dialogs, m_catalogue) : std::nullopt;
    ForgetUnsavedCase(*folder);
    if (!kept)
        return std::nullopt;
    return std::pair{std::move(kept->saved), std::optional(unsaved->keptIn)};
}

void Program::KeepUnsavedChanges(std::ostream& errors) const
{
    const std::optional<UnsavedCase> unsaved = m_events ? m_events->UnsavedChanges() : std::nullopt;
    if (!unsaved)
        return;
    const std::optional<std::string> folder = UnsavedCaseFolder();
    if (!folder) {
        errors << WithArgs(
                      Tr("Program", "The changes to %1 were not saved: there is no HOME to keep them in."),
                      {unsaved->keptIn})
               << std::endl;
        return;
    }
    if (const std::optional<std::string> problem = KeepUnsavedCase(*folder, *unsaved)) {
        errors << WithArgs(Tr("Program", "The changes to %1 were not saved: %2"), {unsaved->keptIn, *problem})
               << std::endl;
        return;
    }
    errors << WithArgs(
                  Tr("Program",
                     "The changes to %1 were not saved; they are kept in %2 and offered at the next start."),
                  {unsaved->keptIn, UnsavedCaseFile(*folder)})
           << std::endl;
}

void Program::End()
{
    if (const std::optional<PrintOutcome> outcome = m_document.End())
        ReportIfUnprinted(m_platform.dialogs, *outcome);
}

void Program::EndOnSignal(std::ostream& errors)
{
    const std::optional<PrintOutcome> outcome = m_document.End();
    if (outcome && !outcome->printed)
        errors << UnprintedMessage(*outcome, "\n") << std::endl;
}

} // namespace vantrel
