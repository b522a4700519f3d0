#include "board/GradeSearch.h"

#include "board/BoardConstants.h"
#include "board/BoardStrength.h"
#include "board/PaperGrades.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace vantrel {
namespace {

struct LadderStep {
    float outer;
    float inner;
    float fluting;
};

constexpr std::array<LadderStep, 6> ladder = {{
    {115, 115, 105},
    {140, 140, 105},
    {175, 186, 105},
    {175, 280, 105},
    {280, 280, 105},
    {280, 280, 150},
}};

bool IsDoubleWall(std::string fluteType)
{
    std::ranges::transform(fluteType, fluteType.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
    return fluteType == "BC";
}

// A paper's tabulated crush value and the grammage its table reads it at.
struct ResolvedPaper {
    float weight;
    float crush;
};

std::optional<ResolvedPaper> Resolve(std::string_view familyCode, float weight)
{
    const GradeFamily* family = FindGradeFamily(familyCode);
    float crush = 0;
    if (!family || !LookupCct(*family->table, weight, crush))
        return std::nullopt;
    return ResolvedPaper{weight, crush};
}

// Puts a resolved paper into its case fields, the crush value converted.
void Store(const ResolvedPaper& paper, float& weight, float& crush, void (*convert)(float&))
{
    weight = paper.weight;
    crush = paper.crush;
    convert(crush);
}

} // namespace

bool CalcCandidateStrength(CaseData& data)
{
    const bool doubleWall = IsDoubleWall(data.FluteType);
    const auto outer = Resolve(data.OuterLinerType, data.OuterLinerWeight);
    const auto inner = Resolve(data.InnerLinerType, data.InnerLinerWeight);
    const auto fluting = Resolve(data.FlutingType, data.FlutingWeight);
    const auto centre =
        doubleWall ? Resolve(data.CentreLinerType, data.CentreLinerWeight) : std::optional<ResolvedPaper>{};
    if (!outer || !inner || !fluting || (doubleWall && !centre))
        return false;

    if (doubleWall)
        Store(*centre, data.CentreLinerWeight, data.CentreLinerCct, ConvertLinerCct);
    Store(*fluting, data.FlutingWeight, data.FlutingCct, ConvertFlutingCct);
    Store(*outer, data.OuterLinerWeight, data.OuterLinerCct, ConvertLinerCct);
    Store(*inner, data.InnerLinerWeight, data.InnerLinerCct, ConvertLinerCct);

    CalcBoardStrength(data);
    return true;
}

void FindRecommendedGrade(CaseData& data)
{
    for (;;) {
        data.CalcPerimeter = data.WorkingPerimeter;
        data.FlutingType = "FR";
        data.FlutingWeight = 105;
        data.CentreLinerType = "T4";
        data.CentreLinerWeight = 115;

        for (const LadderStep& step : ladder) {
            data.OuterLinerWeight = step.outer;
            data.InnerLinerWeight = step.inner;
            data.FlutingWeight = step.fluting;
            if (CalcCandidateStrength(data) && data.GradeCfl >= data.RequiredCfl)
                return;
        }
        if (IsDoubleWall(data.FluteType))
            break;
        data.FluteType = "BC";
    }
    data.OuterLinerWeight = 0;
    data.InnerLinerWeight = 0;
    data.FlutingWeight = 0;
}

} // namespace vantrel
