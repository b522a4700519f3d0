#pragma once

#include "caselist/CaseRows.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace vantrel::batch {

// The progress line: rows done and the rate, and where the list's size is
// known a bar of how far through it the run is with the time left:
// "[##########----------]  50 %  120000 rows  40000 rows/s  0:03 left".
std::string ProgressLine(std::size_t rows, double seconds, std::optional<double> share);

// Problems one a line; on a terminal, the progress line redrawn a few
// times a second on a line of its own, which each problem clears first.
// Everything goes to the one stream, standard error as a rule.
class ProgressReport final : public RunReport {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds RedrawEvery{250};

    // `listBytes`: the list's size, when it is a file.
    ProgressReport(std::ostream& out, bool terminal, std::optional<std::uintmax_t> listBytes,
                   Clock clock = std::chrono::steady_clock::now);
    ~ProgressReport() override;
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void Problem(std::string_view text) override;
    void Progress(std::size_t rows) override;
    void RowRead(std::size_t rows, std::size_t bytes) override;

private:
    void Draw(std::size_t rows, std::size_t bytes);

    std::ostream& m_out;
    bool m_terminal;
    std::optional<std::uintmax_t> m_listBytes;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_drawn;
    std::size_t m_bytes = 0;
    bool m_shown = false;
};

} // namespace vantrel::batch
