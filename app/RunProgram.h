#pragma once

namespace vantrel {

// The whole run on the real platform, inside a QApplication: start-up
// questions, main window, event loop, and the way out, which releases the
// print document however the program ends (E&xit, "Q" in the grade dialog,
// the main window's close box, or SIGTERM, SIGINT or SIGHUP). Returns the
// program's exit status.
int RunProgram();

} // namespace vantrel
