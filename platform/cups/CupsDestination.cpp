#include "platform/cups/CupsDestination.h"

#include <cups/cups.h>

#include <memory>

namespace vantrel {
namespace {

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// CUPS's own words, without the full stop they end in, for they go
// inside a sentence.
std::string LastError()
{
    const char* text = cupsLastErrorString();
    std::string error = text && *text ? text : "unknown error";
    if (error.ends_with('.'))
        error.pop_back();
    return error;
}

constexpr int ConnectTimeoutMs = 5000;

// CUPS says only "no default destination" whether or not the server
// answered, so a missing server is told apart by trying to reach it.
bool ServerAnswers()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectTimeoutMs, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

// CUPS gives sizes in hundredths of a millimetre.
double Millimetres(int hundredths)
{
    return hundredths / 100.0;
}

std::optional<PaperSize> DefaultPaper(cups_dest_t& destination)
{
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, &destination));
    cups_size_t size;
    if (!info || !cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, &destination, info.get(), 0, &size) ||
        size.width <= 0 || size.length <= 0)
        return std::nullopt;
    return PaperSize{Millimetres(size.width), Millimetres(size.length), Millimetres(size.left),
                     Millimetres(size.right), Millimetres(size.top),    Millimetres(size.bottom)};
}

std::string Refused(const std::string& destination)
{
    return "the printer " + destination + " did not take the job (" + LastError() + ")";
}

// The job is cancelled, so that no part of it prints; the reason is taken
// before the cancel overwrites it.
std::string Cancelled(const std::string& destination, int job)
{
    std::string problem = Refused(destination);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, destination.c_str(), job, 0);
    return problem;
}

} // namespace

DefaultDestination FindDefaultDestination()
{
    const std::unique_ptr<cups_dest_t, DestinationFree> destination(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!destination) {
        if (!ServerAnswers())
            return {{}, {}, "the print service at " + std::string(cupsServer()) + " could not be reached"};
        return {{}, {}, "no default printer is set up"};
    }
    return {destination->name, DefaultPaper(*destination), {}};
}

std::optional<std::string> SubmitPdf(const std::string& destination, const std::string& title,
                                     std::string_view pdf)
{
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destination.c_str(), title.c_str(), 0, nullptr);
    if (job == 0)
        return Refused(destination);

    if (cupsStartDocument(CUPS_HTTP_DEFAULT, destination.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return Cancelled(destination, job);
    const bool written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // A started document is always finished, which closes its request,
    // even after a failed write.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, destination.c_str()) == IPP_STATUS_OK;
    if (written && finished)
        return std::nullopt;
    return Cancelled(destination, job);
}

} // namespace vantrel
