#include "board/GradeSearch.h"

#include "board/BoardConstants.h"
#include "board/BoardStrength.h"
#include "board/PaperGrades.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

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

// Double wall for the search is "BC" in either case.
bool IsDoubleWall(std::string_view fluteType)
{
    return fluteType.size() == 2 && (fluteType[0] == 'B' || fluteType[0] == 'b') &&
           (fluteType[1] == 'C' || fluteType[1] == 'c');
}

// What a candidate board is looked up and worked out with, found once for
// all the steps of a search pass: the papers' family tables (none for a
// family the program does not know) and the flute.
struct CandidateTables {
    const GradeTable* outer;
    const GradeTable* inner;
    const GradeTable* fluting;
    const GradeTable* centre;
    bool doubleWall;
    const FluteConstants* flute;
    bool exactlyBC;
};

const GradeTable* TableOf(std::string_view familyCode)
{
    const GradeFamily* family = FindGradeFamily(familyCode);
    return family ? family->table : nullptr;
}

CandidateTables ResolveTables(const CaseData& data)
{
    const bool doubleWall = IsDoubleWall(data.FluteType);
    return {TableOf(data.OuterLinerType),
            TableOf(data.InnerLinerType),
            TableOf(data.FlutingType),
            doubleWall ? TableOf(data.CentreLinerType) : nullptr,
            doubleWall,
            &LookupFluteConstants(data.FluteType),
            data.FluteType == "BC"};
}

// A paper's tabulated crush value and the grammage its table reads it at.
struct ResolvedPaper {
    float weight;
    float crush;
};

std::optional<ResolvedPaper> Resolve(const GradeTable* table, float weight)
{
    float crush = 0;
    if (!table || !LookupCct(*table, weight, crush))
        return std::nullopt;
    return ResolvedPaper{weight, crush};
}

float Converted(float crush, void (*convert)(float&))
{
    convert(crush);
    return crush;
}

// A candidate board worked out apart from the case, so that a search only
// writes the one it settles on.
struct Candidate {
    BoardPapers papers;
    BoardStrength strength;
};

// The grammages a candidate is asked for.
struct Grammages {
    float outer;
    float inner;
    float fluting;
    float centre;
};

std::optional<Candidate> CandidateOf(const CandidateTables& tables, const Grammages& weights,
                                     float workingPerimeter)
{
    const auto outer = Resolve(tables.outer, weights.outer);
    const auto inner = Resolve(tables.inner, weights.inner);
    const auto fluting = Resolve(tables.fluting, weights.fluting);
    const auto centre =
        tables.doubleWall ? Resolve(tables.centre, weights.centre) : std::optional<ResolvedPaper>{};
    if (!outer || !inner || !fluting || (tables.doubleWall && !centre))
        return std::nullopt;

    Candidate candidate{};
    BoardPapers& papers = candidate.papers;
    papers.outerWeight = outer->weight;
    papers.innerWeight = inner->weight;
    papers.flutingWeight = fluting->weight;
    papers.outerCct = Converted(outer->crush, ConvertLinerCct);
    papers.innerCct = Converted(inner->crush, ConvertLinerCct);
    papers.flutingCct = Converted(fluting->crush, ConvertFlutingCct);
    if (tables.doubleWall) {
        papers.centreWeight = centre->weight;
        papers.centreCct = Converted(centre->crush, ConvertLinerCct);
    }
    candidate.strength = StrengthOf(papers, *tables.flute, tables.exactlyBC, workingPerimeter);
    return candidate;
}

// Puts a candidate into the case's board fields; a single-wall board leaves
// the centre liner as it was.
void Apply(CaseData& data, const Candidate& candidate, bool doubleWall)
{
    const BoardPapers& papers = candidate.papers;
    if (doubleWall) {
        data.CentreLinerWeight = papers.centreWeight;
        data.CentreLinerCct = papers.centreCct;
    }
    data.FlutingWeight = papers.flutingWeight;
    data.FlutingCct = papers.flutingCct;
    data.OuterLinerWeight = papers.outerWeight;
    data.OuterLinerCct = papers.outerCct;
    data.InnerLinerWeight = papers.innerWeight;
    data.InnerLinerCct = papers.innerCct;
    data.BoardEct = candidate.strength.ect;
    data.BoardCaliper = candidate.strength.caliper;
    data.GradeCfl = candidate.strength.cfl;
}

} // namespace

bool CalcCandidateStrength(CaseData& data)
{
    const CandidateTables tables = ResolveTables(data);
    const Grammages weights{data.OuterLinerWeight, data.InnerLinerWeight, data.FlutingWeight,
                            data.CentreLinerWeight};
    const std::optional<Candidate> candidate = CandidateOf(tables, weights, data.WorkingPerimeter);
    if (!candidate)
        return false;
    Apply(data, *candidate, tables.doubleWall);
    return true;
}

void FindRecommendedGrade(CaseData& data)
{
    constexpr float CentreLinerWeight = 115;
    // The last candidate worked out: a search that finds nothing strong
    // enough leaves its strength in the case.
    std::optional<Candidate> last;
    bool lastDoubleWall = false;
    for (;;) {
        data.CalcPerimeter = data.WorkingPerimeter;
        data.FlutingType = "FR";
        data.CentreLinerType = "T4";
        data.CentreLinerWeight = CentreLinerWeight;

        const CandidateTables tables = ResolveTables(data);
        for (const LadderStep& step : ladder) {
            const Grammages weights{step.outer, step.inner, step.fluting, CentreLinerWeight};
            std::optional<Candidate> candidate = CandidateOf(tables, weights, data.WorkingPerimeter);
            if (!candidate)
                continue;
            if (candidate->strength.cfl >= data.RequiredCfl) {
                Apply(data, *candidate, tables.doubleWall);
                return;
            }
            last = candidate;
            lastDoubleWall = tables.doubleWall;
        }
        if (tables.doubleWall)
            break;
        data.FluteType = "BC";
    }
    if (last)
        Apply(data, *last, lastDoubleWall);
    data.OuterLinerWeight = 0;
    data.InnerLinerWeight = 0;
    data.FlutingWeight = 0;
}

} // namespace vantrel
