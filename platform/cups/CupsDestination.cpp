#include "platform/cups/CupsDestination.h"

#include "platform/cups/CupsLibrary.h"
#include "text/Translation.h"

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

std::string NoLibrary()
{
    return WithArgs(Tr("PrintProblem", "the printing library libcups could not be loaded (%1)"),
                    {CupsLoadProblem()});
}

// CUPS's own words, without the full stop they end in, for they go
// inside a sentence.
std::string LastError(const CupsLibrary& cups)
{
    const char* text = cups.lastErrorString();
    std::string error = text && *text ? text : Tr("PrintProblem", "unknown error");
    if (error.ends_with('.'))
        error.pop_back();
    return error;
}

constexpr int ConnectTimeoutMs = 5000;
// A print service that says nothing for this long has stopped answering:
// the request is given up rather than waited for without end.
constexpr double AnswerTimeoutSeconds = 5.0;

// A connection of its own to the print service, for one job on one
// thread, that gives up a request the service does not answer.
class Connection {
public:
    explicit Connection(const CupsLibrary& cups)
        : m_cups(cups), m_http(cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(),
                                            1, ConnectTimeoutMs, nullptr))
    {
        if (m_http)
            m_cups.setTimeout(m_http, AnswerTimeoutSeconds, GiveUp, &m_timedOut);
    }
    ~Connection()
    {
        if (m_http)
            m_cups.close(m_http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* Get() const { return m_http; }
    bool TimedOut() const { return m_timedOut; }
    std::string Unreachable() const
    {
        return WithArgs(Tr("PrintProblem", "the print service at %1 could not be reached"),
                        {m_cups.server()});
    }
    std::string Silent() const
    {
        return WithArgs(Tr("PrintProblem", "the print service at %1 did not answer"), {m_cups.server()});
    }

private:
    static int GiveUp(http_t*, void* timedOut)
    {
        *static_cast<bool*>(timedOut) = true;
        return 0;
    }

    const CupsLibrary& m_cups;
    http_t* m_http;
    bool m_timedOut = false;
};

// CUPS gives sizes in hundredths of a millimetre.
double Millimetres(int hundredths)
{
    return hundredths / 100.0;
}

std::optional<PaperSize> DefaultPaper(const CupsLibrary& cups, http_t* http, cups_dest_t& destination)
{
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cups.copyDestInfo(http, &destination), {&cups});
    cups_size_t size;
    if (!info || !cups.getDestMediaDefault(http, &destination, info.get(), 0, &size) || size.width <= 0 ||
        size.length <= 0)
        return std::nullopt;
    return PaperSize{Millimetres(size.width), Millimetres(size.length), Millimetres(size.left),
                     Millimetres(size.right), Millimetres(size.top),    Millimetres(size.bottom)};
}

std::string Refused(const CupsLibrary& cups, const Connection& connection, const std::string& destination)
{
    if (connection.TimedOut())
        return connection.Silent();
    return WithArgs(Tr("PrintProblem", "the printer %1 did not take the job (%2)"),
                    {destination, LastError(cups)});
}

// The job is cancelled, so that no part of it prints; the reason is taken
// before the cancel overwrites it.
std::string Cancelled(const CupsLibrary& cups, const Connection& connection, const std::string& destination,
                      int job)
{
    std::string problem = Refused(cups, connection, destination);
    cups.cancelJob(connection.Get(), destination.c_str(), job, 0);
    return problem;
}

} // namespace

DefaultDestination FindDefaultDestination()
{
    const CupsLibrary* cups = LoadCups();
    if (!cups)
        return {{}, {}, NoLibrary()};
    const Connection connection(*cups);
    if (!connection.Get())
        return {{}, {}, connection.Unreachable()};
    const std::unique_ptr<cups_dest_t, DestinationFree> destination(
        cups->getNamedDest(connection.Get(), nullptr, nullptr), {cups});
    if (!destination)
        return {{},
                {},
                connection.TimedOut() ? connection.Silent()
                                      : Tr("PrintProblem", "no default printer is set up")};
    return {destination->name, DefaultPaper(*cups, connection.Get(), *destination), {}};
}

std::optional<std::string> SubmitPdf(const std::string& destination, const std::string& title,
                                     std::string_view pdf)
{
    const CupsLibrary* cups = LoadCups();
    if (!cups)
        return NoLibrary();
    const Connection connection(*cups);
    if (!connection.Get())
        return connection.Unreachable();
    http_t* http = connection.Get();
    const int job = cups->createJob(http, destination.c_str(), title.c_str(), 0, nullptr);
    if (job == 0)
        return Refused(*cups, connection, destination);

    if (cups->startDocument(http, destination.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return Cancelled(*cups, connection, destination, job);
    const bool written = cups->writeRequestData(http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // A started document is always finished, which closes its request,
    // even after a failed write.
    const bool finished = cups->finishDocument(http, destination.c_str()) == IPP_STATUS_OK;
    if (written && finished)
        return std::nullopt;
    return Cancelled(*cups, connection, destination, job);
}

} // namespace vantrel
