#include "input/CheapestBoard.h"

#include "board/BoardConstants.h"
#include "board/BoardCost.h"
#include "board/BoardStrength.h"
#include "board/CaseBlank.h"
#include "board/Catalogue.h"
#include "board/PaperGrades.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vantrel {
namespace {

// A paper as the grade dialog stores it: the grammage after the table's
// alias, the crush value converted, and its price.
struct Paper {
    PaperChoice choice;
    float weight;
    float cct;
    double pricePerTonne;

    double Cost() const { return weight * pricePerTonne; }
};

using Conversion = void (*)(float&, const Catalogue&);

// Every priced paper the menu's families offer with a crush value, cheapest
// first; a paper of another family with the same grammage, crush value and
// price (families sharing a table) only once.
std::vector<Paper> MenuPapers(const NumberedMenu& menu, Conversion convert, const Catalogue& catalogue)
{
    std::vector<Paper> papers;
    std::set<std::tuple<float, float, double>> seen;
    std::set<std::string> families;
    for (const MenuEntry& entry : menu.entries) {
        const GradeFamily* family = entry.code.empty() ? nullptr : FindGradeFamily(entry.code, catalogue);
        if (!family || !families.insert(entry.code).second)
            continue;
        for (const PaperGrade& grade : family->table->grades) {
            float weight = grade.grammage;
            float crush = 0;
            if (!LookupCct(*family->table, weight, crush))
                continue;
            const std::optional<double> price = PaperPricePerTonne(*family->table, weight, catalogue);
            if (!price)
                continue;
            convert(crush, catalogue);
            if (seen.emplace(weight, crush, *price).second)
                papers.push_back({{family->code, grade.grammage}, weight, crush, *price});
        }
    }
    std::ranges::stable_sort(papers, {}, &Paper::Cost);
    return papers;
}

std::vector<std::string> MenuFlutes(const Catalogue& catalogue)
{
    std::vector<std::string> flutes;
    for (const MenuEntry& entry : catalogue.fluteMenu.entries)
        if (!entry.code.empty() && std::ranges::find(flutes, entry.code) == flutes.end())
            flutes.push_back(entry.code);
    return flutes;
}

// An outer and an inner liner, with their cost, crush values and
// grammages summed.
struct LinerPair {
    const Paper* outer;
    const Paper* inner;
    double cost;
    double cct;
    double weight;
};

// The pairs of liners, cheapest first, less those a cheaper pair makes
// useless: one with more crush (by a margin far beyond rounding, as the
// board's ECT adds the papers up in another order) and as much paper
// carries whatever they carry, the board's failure load rising with both.
std::vector<LinerPair> UsefulPairs(const std::vector<Paper>& liners)
{
    std::vector<LinerPair> pairs;
    pairs.reserve(liners.size() * liners.size());
    for (const Paper& outer : liners)
        for (const Paper& inner : liners)
            pairs.push_back({&outer, &inner, outer.Cost() + inner.Cost(), double(outer.cct) + inner.cct,
                             double(outer.weight) + inner.weight});
    std::ranges::stable_sort(pairs, {}, &LinerPair::cost);
    std::vector<LinerPair> useful;
    for (std::size_t first = 0; first < pairs.size();) {
        std::size_t end = first;
        while (end < pairs.size() && pairs[end].cost == pairs[first].cost)
            ++end;
        const std::size_t cheaper = useful.size();
        for (std::size_t index = first; index < end; ++index) {
            const LinerPair& pair = pairs[index];
            const bool outdone =
                std::any_of(useful.begin(), useful.begin() + static_cast<std::ptrdiff_t>(cheaper),
                            [&pair](const LinerPair& other) {
                                return other.cct >= pair.cct + 1e-9 * (1 + std::abs(pair.cct)) &&
                                       other.weight >= pair.weight;
                            });
            if (!outdone)
                useful.push_back(pair);
        }
        first = end;
    }
    return useful;
}

class Search {
public:
    Search(const CaseData& data, const Catalogue& catalogue)
        : m_data(data), m_catalogue(catalogue),
          m_liners(MenuPapers(catalogue.linerMenu, ConvertLinerCct, catalogue)),
          m_flutings(MenuPapers(catalogue.flutingMenu, ConvertFlutingCct, catalogue)),
          m_pairs(UsefulPairs(m_liners)), m_shortfall(data.RequiredCfl, data.WorkingPerimeter, catalogue)
    {
    }

    std::optional<PricedBoard> Run()
    {
        if (m_liners.empty() || m_flutings.empty())
            return std::nullopt;
        for (const std::string& flute : MenuFlutes(m_catalogue)) {
            const bool doubleWall = flute == m_catalogue.doubleWallFlute;
            const double takeUp = FlutingTakeUp(flute, m_catalogue);
            for (const Paper& fluting : m_flutings) {
                if (!doubleWall) {
                    Liners(flute, takeUp, fluting, nullptr);
                    continue;
                }
                for (const Paper& centre : m_liners)
                    Liners(flute, takeUp, fluting, &centre);
            }
        }
        return m_best;
    }

private:
    // Papers' cost sums are compared before the board's cost is worked
    // out the one way every cost is; a margin keeps rounding from passing
    // over an equal board that is lighter.
    bool Beyond(double papersCost) const { return m_best && papersCost > m_bestPapers * (1 + 1e-12) + 1e-9; }

    void Liners(const std::string& flute, double takeUp, const Paper& fluting, const Paper* centre)
    {
        const double base = fluting.Cost() * takeUp + (centre ? centre->Cost() : 0.0);
        const FluteConstants& constants = LookupFluteConstants(flute, m_catalogue);
        for (const LinerPair& pair : m_pairs) {
            const double papersCost = base + pair.cost;
            if (Beyond(papersCost))
                break;
            const Paper& outer = *pair.outer;
            const Paper& inner = *pair.inner;
            const BoardPapers papers{outer.weight, inner.weight, fluting.weight, centre ? centre->weight : 0,
                                     outer.cct,    inner.cct,    fluting.cct,    centre ? centre->cct : 0};
            const BoardSection section = SectionOf(papers, constants, centre != nullptr, m_catalogue);
            if (m_shortfall.FallsClearlyShort(section))
                continue;
            const float cfl = CaseFailureLoad(section, m_data.WorkingPerimeter, m_catalogue);
            if (!(cfl >= m_data.RequiredCfl))
                continue;
            Consider(flute, takeUp, outer, inner, fluting, centre, papers, papersCost, cfl);
        }
    }

    void Consider(const std::string& flute, double takeUp, const Paper& outer, const Paper& inner,
                  const Paper& fluting, const Paper* centre, const BoardPapers& papers, double papersCost,
                  float cfl)
    {
        const auto priced = [](const Paper& paper) { return PricedPaper{paper.weight, paper.pricePerTonne}; };
        const double cost = BoardCostPerSquareMetre(
            priced(outer), priced(inner), priced(fluting),
            centre ? std::optional<PricedPaper>(priced(*centre)) : std::nullopt, takeUp, m_catalogue);
        const double grammage = BoardGrammage(papers, centre != nullptr, takeUp);
        if (m_best && std::tie(cost, grammage) >= std::tie(m_best->costPerSquareMetre, m_best->grammage))
            return;
        BoardChoice board{flute, outer.choice, inner.choice, fluting.choice, std::nullopt};
        if (centre)
            board.centre = centre->choice;
        m_best = PricedBoard{std::move(board), cost, grammage, cfl};
        m_bestPapers = papersCost;
    }

    const CaseData& m_data;
    const Catalogue& m_catalogue;
    std::vector<Paper> m_liners;
    std::vector<Paper> m_flutings;
    std::vector<LinerPair> m_pairs;
    ShortfallTest m_shortfall;
    std::optional<PricedBoard> m_best;
    double m_bestPapers = 0;
};

} // namespace

TakenBoard TakeBoard(const CaseData& data, const BoardChoice& board, const Catalogue& catalogue)
{
    TakenBoard taken{data, std::nullopt};
    ApplyBoardChoice(taken.data, board, catalogue);
    taken.cost = CostOfCaseBoard(taken.data, catalogue);
    return taken;
}

std::optional<PricedBoard> CheapestBoard(const CaseData& data, const Catalogue& catalogue)
{
    if (!catalogue.prices)
        return std::nullopt;
    return Search(data, catalogue).Run();
}

} // namespace vantrel
