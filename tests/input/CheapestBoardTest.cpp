#include "input/CheapestBoard.h"

#include "board/BoardCost.h"
#include "board/CaseBlank.h"
#include "board/Catalogue.h"
#include "board/PaperGrades.h"
#include "support/PricedCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {
namespace {

CaseData CaseNeeding(float requiredCfl)
{
    CaseData data;
    data.CaseLength = 400;
    data.CaseWidth = 300;
    data.CaseDepth = 250;
    data.WorkingPerimeter = 1400;
    data.RequiredCfl = requiredCfl;
    return data;
}

// Every board the dialog's menus make, each put into the case the way
// "&GRADE" puts it: the cheapest that carries the requirement, of equal
// cost the lightest.
std::optional<std::pair<double, double>> CheapestByEveryChoice(const CaseData& start,
                                                               const Catalogue& catalogue)
{
    std::vector<PaperChoice> liners;
    std::vector<PaperChoice> flutings;
    for (const auto& [menu, papers] :
         {std::pair{&catalogue.linerMenu, &liners}, {&catalogue.flutingMenu, &flutings}})
        for (const MenuEntry& entry : menu->entries)
            if (const GradeFamily* family = FindGradeFamily(entry.code, catalogue))
                for (const PaperGrade& grade : family->table->grades)
                    papers->push_back({entry.code, grade.grammage});
    std::optional<std::pair<double, double>> best;
    for (const MenuEntry& flute : catalogue.fluteMenu.entries)
        for (const PaperChoice& fluting : flutings)
            for (const PaperChoice& outer : liners)
                for (const PaperChoice& inner : liners)
                    // Single wall once, without a centre liner; double wall with each.
                    for (std::size_t c = flute.code == catalogue.doubleWallFlute ? 0 : liners.size();
                         c <= liners.size(); ++c) {
                        BoardChoice board{flute.code, outer, inner, fluting, std::nullopt};
                        if (c < liners.size())
                            board.centre = liners[c];
                        if (!CanChoose(board, catalogue))
                            continue;
                        CaseData data = start;
                        ApplyBoardChoice(data, board, catalogue);
                        const std::optional<double> cost = BoardCostPerSquareMetre(data, catalogue);
                        if (!cost || !(data.GradeCfl >= data.RequiredCfl))
                            continue;
                        const std::pair candidate{*cost, BoardGrammage(data, catalogue)};
                        if (!best || candidate < *best)
                            best = candidate;
                    }
    return best;
}

// On a mill's catalogue cut down to three liner families (two sharing a
// table) and both flutings: single wall, double wall, and a requirement
// nothing carries, each against every choice the dialog allows. The board
// found, put into the case, gives the cost and strength it was found with.
TEST(CheapestBoard, IsTheCheapestOfEveryChoiceTheDialogAllows)
{
    Catalogue catalogue = test::PricedCatalogue();
    std::erase_if(catalogue.linerMenu.entries, [](const MenuEntry& entry) {
        return entry.code != "T1" && entry.code != "T3" && entry.code != "T4";
    });
    for (const float required : {150.0f, 420.0f, 700.0f, 5000.0f}) {
        SCOPED_TRACE(required);
        const CaseData data = CaseNeeding(required);
        const std::optional<PricedBoard> found = CheapestBoard(data, catalogue);
        const std::optional<std::pair<double, double>> expected = CheapestByEveryChoice(data, catalogue);
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->costPerSquareMetre, expected->first);
        EXPECT_EQ(found->grammage, expected->second);
        ASSERT_TRUE(CanChoose(found->board, catalogue));
        CaseData taken = data;
        ApplyBoardChoice(taken, found->board, catalogue);
        EXPECT_EQ(taken.GradeCfl, found->cfl);
        EXPECT_GE(taken.GradeCfl, required);
        EXPECT_EQ(BoardCostPerSquareMetre(taken, catalogue), found->costPerSquareMetre);
    }
}

TEST(CheapestBoard, NeedsPrices)
{
    EXPECT_FALSE(CheapestBoard(CaseNeeding(150)));
}

} // namespace
} // namespace vantrel
