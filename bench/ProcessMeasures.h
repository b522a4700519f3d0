#pragma once

#include <string>

namespace vantrel::bench {

struct StartFigures {
    double milliseconds; // from starting the process to its report
    double megabytes;    // peak resident memory then
};

struct Start {
    std::string program;
    std::string mode;
};

struct ComparedStarts {
    StartFigures program;
    StartFigures bare;
};

// Starts the program and the bare one in turn, `runs` times each after one
// start of each that only warms the caches, and reads the Probe's reports;
// the medians. Taking turns spreads whatever else the machine does over
// both alike.
ComparedStarts MeasureStarts(const Start& program, const Start& bare, int runs);

} // namespace vantrel::bench
