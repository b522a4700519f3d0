#include "batch/ProgressBar.h"

#include "text/Translation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::batch {
namespace {

constexpr int BarWidth = 20;

std::string Duration(double seconds)
{
    const long whole = std::lround(std::max(seconds, 0.0));
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

} // namespace

std::string ProgressLine(std::size_t rows, double seconds, std::optional<double> share)
{
    std::string line;
    if (share) {
        const double done = std::clamp(*share, 0.0, 1.0);
        const int filled = static_cast<int>(std::lround(done * BarWidth));
        line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
               std::string(static_cast<std::size_t>(BarWidth - filled), '-') + "] ";
        char percent[8];
        std::snprintf(percent, sizeof percent, "%3d %%", static_cast<int>(std::floor(done * 100)));
        line += percent;
        line += "  ";
    }
    line += WithArgs(Tr("ProgressBar", "%1 rows"), {std::to_string(rows)});
    if (seconds > 0) {
        line += "  " + WithArgs(Tr("ProgressBar", "%1 rows/s"),
                                {std::to_string(std::llround(double(rows) / seconds))});
        if (share && *share > 0 && *share < 1)
            line +=
                "  " + WithArgs(Tr("ProgressBar", "%1 left"), {Duration(seconds * (1 - *share) / *share)});
    }
    return line;
}

ProgressReport::ProgressReport(std::ostream& out, bool terminal, std::optional<std::uintmax_t> listBytes,
                               Clock clock)
    : m_out(out), m_terminal(terminal), m_listBytes(listBytes), m_clock(std::move(clock)), m_start(m_clock()),
      m_drawn(m_start)
{
}

ProgressReport::~ProgressReport()
{
    if (m_shown)
        m_out << "\n";
}

void ProgressReport::Problem(std::string_view text)
{
    if (m_shown)
        m_out << "\r\x1b[K";
    m_shown = false;
    m_out << text << "\n";
}

// The count at the end of a long run: drawn whatever the time.
void ProgressReport::Progress(std::size_t rows)
{
    if (m_terminal)
        Draw(rows, m_bytes);
}

void ProgressReport::RowRead(std::size_t rows, std::size_t bytes)
{
    m_bytes = bytes;
    if (m_terminal && m_clock() - m_drawn >= RedrawEvery)
        Draw(rows, bytes);
}

void ProgressReport::Draw(std::size_t rows, std::size_t bytes)
{
    m_drawn = m_clock();
    const double seconds = std::chrono::duration<double>(m_drawn - m_start).count();
    std::optional<double> share;
    if (m_listBytes && *m_listBytes > 0)
        share = double(bytes) / double(*m_listBytes);
    m_out << "\r" << ProgressLine(rows, seconds, share) << "\x1b[K" << std::flush;
    m_shown = true;
}

} // namespace vantrel::batch
