#include "bench/BatchSpeedUps.h"

#include "batch/CaseList.h"
#include "batch/UsableCores.h"
#include "board/Catalogue.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace vantrel::bench {
namespace {

class QuietReport final : public RunReport {
public:
    void Problem(std::string_view) override {}
    void Progress(std::size_t) override {}
};

std::string DistinctFootprints(int rows)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> side(60, 160);
    std::set<std::pair<int, int>> seen;
    std::string list = "name,length,width,depth,weight,layers,pallets\n";
    while (static_cast<int>(seen.size()) < rows) {
        const int one = side(random);
        const int other = side(random);
        if (!seen.emplace(std::max(one, other), std::min(one, other)).second)
            continue;
        list += "p," + std::to_string(std::max(one, other)) + "," + std::to_string(std::min(one, other)) +
                ",100,2,5,1\n";
    }
    return list;
}

std::string OneFootprint(int rows)
{
    std::string list = "name,length,width,depth,weight,layers,pallets\n";
    for (int row = 0; row < rows; ++row)
        list += "r" + std::to_string(row) + ",400,300,250,10,5,1\n";
    return list;
}

double Seconds(const std::string& list, int jobs)
{
    std::istringstream in(list);
    std::ostringstream out;
    QuietReport report;
    const auto start = std::chrono::steady_clock::now();
    batch::RunCaseList(in, out, report,
                       {.format = {}, .layouts = nullptr, .catalogue = &BuiltInCatalogue(), .jobs = jobs});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

BatchSpeedUp Measure(std::string name, int rows, const std::string& list)
{
    const int jobs = batch::UsableCores();
    return {std::move(name), rows, jobs, Seconds(list, 1), Seconds(list, jobs)};
}

} // namespace

std::vector<BatchSpeedUp> MeasureBatchSpeedUps()
{
    return {Measure("distinct 60-160 mm footprints", 2000, DistinctFootprints(2000)),
            Measure("rows of one footprint", 200000, OneFootprint(200000))};
}

} // namespace vantrel::bench
