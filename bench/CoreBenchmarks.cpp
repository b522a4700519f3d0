#include "bench/CoreBenchmarks.h"

#include "board/BoardStrength.h"
#include "board/GradeSearch.h"
#include "board/RequiredLoad.h"
#include "input/CheapestBoard.h"
#include "input/NewCase.h"
#include "pallet/LayerPattern.h"
#include "support/PricedCatalogue.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace vantrel::bench {
namespace {

// A spread of cases for which the ladder holds a grade, so that the search
// climbs different distances: the typical run's 10 kg case one and two
// pallets high (four steps, and all six single-wall steps before four
// double-wall ones), lighter and heavier ones, one of them two pallets high.
std::array<CaseData, 8> Cases()
{
    std::array<CaseData, 8> cases{};
    const float weights[] = {10, 10, 4, 6, 8, 12, 14, 20};
    const std::int16_t pallets[] = {1, 2, 1, 2, 1, 1, 1, 1};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        CaseData& data = cases[index];
        data.CaseLength = 400;
        data.CaseWidth = 300;
        data.CaseDepth = 250;
        data.WorkingPerimeter = 1400;
        data.CaseWeight = weights[index];
        data.LayersPerPallet = 5;
        data.PalletsHigh = pallets[index];
        data.TimeUnderLoad = 30;
        data.RelativeHumidity = 80;
        data.SafetyFactor = 2;
        data.PatternFactor = 1.35f;
        data.PalletTypeName = "STD";
        data.PalletWeight = 20;
        data.OuterLinerType = "K";
        data.InnerLinerType = "T3";
    }
    return cases;
}

void RequirementAndGradeSearch(benchmark::State& state)
{
    std::array<CaseData, 8> cases = Cases();
    std::size_t next = 0;
    for (auto _ : state) {
        CaseData& data = cases[next++ % cases.size()];
        data.FluteType = "B";
        CalcRequirement(data, data.SafetyFactor);
        FindRecommendedGrade(data);
        benchmark::DoNotOptimize(data.GradeCfl);
    }
    state.SetItemsProcessed(state.iterations());
}

// The bare baseline: one McKee estimate of a board, the smallest step of
// any search.
void OneMcKeeEstimate(benchmark::State& state)
{
    double ect = 6.3525;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ect);
        const double load = McKeeConstant * ect * McKeeRoot(0.308, 1400) / NewtonsPerKilogram;
        benchmark::DoNotOptimize(load);
    }
    state.SetItemsProcessed(state.iterations());
}

// The cheapest board of every one the priced mill's menus make, for the
// cases above: each requirement its own, the search run as RE-CALC runs
// it.
void CheapestBoardSearch(benchmark::State& state)
{
    const Catalogue catalogue = test::PricedCatalogue();
    std::array<CaseData, 8> cases = Cases();
    for (CaseData& data : cases) {
        data.FluteType = "B";
        CalcRequirement(data, data.SafetyFactor);
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CheapestBoard(cases[next++ % cases.size()], catalogue));
}

// The slowest of a sample of small cases on a big pallet: 121 × 83 mm
// footprints on a 1200 × 1000 pallet, 116 cases where the bounds allow
// 117, so that the searches run to their budgets.
void LayerPattern(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BestLayerPattern(1200, 1000, 121, 83).Count());
}

// The bare baseline: the same cases in rows and columns, all one way round.
void GridLayer(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<CasePlacement> cases;
        int length = 1200;
        int width = 1000;
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(width);
        for (int x = 0; x + 121 <= length; x += 121)
            for (int y = 0; y + 83 <= width; y += 83)
                cases.push_back({x, y, false});
        benchmark::DoNotOptimize(cases.data());
    }
}

} // namespace

void RegisterCoreBenchmarks()
{
    benchmark::RegisterBenchmark(RequirementAndGradeSearchName, RequirementAndGradeSearch);
    benchmark::RegisterBenchmark(McKeeBaselineName, OneMcKeeEstimate);
    benchmark::RegisterBenchmark(CheapestBoardName, CheapestBoardSearch)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(LayerPatternName, LayerPattern)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(GridLayerName, GridLayer);
}

} // namespace vantrel::bench
