#pragma once

#include "record/CaseData.h"

#include <string>
#include <vector>

namespace vantrel {

class Dialogs;
class SystemServices;

// Where the help file is looked for, in this order: the program's own
// folder, then each folder of PATH from left to right (":" between them; an
// empty entry is the current folder, as the shell reads it, while a
// separator at the very end adds nothing), then the folder where an
// installed program keeps its data. The help in the interface language
// (vantrel_de.hlp in German) is looked for in all of them before the
// English help, vantrel.hlp.
std::vector<std::string> HelpFileCandidates(const SystemServices& system);

// Takes the first candidate that is a file as the run's HelpFilePath and
// returns true; returns false, changing nothing, when there is none.
bool FindHelpFile(const SystemServices& system, SessionTexts& texts);

// The start-up warning that the help file was not found.
void ShowHelpMissing(Dialogs& dialogs);

} // namespace vantrel
