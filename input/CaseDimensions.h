#pragma once

#include "input/Flow.h"

namespace vantrel {

class Dialogs;

// Asks for the internal length, width and depth (mm, or inches after "I"),
// with "-", "L" and "R" answers to repeat a dimension or step back, then
// proposes the working perimeter of a regular slotted case. Warns about a
// width above the length and about proportions that need a larger safety
// factor, but refuses nothing. An empty or "Q" length ends the program.
// The working perimeter of a regular slotted case that the perimeter prompt
// proposes for these internal dimensions: twice the length and twice the
// width.
float PerimeterProposal(float CaseLength, float CaseWidth);

Flow EnterCaseDimensions(Dialogs& dialogs, float& CaseLength, float& CaseWidth, float& CaseDepth,
                         float& WorkingPerimeter);

} // namespace vantrel
