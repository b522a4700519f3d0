#include "board/GradeComparison.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

CaseData Loads(float gradeCfl, float requiredCfl)
{
    CaseData data;
    data.GradeCfl = gradeCfl;
    data.RequiredCfl = requiredCfl;
    return data;
}

TEST(GradeSafetyFactor, IsCutAfterTheThirdDecimal)
{
    EXPECT_EQ(GradeSafetyFactor(Loads(150, 200), 2), 1.5f);
    EXPECT_EQ(GradeSafetyFactor(Loads(100, 300), 2), 0.666f);
    EXPECT_EQ(GradeSafetyFactor(Loads(0, 300), 2), 0.0f);
}

TEST(GradeSafetyFactor, HasNoValueWithoutRequirementOrSafetyFactor)
{
    EXPECT_FALSE(GradeSafetyFactor(Loads(150, 0), 2).has_value());
    EXPECT_FALSE(GradeSafetyFactor(Loads(150, 200), 0).has_value());
    EXPECT_FALSE(GradeSafetyFactor(Loads(0, 0), 0).has_value());
}

TEST(GradeDesignation, NamesFourPapersOnlyForExactlyBC)
{
    CaseData data;
    data.OuterLinerWeight = 115;
    data.OuterLinerType = "K";
    data.CentreLinerWeight = 115;
    data.CentreLinerType = "T4";
    data.InnerLinerWeight = 115;
    data.InnerLinerType = "T3";
    data.FlutingWeight = 105;
    data.FlutingType = "FR";
    data.FluteType = "BC";
    EXPECT_EQ(GradeDesignation(data), " 115K/ 115T4/ 115T3/BC");
    data.FluteType = "bc";
    EXPECT_EQ(GradeDesignation(data), " 115K/ 115T3/bc");
    EXPECT_EQ(FlutingDesignation(data), " 105FR");
}

TEST(GradeGraphBars, ShowRequirementGradeAndThreeReferenceGrades)
{
    CaseData data = Loads(116, 205.25f);
    data.WorkingPerimeter = 1000;
    const auto bars = GradeGraphBars(data);
    const char* labels[] = {"REQCFL", "GRDCFL", "115KT/B", "175KT/C", "115KT/BC"};
    const double values[] = {205.25, 116, 115, 199, 301};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].label, labels[i]);
        EXPECT_EQ(bars[i].value, values[i]) << labels[i];
    }
}

TEST(GradeGraphBars, ReferenceGradesFollowThePerimeterOnly)
{
    for (auto [perimeter, expected] :
         {std::pair{1200.0f, std::array{126.0, 218.0, 330.0}}, {-1.0f, std::array{0.0, 0.0, 0.0}}}) {
        CaseData data = Loads(999, 999);
        data.WorkingPerimeter = perimeter;
        const auto bars = GradeGraphBars(data);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(bars[i + 2].value, expected[i]) << perimeter << " " << bars[i + 2].label;
    }
}

} // namespace
} // namespace vantrel
