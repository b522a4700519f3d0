#pragma once

#include <string>

namespace vantrel::bench {

struct StartFigures {
    double milliseconds; // from starting the process to its report
    double megabytes;    // peak resident memory then
};

// Starts `program mode` and reads the Probe's report; the medians of `runs`
// starts, after one start that only warms the caches.
StartFigures MeasureStart(const std::string& program, const std::string& mode, int runs);

} // namespace vantrel::bench
