#include "board/RequiredLoad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

// The worked example: 10 kg cases, 5 layers, 2 pallets of 20 kg, 30 days,
// no print, 80 % humidity, interlocking pattern.
CaseData WorkedExample()
{
    CaseData data;
    data.CaseWeight = 10;
    data.LayersPerPallet = 5;
    data.PalletsHigh = 2;
    data.PalletWeight = 20;
    data.TimeUnderLoad = 30;
    data.RelativeHumidity = 80;
    data.PatternFactor = 1.35f;
    return data;
}

TEST(CalcTimeFactor, FollowsTheReferenceValues)
{
    for (auto [days, factor] :
         {std::pair{1.0f, 1.28}, {7.0f, 1.36}, {30.0f, 1.42}, {90.0f, 1.46}, {365.0f, 1.52}}) {
        CaseData data;
        data.TimeUnderLoad = days;
        CalcTimeFactor(data);
        EXPECT_NEAR(data.TimeFactor, factor, 0.005) << days;
    }
}

TEST(CalcPrintFactor, FollowsTheReferenceValues)
{
    for (auto [coverage, factor] :
         {std::pair<std::int16_t, double>{10, 1.01}, {25, 1.02}, {50, 1.05}, {100, 1.15}}) {
        CaseData data;
        data.PrintCoverage = coverage;
        CalcPrintFactor(data);
        EXPECT_NEAR(data.PrintFactor, factor, 0.005) << coverage;
    }
    CaseData none;
    CalcPrintFactor(none);
    EXPECT_FLOAT_EQ(none.PrintFactor, float(1 + 0.1041021 / 100));
    EXPECT_GT(none.PrintFactor, 1.0f);
}

TEST(CalcHumidityFactor, FollowsTheReferenceValues)
{
    struct Row {
        float humidity;
        double moisture;
        double factor;
    };
    for (const Row& row :
         {Row{50, 7.11, 1.01}, Row{65, 9.56, 1.17}, Row{80, 12.9, 1.34}, Row{90, 15.7, 1.46}}) {
        CaseData data;
        data.RelativeHumidity = row.humidity;
        CalcHumidityFactor(data);
        EXPECT_NEAR(data.MoistureContent, row.moisture, 0.05) << row.humidity;
        EXPECT_NEAR(data.HumidityFactor, row.factor, 0.005) << row.humidity;
    }
}

TEST(CalcCarryFactor, IsTheShareLeftToTheCase)
{
    float factor = 0;
    CalcCarryFactor(25.0f, factor);
    EXPECT_FLOAT_EQ(factor, 0.75f);
    CalcCarryFactor(150.0f, factor);
    EXPECT_FLOAT_EQ(factor, -0.5f);
}

TEST(CalcRequiredCfl, WorkedExample)
{
    CaseData data = WorkedExample();
    CalcRequirement(data, 2);
    EXPECT_GT(data.RequiredCfl, 564);
    EXPECT_LT(data.RequiredCfl, 565);

    data.ProductCarry = 25;
    CalcRequirement(data, 2);
    EXPECT_GT(data.RequiredCfl, 423);
    EXPECT_LT(data.RequiredCfl, 424);
}

TEST(CalcRequiredCfl, CarryOfTheWholeLoadOrMoreIsNotTakenOff)
{
    CaseData full = WorkedExample();
    CalcRequirement(full, 2);
    for (float carry : {100.0f, 150.0f}) {
        CaseData data = WorkedExample();
        data.ProductCarry = carry;
        CalcRequirement(data, 2);
        EXPECT_EQ(data.RequiredCfl, full.RequiredCfl) << carry;
    }
}

TEST(CalcRequiredCfl, OnePalletAddsNoPalletWeight)
{
    CaseData data = WorkedExample();
    data.PalletsHigh = 1;
    data.PalletWeight = 1000;
    CalcRequirement(data, 1);
    const double factors =
        double(data.TimeFactor) * data.PatternFactor * data.PrintFactor * data.HumidityFactor;
    EXPECT_FLOAT_EQ(data.RequiredCfl, float(40 * factors));

    data.LayersPerPallet = 1;
    CalcRequirement(data, 2);
    EXPECT_EQ(data.RequiredCfl, 0);
}

TEST(CalcRequiredCfl, CountsCasesAboveBeyondThe16BitRange)
{
    CaseData data = WorkedExample();
    data.LayersPerPallet = 32767;
    data.PalletsHigh = 32767;
    data.CaseWeight = 1;
    data.PalletWeight = 0;
    CalcRequirement(data, 1);
    const double factors =
        double(data.TimeFactor) * data.PatternFactor * data.PrintFactor * data.HumidityFactor;
    EXPECT_FLOAT_EQ(data.RequiredCfl, float((32767.0 * 32767 - 1) * factors));

    data.PalletsHigh = -32768; // the count below the bottom pallet must not wrap either
    data.LayersPerPallet = 1;
    data.CaseWeight = 0;
    data.PalletWeight = 1;
    CalcRequirement(data, 1);
    EXPECT_FLOAT_EQ(data.RequiredCfl, float(-32769 * factors));
}

TEST(RaiseTimeToOneDay, RaisesOnlyTimesBelowOneDay)
{
    CaseData data;
    for (float days : {0.5f, 0.0f, -3.0f}) {
        data.TimeUnderLoad = days;
        EXPECT_TRUE(RaiseTimeToOneDay(data)) << days;
        EXPECT_EQ(data.TimeUnderLoad, 1) << days;
    }
    data.TimeUnderLoad = 1.5f;
    EXPECT_FALSE(RaiseTimeToOneDay(data));
    EXPECT_EQ(data.TimeUnderLoad, 1.5f);
}

TEST(CalcRequiredEct, InvertsTheMcKeeFormulaForTheCurrentBoard)
{
    CaseData data = WorkedExample();
    CalcRequirement(data, 2);
    data.BoardCaliper = 0.27425f;
    data.WorkingPerimeter = 1000;
    CalcRequiredEct(data);
    ASSERT_TRUE(data.RequiredEct.has_value());
    EXPECT_NEAR(*data.RequiredEct, 19.9, 0.05);
}

TEST(CalcRequiredEct, HasNoValueWithoutAPositiveCaliperAndPerimeter)
{
    for (auto [caliper, perimeter] : {std::pair{0.0f, 1000.0f}, {0.27425f, 0.0f}, {0.27425f, -1000.0f}}) {
        CaseData data = WorkedExample();
        CalcRequirement(data, 2);
        data.BoardCaliper = caliper;
        data.WorkingPerimeter = perimeter;
        CalcRequiredEct(data);
        EXPECT_FALSE(data.RequiredEct.has_value()) << caliper << " " << perimeter;
    }
}

TEST(CalcRequiredCfl, HugeInputsStayFinite)
{
    CaseData data = WorkedExample();
    data.CaseWeight = 3e38f;
    data.RelativeHumidity = 3e38f;
    CalcRequirement(data, 3e38);
    EXPECT_TRUE(std::isfinite(data.HumidityFactor));
    EXPECT_TRUE(std::isfinite(data.RequiredCfl));
}

} // namespace
} // namespace vantrel
