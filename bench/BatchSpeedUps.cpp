#include "bench/BatchSpeedUps.h"

#include "batch/CaseList.h"
#include "batch/MatrixList.h"
#include "batch/UsableCores.h"
#include "board/Catalogue.h"
#include "board/PalletLoad.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <utility>

namespace vantrel::bench {
namespace {

class QuietReport final : public RunReport {
public:
    void Problem(std::string_view) override {}
    void Progress(std::size_t) override {}
};

// Every footprint of 60 to 160 mm on each standard pallet, each its own
// layer, in a random order.
std::string DistinctLayers(int rows)
{
    std::vector<std::pair<std::pair<int, int>, PalletSize>> layers;
    for (int length = 60; length <= 160; ++length)
        for (int width = 60; width <= length; ++width)
            for (const PalletSize& pallet : StandardPallets)
                layers.push_back({{length, width}, pallet});
    std::shuffle(layers.begin(), layers.end(), std::mt19937(5));
    layers.resize(std::min(layers.size(), static_cast<std::size_t>(rows)));
    std::string list = "name,length,width,depth,weight,layers,pallets,pallet_size\n";
    for (const auto& [footprint, pallet] : layers)
        list += "p," + std::to_string(footprint.first) + "," + std::to_string(footprint.second) +
                ",100,2,5,1," + std::to_string(pallet.length) + "x" + std::to_string(pallet.width) + "\n";
    return list;
}

std::string OneFootprint(int rows)
{
    std::string list = "name,length,width,depth,weight,layers,pallets\n";
    for (int row = 0; row < rows; ++row)
        list += "r" + std::to_string(row) + ",400,300,250,10,5,1\n";
    return list;
}

double Seconds(const std::string& list, int jobs, bool matrices)
{
    std::istringstream in(list);
    std::ostringstream out;
    QuietReport report;
    const auto start = std::chrono::steady_clock::now();
    if (matrices)
        batch::RunMatrixList(in, out, report,
                             {.format = {}, .table = false, .catalogue = &BuiltInCatalogue(), .jobs = jobs});
    else
        batch::RunCaseList(
            in, out, report,
            {.format = {}, .layouts = nullptr, .catalogue = &BuiltInCatalogue(), .jobs = jobs});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

BatchSpeedUp Measure(std::string name, int rows, const std::string& list, bool matrices = false)
{
    const int jobs = batch::UsableCores();
    return {std::move(name), rows, jobs, Seconds(list, 1, matrices), Seconds(list, jobs, matrices)};
}

} // namespace

std::vector<BatchSpeedUp> MeasureBatchSpeedUps()
{
    return {Measure("distinct 60-160 mm layers", 20000, DistinctLayers(20000)),
            Measure("rows of one footprint", 1000000, OneFootprint(1000000)),
            Measure("matrices of one footprint", 20000, OneFootprint(20000), true)};
}

} // namespace vantrel::bench
