#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// A paper size and the printer's unprintable margins, in millimetres.
struct PaperSize {
    double widthMm;
    double lengthMm;
    double leftMm;
    double rightMm;
    double topMm;
    double bottomMm;
};

// The system's default print destination as CUPS names it, with its
// default paper where the printer says what that is; or the reason there
// is none to print on.
struct DefaultDestination {
    std::string name;
    std::optional<PaperSize> paper;
    std::string problem; // empty when there is a destination
};

DefaultDestination FindDefaultDestination();

// Sends a PDF document to `destination` as one job named `title`. Returns
// nothing once CUPS has accepted the whole job, or why it did not.
std::optional<std::string> SubmitPdf(const std::string& destination, const std::string& title,
                                     std::string_view pdf);

} // namespace vantrel
