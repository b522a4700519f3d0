// The progress line on a terminal: what it says, how often it is drawn,
// and that problems and non-terminals see none of it.
#include "batch/ProgressBar.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantrel {
namespace {

using namespace batch;

TEST(BatchProgress, TheLineSaysRowsRateShareAndTimeLeft)
{
    EXPECT_EQ(ProgressLine(120000, 3.0, 0.5),
              "[##########----------]  50 %  120000 rows  40000 rows/s  0:03 left");
    // 2 % in 100 s: 4900 s to go.
    EXPECT_EQ(ProgressLine(1000, 100, 0.02),
              "[--------------------]   2 %  1000 rows  10 rows/s  1:21:40 left");
    // From standard input the size is not known; at the start no rate.
    EXPECT_EQ(ProgressLine(5, 0, std::nullopt), "5 rows");
    EXPECT_EQ(ProgressLine(7, 2, std::nullopt), "7 rows  4 rows/s");
    EXPECT_EQ(ProgressLine(10, 1, 1.0), "[####################] 100 %  10 rows  10 rows/s");
}

TEST(BatchProgress, IsRedrawnAFewTimesASecondAndOnlyOnATerminal)
{
    std::chrono::steady_clock::time_point now{};
    const auto clock = [&now] { return now; };
    std::ostringstream terminal;
    {
        ProgressReport report(terminal, true, 1000, clock);
        now += std::chrono::milliseconds(100);
        report.RowRead(1, 10);
        EXPECT_EQ(terminal.str(), "");
        now += std::chrono::milliseconds(200);
        report.RowRead(2, 500);
        EXPECT_EQ(terminal.str().substr(0, 24), "\r[##########----------] ");
        report.RowRead(3, 510);
        const std::size_t drawn = terminal.str().size();
        report.Problem("line 4, column \"weight\": \"x\" is not a number");
        EXPECT_EQ(terminal.str().substr(drawn), "\r\x1b[Kline 4, column \"weight\": \"x\" is not a number\n");
    }
    EXPECT_EQ(terminal.str().back(), '\n');

    std::ostringstream pipe;
    {
        ProgressReport report(pipe, false, 1000, clock);
        now += std::chrono::seconds(5);
        report.RowRead(100000, 900);
        report.Progress(100000);
        report.Problem("line 9, column \"layers\": \"0\" is below 1");
    }
    EXPECT_EQ(pipe.str(), "line 9, column \"layers\": \"0\" is below 1\n");
}

} // namespace
} // namespace vantrel
