#include "board/BoardConstants.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

struct FluteCase {
    const char* code;
    FluteConstants expected;
};

class FluteRows : public ::testing::TestWithParam<FluteCase> {};

TEST_P(FluteRows, LookUpByExactCode)
{
    const FluteConstants& row = LookupFluteConstants(GetParam().code);
    const FluteConstants& expected = GetParam().expected;
    EXPECT_EQ(row.FluteHeight, expected.FluteHeight);
    EXPECT_EQ(row.TakeUpFactor, expected.TakeUpFactor);
    EXPECT_EQ(row.SideAllowance, expected.SideAllowance);
    EXPECT_EQ(row.DepthAllowance, expected.DepthAllowance);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FluteRows,
    ::testing::Values(FluteCase{"B", {0.224, 1.35, 6, 10}}, FluteCase{"C", {0.34, 1.45, 10, 16}},
                      FluteCase{"E", {0.11, 1.25, 4, 6}}, FluteCase{"BC", {0.564, 1.45, 16, 28}},
                      FluteCase{"A", {0.564, 1.45, 16, 28}}, FluteCase{"b", {0.564, 1.45, 16, 28}}));

struct ConversionCase {
    float tabulated;
    double converted;
    double tolerance;
};

TEST(ConvertLinerCct, FollowsTheReferenceValues)
{
    for (const ConversionCase& c : {ConversionCase{0, -0.001608584, 1e-9}, ConversionCase{100, 1.01, 0.005},
                                    ConversionCase{135, 1.29, 0.005}, ConversionCase{150, 1.40, 0.005},
                                    ConversionCase{250, 2.01, 0.005}, ConversionCase{420, 2.95, 0.005}}) {
        float value = c.tabulated;
        ConvertLinerCct(value);
        EXPECT_NEAR(value, c.converted, c.tolerance) << c.tabulated;
    }
}

TEST(ConvertFlutingCct, FollowsTheReferenceValues)
{
    for (const ConversionCase& c : {ConversionCase{0, 0.001959495, 1e-9}, ConversionCase{220, 1.33, 0.005},
                                    ConversionCase{350, 2.10, 0.005}, ConversionCase{540, 3.24, 0.005}}) {
        float value = c.tabulated;
        ConvertFlutingCct(value);
        EXPECT_NEAR(value, c.converted, c.tolerance) << c.tabulated;
    }
}

TEST(CrushConversions, RiseOverTheWholeTabulatedRange)
{
    float previousLiner = -1;
    float previousFluting = -1;
    for (int x = 100; x <= 540; x += 5) {
        float liner = float(x);
        float fluting = float(x);
        ConvertLinerCct(liner);
        ConvertFlutingCct(fluting);
        EXPECT_GT(liner, previousLiner) << x;
        EXPECT_GT(fluting, previousFluting) << x;
        previousLiner = liner;
        previousFluting = fluting;
    }
}

} // namespace
} // namespace vantrel
