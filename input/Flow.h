#pragma once

namespace vantrel {

// How a dialog chain ended: go on, or the user asked to end the program.
// Dialogs never end the program themselves; their caller unwinds normally.
enum class [[nodiscard]] Flow{
    Continue,
    EndProgram,
};

} // namespace vantrel
