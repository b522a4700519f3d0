// The blank and board of every row, and with a mill's prices what the
// board costs and the cheapest that carries the case.
#include "BatchSupport.h"
#include "batch/CaseList.h"
#include "board/BoardCost.h"
#include "board/Catalogue.h"
#include "input/BoardChoice.h"
#include "input/CheapestBoard.h"
#include "support/PricedCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace vantrel {
namespace {

using namespace batch;

test::Records RunList(const std::string& list, const Catalogue& catalogue)
{
    std::istringstream in(list);
    std::ostringstream out;
    test::RecordingReport report;
    EXPECT_EQ(RunCaseList(in, out, report, {.format = {}, .catalogue = &catalogue}), RunOutcome::AllRowsDone);
    return test::ReadRecords(out.str());
}

const std::string List = "name,length,width,depth,weight,layers,pallets\n"
                         "typical,400,300,250,10,5,1\n"
                         "too heavy,400,300,250,200,5,3\n";

// The typical case's 175K/186T3/B blank is 1447 × 558 mm, 0.807426 m², its
// board (175 + 186 + 105 × 1.35) g/m² of it, 0.406 kg; a case no step of
// the ladder carries has the blank of the ladder's last, double-wall step
// but no board. The built-in catalogue has no prices, so no price columns.
TEST(BatchBoardUse, EveryRowHasItsBlankAndBoard)
{
    const test::Records records = RunList(List, BuiltInCatalogue());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].back(), "board_kg");
    EXPECT_EQ(std::vector<std::string>(records[1].end() - 4, records[1].end()),
              (std::vector<std::string>{"1447", "558", "0.807426", "0.406"}));
    EXPECT_EQ(records[2][7], "");
    EXPECT_EQ(records[2][records[2].size() - 4], "1467");
    EXPECT_EQ(records[2].back(), "");
}

// With prices: the typical board at (175 × 700 + 186 × 500 + 141.75 ×
// 400) / 10⁶ + 0.12 = 0.3922 a square metre, 0.3167 a case, and 0.406 kg ×
// 491 / 1000 = 0.199 kg CO2e; the cheapest board that carries each case, as
// CheapestBoard finds it, with its cost a case; none where nothing the
// menus make carries the case.
TEST(BatchBoardUse, PricesCostTheBoardAndFindTheCheapest)
{
    const Catalogue catalogue = test::PricedCatalogue();
    const test::Records records = RunList(List, catalogue);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(records[0].end() - 6, records[0].end()),
              (std::vector<std::string>{"board_kg", "cost", "co2e_kg", "cheapest_grade", "cheapest_fluting",
                                        "cheapest_cost"}));
    const std::vector<std::string>& typical = records[1];
    EXPECT_EQ(typical[typical.size() - 5], "0.3167");
    EXPECT_EQ(typical[typical.size() - 4], "0.199");
    CaseData data;
    data.CaseLength = 400;
    data.CaseWidth = 300;
    data.CaseDepth = 250;
    data.WorkingPerimeter = 1400;
    data.RequiredCfl = std::stof(typical[10]);
    const std::optional<PricedBoard> cheapest = CheapestBoard(data, catalogue);
    ASSERT_TRUE(cheapest);
    ApplyBoardChoice(data, cheapest->board, catalogue);
    EXPECT_NE(typical[typical.size() - 3], "");
    EXPECT_EQ(std::stod(typical.back()), std::round(CostOfCaseBoard(data, catalogue)->cost * 1e4) / 1e4);
    EXPECT_LE(std::stod(typical.back()), std::stod(typical[typical.size() - 5]));
    const std::vector<std::string>& heavy = records[2];
    EXPECT_EQ(heavy[heavy.size() - 5], "");
    EXPECT_EQ(heavy[heavy.size() - 3], "");
    EXPECT_EQ(heavy.back(), "");
}

} // namespace
} // namespace vantrel
