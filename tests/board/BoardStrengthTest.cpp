#include "board/BoardStrength.h"

#include "support/Boards.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::CaseWithBoard;

struct StrengthCase {
    const char* name;
    CaseData board;
    double ect;
    double caliper;
    double caliperTolerance;
    float gradeCfl;
};

class WorkedExamples : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(WorkedExamples, GiveEctCaliperAndCaseFailureLoad)
{
    StrengthCase c = GetParam();
    CalcBoardStrength(c.board);
    EXPECT_NEAR(c.board.BoardEct, c.ect, 0.005);
    EXPECT_NEAR(c.board.BoardCaliper, c.caliper, c.caliperTolerance);
    EXPECT_EQ(c.board.GradeCfl, c.gradeCfl);
}

INSTANTIATE_TEST_SUITE_P(
    McKee, WorkedExamples,
    ::testing::Values(
        StrengthCase{"KraftTest4B_1000", CaseWithBoard("B", {"K", 115}, {"T4", 115}, {"FR", 105}, 1000), 4.09,
                     0.27425, 1e-6, 116},
        StrengthCase{"KraftTest4B_1200", CaseWithBoard("B", {"K", 115}, {"T4", 115}, {"FR", 105}, 1200), 4.09,
                     0.27425, 1e-6, 127},
        StrengthCase{"Kraft175Test186C_1200", CaseWithBoard("C", {"K", 175}, {"T3", 186}, {"FR", 105}, 1200),
                     5.90, 0.41, 0.005, 223},
        StrengthCase{"DoubleWallBC_1000",
                     CaseWithBoard("BC", {"K", 115}, {"T3", 115}, {"FR", 105}, 1000, {"T4", 115}), 7.02, 0.65,
                     0.005, 305}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CalcBoardStrength, DoubleWallCountsTheFlutingTwiceWithBothTakeUpFactors)
{
    CaseData data = CaseWithBoard("BC", {"K", 115}, {"T3", 115}, {"FR", 105}, 1000);
    CalcBoardStrength(data);
    const double ect = double(data.OuterLinerCct) + data.FlutingCct * 1.35 + data.CentreLinerCct +
                       data.FlutingCct * 1.45 + data.InnerLinerCct;
    EXPECT_FLOAT_EQ(data.BoardEct, float(ect));
    EXPECT_FLOAT_EQ(data.BoardCaliper, float((115 + 115 + 105 * 2 + 115) * 0.00015 + 0.564));
}

TEST(CalcBoardStrength, SingleWallIgnoresAStaleCentreLiner)
{
    CaseData clean = CaseWithBoard("B", {"K", 115}, {"T4", 115}, {"FR", 105}, 1000);
    CaseData stale = clean;
    stale.CentreLinerWeight = 300;
    stale.CentreLinerCct = 2.5f;
    CalcBoardStrength(clean);
    CalcBoardStrength(stale);
    EXPECT_EQ(stale.BoardEct, clean.BoardEct);
    EXPECT_EQ(stale.BoardCaliper, clean.BoardCaliper);
    EXPECT_EQ(stale.GradeCfl, clean.GradeCfl);
}

TEST(CalcBoardStrength, LoadGrowsWithTheSquareRootOfThePerimeter)
{
    CaseData small = CaseWithBoard("B", {"K", 115}, {"T4", 115}, {"FR", 105}, 500);
    CaseData large = small;
    large.WorkingPerimeter = 2000;
    CalcBoardStrength(small);
    CalcBoardStrength(large);
    EXPECT_NEAR(large.GradeCfl, 2 * small.GradeCfl, 1.0);
}

TEST(CalcBoardStrength, NoPositivePerimeterCarriesNoLoad)
{
    for (float perimeter : {0.0f, -1000.0f}) {
        CaseData data = CaseWithBoard("B", {"K", 115}, {"T4", 115}, {"FR", 105}, perimeter);
        CalcBoardStrength(data);
        EXPECT_EQ(data.GradeCfl, 0) << perimeter;
        EXPECT_NEAR(data.BoardEct, 4.09, 0.005) << perimeter;
    }
}

TEST(McKeeRoot, TakesThePerimeterInCentimetres)
{
    EXPECT_DOUBLE_EQ(McKeeRoot(0.25, 16000), 20);
    EXPECT_EQ(McKeeRoot(0.25, -16000), 0);
}

} // namespace
} // namespace vantrel
