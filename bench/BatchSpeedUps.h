#pragma once

#include <string>
#include <vector>

namespace vantrel::bench {

// A list run by the batch tool's own code on one job and on every core the
// process may use, in the same run: its rows, both times and their ratio.
struct BatchSpeedUp {
    std::string name;
    int rows = 0;
    int jobs = 0;
    double oneJobSeconds = 0;
    double allJobsSeconds = 0;
};

// 20 000 distinct layers of 60 to 160 mm footprints on the standard
// pallets, each searched once; a million rows of one footprint, whose
// layer is worked out once; and the what-if matrices of 20 000 rows.
std::vector<BatchSpeedUp> MeasureBatchSpeedUps();

} // namespace vantrel::bench
