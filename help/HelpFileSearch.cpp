#include "help/HelpFileSearch.h"

#include "platform/Dialogs.h"
#include "platform/SystemServices.h"
#include "text/Translation.h"

namespace vantrel {
namespace {

constexpr char PathSeparator = ':';
constexpr const char* English = "en";

std::vector<std::string> HelpFolders(const SystemServices& system)
{
    std::vector<std::string> folders = {system.ProgramFolder()};
    std::string path = system.EnvironmentVariable("PATH").value_or("");
    if (!path.empty()) {
        if (!path.ends_with(PathSeparator))
            path += PathSeparator;
        std::size_t begin = 0;
        for (std::size_t end = path.find(PathSeparator); end != std::string::npos;
             begin = end + 1, end = path.find(PathSeparator, begin)) {
            const std::string folder = path.substr(begin, end - begin);
            folders.push_back(folder.empty() ? system.CurrentFolder() : folder);
        }
    }
    folders.push_back(system.DataFolder());
    for (std::string& folder : folders)
        if (!folder.ends_with('/'))
            folder += '/';
    return folders;
}

std::string HelpFileName(const std::string& language)
{
    return language == English ? "vantrel.hlp" : "vantrel_" + language + ".hlp";
}

} // namespace

std::vector<std::string> HelpFileCandidates(const SystemServices& system)
{
    std::vector<std::string> names = {HelpFileName(system.InterfaceLanguage())};
    if (names.front() != HelpFileName(English))
        names.push_back(HelpFileName(English));
    const std::vector<std::string> folders = HelpFolders(system);
    std::vector<std::string> candidates;
    for (const std::string& name : names)
        for (const std::string& folder : folders)
            candidates.push_back(folder + name);
    return candidates;
}

bool FindHelpFile(const SystemServices& system, SessionTexts& texts)
{
    for (const std::string& candidate : HelpFileCandidates(system)) {
        if (system.FileExists(candidate)) {
            texts.HelpFilePath = candidate;
            return true;
        }
    }
    return false;
}

void ShowHelpMissing(Dialogs& dialogs)
{
    dialogs.ShowMessage(
        Tr("HelpFileSearch", "Vantrel.HLP not found in your path.\n\r\n\r"
                             "Windows searches your PATH environment variable for help files, "
                             "so you need to copy Vantrel.HLP to a directory included in your "
                             "PATH if you wish to obtain help while running Vantrel."),
        MessageStyle::OkExclamation, Tr("HelpFileSearch", "Sorry More Vantrel help not available"));
}

} // namespace vantrel
