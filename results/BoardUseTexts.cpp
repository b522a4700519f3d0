#include "results/BoardUseTexts.h"

#include "board/BoardCost.h"
#include "board/CaseBlank.h"
#include "board/Catalogue.h"

#include <cmath>
#include <cstdio>

namespace vantrel {
namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Sum(double amount, const Catalogue& catalogue)
{
    return Fixed(amount, 4) + " " + catalogue.prices->currency;
}

std::string PricesDate(const Catalogue& catalogue)
{
    return catalogue.date.empty() ? std::string() : ", prices of " + catalogue.date;
}

} // namespace

std::string MillimetreText(double millimetres)
{
    return Fixed(millimetres, std::round(millimetres) == millimetres ? 0 : 1);
}

std::string MoneyText(double amount, const Catalogue& catalogue)
{
    return Sum(amount, catalogue) + PricesDate(catalogue);
}

std::vector<Figure> BoardUseFigures(const CaseData& data, bool hasBoard, std::int64_t casesPerPallet,
                                    const Catalogue& catalogue)
{
    std::vector<Figure> figures;
    const std::optional<CaseBlank> blank = BlankOf(data, catalogue);
    if (!blank) {
        figures.push_back({"Blank", "none: the case needs a length, width and depth above 0"});
        return figures;
    }
    figures.push_back({"Blank", MillimetreText(blank->Length()) + " \u00d7 " +
                                    MillimetreText(blank->Width()) +
                                    " mm (glue flap, four panels; flaps and depth)"});
    figures.push_back({"Area", Fixed(blank->AreaSquareMetres(), 4) + " m\u00b2"});
    if (!hasBoard) {
        figures.push_back({"Board", "none: no grade of the ladder carries the case"});
        return figures;
    }
    const double grammage = BoardGrammage(data, catalogue);
    const double mass = CaseBoardMass(*blank, data, catalogue);
    figures.push_back({"Board", Fixed(grammage, 1) + " g/m\u00b2"});
    figures.push_back({"Board a case", Fixed(mass, 3) + " kg"});
    if (!catalogue.prices)
        return figures;
    const std::optional<double> perSquareMetre = BoardCostPerSquareMetre(data, catalogue);
    const std::optional<CaseBoardCost> cost = CostOfCaseBoard(data, catalogue);
    if (!perSquareMetre || !cost) {
        figures.push_back({"Cost", "none: the price list has no price for a paper of this board"});
        return figures;
    }
    const double pallet = double(casesPerPallet);
    figures.push_back({"Cost a square metre", MoneyText(*perSquareMetre, catalogue)});
    figures.push_back({"Cost a case", MoneyText(cost->cost, catalogue)});
    figures.push_back({"Cost of 1000 cases", MoneyText(cost->cost * 1000, catalogue)});
    figures.push_back({"Cost of a pallet load", MoneyText(cost->cost * pallet, catalogue) + " (" +
                                                    std::to_string(casesPerPallet) + " cases)"});
    if (cost->carbon) {
        figures.push_back({"Carbon a case", Fixed(*cost->carbon, 3) + " kg CO2e"});
        figures.push_back({"Carbon of 1000 cases", Fixed(*cost->carbon * 1000, 1) + " kg CO2e"});
        figures.push_back({"Carbon of a pallet load", Fixed(*cost->carbon * pallet, 1) + " kg CO2e"});
    }
    return figures;
}

std::string CheapestBoardText(const std::string& designation, double cost, std::optional<double> shownCost,
                              const Catalogue& catalogue)
{
    std::string text = designation + ": " + Sum(cost, catalogue) + " a case";
    if (shownCost)
        text += *shownCost > cost ? ", " + Sum(*shownCost - cost, catalogue) + " less than the board shown"
                                  : ", the board shown costs no more";
    return text + PricesDate(catalogue);
}

} // namespace vantrel
