#include "bench/CoreBenchmarks.h"

#include "board/BoardStrength.h"
#include "board/GradeSearch.h"
#include "board/RequiredLoad.h"
#include "input/NewCase.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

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

} // namespace

void RegisterCoreBenchmarks()
{
    benchmark::RegisterBenchmark(RequirementAndGradeSearchName, RequirementAndGradeSearch);
    benchmark::RegisterBenchmark(McKeeBaselineName, OneMcKeeEstimate);
}

} // namespace vantrel::bench
