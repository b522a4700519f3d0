#pragma once

#include "platform/Printer.h"

#include <QString>

#include <functional>

class QPdfWriter;

namespace vantrel {

// Prints a document drawn by `render` on the default printer: it is drawn
// into a PDF on that printer's default paper and handed to CUPS as one job,
// and CUPS's answer is checked. When there is no printer to take it, or
// CUPS refuses it, the PDF is kept in a file instead (KeepPrintOut).
PrintOutcome PrintPdf(const QString& title, const std::function<void(QPdfWriter&)>& render);

} // namespace vantrel
