#include "board/PalletMetrics.h"

#include "support/PalletCase.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::PalletCase;

TEST(CalcPalletMetrics, BFluteExample)
{
    const PalletMetrics m = CalcPalletMetrics(PalletCase("B", 400, 250, 250, 1300, 5));
    EXPECT_EQ(m.LengthToWidth, 1.6f);
    EXPECT_EQ(m.PerimeterToDepth, 5.2f);
    EXPECT_EQ(m.StackHeight, 1300);
    EXPECT_EQ(m.StackHeightWithPallet, 1450);
    EXPECT_EQ(m.StandardSafetyFactor, 1.5f);
    EXPECT_EQ(m.SimpleSafetyFactor, 3.0f);
    EXPECT_EQ(m.CasesPerPallet, 11.0f); // footprint 406 × 256
}

TEST(CalcPalletMetrics, CFluteExample)
{
    const PalletMetrics m = CalcPalletMetrics(PalletCase("C", 300, 200, 200, 1000, 2));
    EXPECT_EQ(m.LengthToWidth, 1.5f);
    EXPECT_EQ(m.PerimeterToDepth, 5.0f);
    EXPECT_EQ(m.StackHeight, 432);
    EXPECT_EQ(m.StackHeightWithPallet, 582);
    EXPECT_EQ(m.CasesPerPallet, 18.0f); // footprint 310 × 210
}

TEST(CalcPalletMetrics, RatiosAreCutNotRounded)
{
    EXPECT_EQ(CalcPalletMetrics(PalletCase("B", 200, 300, 250, 1000, 5)).LengthToWidth, 0.666f);
}

TEST(CalcPalletMetrics, AllowancesFollowTheFlute)
{
    // 1200000 / ((l + side) × (w + side)), height (depth + allowance) × 1 layer.
    struct Row {
        const char* flute;
        float height;
        float cases;
    };
    for (const Row& row :
         {Row{"BC", 128, float(1200000 / (116 * 116))}, Row{"E", 106, float(1200000 / (104 * 104))},
          Row{"A", 128, float(1200000 / (116 * 116))}}) {
        const PalletMetrics m = CalcPalletMetrics(PalletCase(row.flute, 100, 100, 100, 400, 1));
        EXPECT_EQ(m.StackHeight, row.height) << row.flute;
        EXPECT_EQ(m.CasesPerPallet, row.cases) << row.flute;
    }
}

TEST(CalcPalletMetrics, AFigureWithAZeroDivisorHasNoValue)
{
    CaseData data = PalletCase("B", 400, 0, 0, 1300, 0);
    data.RequiredCfl = 0;
    data.CaseWeight = 0;
    data.CaseLength = -6; // footprint (−6 + 6) × (0 + 6) = 0
    const PalletMetrics m = CalcPalletMetrics(data);
    EXPECT_FALSE(m.LengthToWidth.has_value());
    EXPECT_FALSE(m.PerimeterToDepth.has_value());
    EXPECT_FALSE(m.StandardSafetyFactor.has_value());
    EXPECT_FALSE(m.SimpleSafetyFactor.has_value());
    EXPECT_FALSE(m.CasesPerPallet.has_value());
    EXPECT_EQ(m.StackHeight, 0);
    EXPECT_EQ(m.StackHeightWithPallet, 150);
}

} // namespace
} // namespace vantrel
