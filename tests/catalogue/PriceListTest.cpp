#include "board/BoardCost.h"
#include "board/CaseBlank.h"
#include "catalogue/CatalogueFile.h"
#include "support/PricedCatalogue.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

CaseData StartUpCase(const char* outer, float outerWeight)
{
    CaseData data;
    data.CaseLength = 400;
    data.CaseWidth = 300;
    data.CaseDepth = 250;
    data.FluteType = "B";
    data.OuterLinerType = outer;
    data.OuterLinerWeight = outerWeight;
    data.InnerLinerType = "T3";
    data.InnerLinerWeight = 280;
    data.FlutingType = "FR";
    data.FlutingWeight = 105;
    return data;
}

// By hand, at K 700, T3 500, FR 400 a tonne and 0.12 a square metre: the
// start-up board 175K/280T3/B with 105 fluting costs (175 × 700 + 280 ×
// 500 + 105 × 1.35 × 400) / 10⁶ + 0.12 = 0.4392 a square metre, 0.354621
// a case on its 0.807426 m² blank, and bears 0.481832 kg × 491 / 1000 =
// 0.236580 kg CO2e. T1 costs 600 a tonne but its 200 g/m² grade 420 of
// its own: 200T1 outside, (84 000 + 140 000 + 56 700) / 10⁶ + 0.12; 190T1
// at the table's price, (114 000 + 140 000 + 56 700) / 10⁶ + 0.12.
TEST(PriceList, CostsTheBoardByHand)
{
    const Catalogue catalogue = test::PricedCatalogue();
    ASSERT_TRUE(catalogue.prices);
    EXPECT_EQ(catalogue.prices->currency, "EUR");
    const std::optional<CaseBoardCost> cost = CostOfCaseBoard(StartUpCase("K", 175), catalogue);
    ASSERT_TRUE(cost);
    EXPECT_NEAR(*BoardCostPerSquareMetre(StartUpCase("K", 175), catalogue), 0.4392, 1e-12);
    EXPECT_NEAR(cost->cost, 0.4392 * 0.807426, 1e-12);
    ASSERT_TRUE(cost->carbon);
    EXPECT_NEAR(*cost->carbon, 0.807426 * 596.75 / 1000 * 491 / 1000, 1e-12);
    EXPECT_NEAR(*BoardCostPerSquareMetre(StartUpCase("T1", 200), catalogue), 0.4007, 1e-12);
    EXPECT_NEAR(*BoardCostPerSquareMetre(StartUpCase("T1", 190), catalogue), 0.4307, 1e-12);
}

// No price, no cost: the built-in catalogue, a paper of a family the
// catalogue does not hold, a table the mill gives no price.
TEST(PriceList, NoPriceNoCost)
{
    EXPECT_FALSE(CostOfCaseBoard(StartUpCase("K", 175), BuiltInCatalogue()));
    const Catalogue catalogue = test::PricedCatalogue();
    EXPECT_FALSE(CostOfCaseBoard(StartUpCase("X", 175), catalogue));
    std::string text = test::PricedCatalogueText();
    text.erase(text.find("price_per_tonne = 700\n"), std::string("price_per_tonne = 700\n").size());
    const CatalogueReading reading = ReadCatalogue(text, "unpriced-kraft.toml");
    ASSERT_FALSE(reading.problem) << reading.problem->Text();
    EXPECT_FALSE(CostOfCaseBoard(StartUpCase("K", 175), *reading.catalogue));
    EXPECT_TRUE(CostOfCaseBoard(StartUpCase("T1", 175), *reading.catalogue));
}

// Written and read back, the prices are the same; a price list needs its
// currency, and figures short of a billion.
TEST(PriceList, ReadsBackAndNeedsACurrency)
{
    const Catalogue catalogue = test::PricedCatalogue();
    const CatalogueReading again = ReadCatalogue(CatalogueText(catalogue), "again.toml");
    ASSERT_FALSE(again.problem) << again.problem->Text();
    EXPECT_EQ(CatalogueText(*again.catalogue), CatalogueText(catalogue));
    EXPECT_EQ(CostOfCaseBoard(StartUpCase("T1", 200), *again.catalogue)->cost,
              CostOfCaseBoard(StartUpCase("T1", 200), catalogue)->cost);
    std::string text = test::PricedCatalogueText();
    text.replace(text.rfind("currency = \"EUR\""), 16, "currency = \"\"");
    const CatalogueReading bad = ReadCatalogue(text, "bad.toml");
    ASSERT_TRUE(bad.problem);
    EXPECT_NE(bad.problem->what.find("currency"), std::string::npos);
    // A price that would run a cost to infinity is refused where it stands.
    text = test::PricedCatalogueText();
    text.replace(text.find("price_per_tonne = 700"), 21, "price_per_tonne = 1e300");
    const CatalogueReading huge = ReadCatalogue(text, "huge.toml");
    ASSERT_TRUE(huge.problem);
    EXPECT_NE(huge.problem->what.find("\"price_per_tonne\" of table \"K\""), std::string::npos)
        << huge.problem->Text();
}

} // namespace
} // namespace vantrel
