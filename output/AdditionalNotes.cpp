#include "output/AdditionalNotes.h"

#include "output/PrintDocument.h"
#include "text/Translation.h"

namespace vantrel {

void PrintAdditionalNotes(std::string_view notes, PrintDocument& document)
{
    document.Print({notes});
    document.Holds(Tr("AdditionalNotes", "additional notes"));
}

} // namespace vantrel
