#pragma once

#include <optional>
#include <string>

namespace vantrel {

// The whole run on the real platform, inside a QApplication: start-up
// questions, main window, event loop, and the way out, which releases the
// print document however the program ends (E&xit, "Q" in the grade dialog,
// the main window's close box, or SIGTERM, SIGINT or SIGHUP). Returns the
// program's exit status.
// The board data come from the catalogue file named, else from the one the
// user's or the system's configuration holds, else from the built-in one.
// A case file named is opened in place of the start-up questions. The
// language is the one installed for the windows (InstalledLanguage); the
// help is looked for in it first.
int RunProgram(const std::optional<std::string>& catalogueFile = {},
               const std::optional<std::string>& caseFile = {}, const std::string& language = "en");

} // namespace vantrel
