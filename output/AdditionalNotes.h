#pragma once

#include <string_view>

namespace vantrel {

class PrintDocument;

// The Additional Notes text as one print step at the current print
// position: its line breaks become lines, and an empty text is one empty
// line. The document stays open.
void PrintAdditionalNotes(std::string_view notes, PrintDocument& document);

} // namespace vantrel
