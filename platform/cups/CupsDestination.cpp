#include "platform/cups/CupsDestination.h"

#include "platform/cups/CupsLibrary.h"

#include <memory>

namespace vantrel {
namespace {

struct DestinationFree {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* destination) const { cups->freeDests(1, destination); }
};
struct InfoFree {
    const CupsLibrary* cups;
    void operator()(cups_dinfo_t* info) const { cups->freeDestInfo(info); }
};

constexpr const char* NoLibrary = "the printing library libcups could not be loaded";

// CUPS's own words, without the full stop they end in, for they go
// inside a sentence.
std::string LastError(const CupsLibrary& cups)
{
    const char* text = cups.lastErrorString();
    std::string error = text && *text ? text : "unknown error";
    if (error.ends_with('.'))
        error.pop_back();
    return error;
}

constexpr int ConnectTimeoutMs = 5000;

// CUPS says only "no default destination" whether or not the server
// answered, so a missing server is told apart by trying to reach it.
bool ServerAnswers(const CupsLibrary& cups)
{
    http_t* http = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
                                ConnectTimeoutMs, nullptr);
    if (!http)
        return false;
    cups.close(http);
    return true;
}

// CUPS gives sizes in hundredths of a millimetre.
double Millimetres(int hundredths)
{
    return hundredths / 100.0;
}

std::optional<PaperSize> DefaultPaper(const CupsLibrary& cups, cups_dest_t& destination)
{
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cups.copyDestInfo(CUPS_HTTP_DEFAULT, &destination),
                                                       {&cups});
    cups_size_t size;
    if (!info || !cups.getDestMediaDefault(CUPS_HTTP_DEFAULT, &destination, info.get(), 0, &size) ||
        size.width <= 0 || size.length <= 0)
        return std::nullopt;
    return PaperSize{Millimetres(size.width), Millimetres(size.length), Millimetres(size.left),
                     Millimetres(size.right), Millimetres(size.top),    Millimetres(size.bottom)};
}

std::string Refused(const CupsLibrary& cups, const std::string& destination)
{
    return "the printer " + destination + " did not take the job (" + LastError(cups) + ")";
}

// The job is cancelled, so that no part of it prints; the reason is taken
// before the cancel overwrites it.
std::string Cancelled(const CupsLibrary& cups, const std::string& destination, int job)
{
    std::string problem = Refused(cups, destination);
    cups.cancelJob(CUPS_HTTP_DEFAULT, destination.c_str(), job, 0);
    return problem;
}

} // namespace

DefaultDestination FindDefaultDestination()
{
    const CupsLibrary* cups = LoadCups();
    if (!cups)
        return {{}, {}, NoLibrary};
    const std::unique_ptr<cups_dest_t, DestinationFree> destination(
        cups->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), {cups});
    if (!destination) {
        if (!ServerAnswers(*cups))
            return {{}, {}, "the print service at " + std::string(cups->server()) + " could not be reached"};
        return {{}, {}, "no default printer is set up"};
    }
    return {destination->name, DefaultPaper(*cups, *destination), {}};
}

std::optional<std::string> SubmitPdf(const std::string& destination, const std::string& title,
                                     std::string_view pdf)
{
    const CupsLibrary* cups = LoadCups();
    if (!cups)
        return NoLibrary;
    const int job = cups->createJob(CUPS_HTTP_DEFAULT, destination.c_str(), title.c_str(), 0, nullptr);
    if (job == 0)
        return Refused(*cups, destination);

    if (cups->startDocument(CUPS_HTTP_DEFAULT, destination.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return Cancelled(*cups, destination, job);
    const bool written =
        cups->writeRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // A started document is always finished, which closes its request,
    // even after a failed write.
    const bool finished = cups->finishDocument(CUPS_HTTP_DEFAULT, destination.c_str()) == IPP_STATUS_OK;
    if (written && finished)
        return std::nullopt;
    return Cancelled(*cups, destination, job);
}

} // namespace vantrel
