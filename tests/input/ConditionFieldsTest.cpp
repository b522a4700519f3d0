#include "input/ConditionFields.h"

#include "input/BoardMenuItems.h"
#include "input/StackingOptions.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

struct FieldCase {
    ConditionField field;
    const char* text;
    float stored;
    bool inRange;
};

float Stored(const CaseData& data, ConditionField field)
{
    switch (field) {
    case ConditionField::Layers:
        return data.LayersPerPallet;
    case ConditionField::Pallets:
        return data.PalletsHigh;
    case ConditionField::PrintCoverage:
        return data.PrintCoverage;
    case ConditionField::CaseWeight:
        return data.CaseWeight;
    case ConditionField::SafetyFactor:
        return data.SafetyFactor;
    case ConditionField::Time:
        return data.TimeUnderLoad;
    default:
        return data.CaseLength;
    }
}

TEST(StoreFieldText, ConvertsEachFieldIntoItsMember)
{
    const FieldCase cases[] = {
        {ConditionField::CaseWeight, "12x", 12, true},     {ConditionField::CaseWeight, "", 0, true},
        {ConditionField::SafetyFactor, "2.5", 2.5f, true}, {ConditionField::Time, ".5", 0.5f, true},
        {ConditionField::Length, "1e3", 1000, true},       {ConditionField::Layers, "2.5", 2, true},
        {ConditionField::Layers, "3.5", 4, true},          {ConditionField::Pallets, "abc", 0, true},
        {ConditionField::PrintCoverage, "25", 25, true},   {ConditionField::Pallets, "40000", 32767, false},
        {ConditionField::Layers, "-40000", -32768, false},
    };
    for (const FieldCase& c : cases) {
        CaseData data;
        EXPECT_EQ(StoreFieldText(data, c.field, c.text),
                  c.inRange ? FieldStored::Stored : FieldStored::CountHeld)
            << c.text;
        EXPECT_EQ(Stored(data, c.field), c.stored) << c.text;
    }
}

TEST(StoreFieldText, TouchesNothingButItsOwnMember)
{
    CaseData data;
    EXPECT_EQ(StoreFieldText(data, ConditionField::Humidity, "65"), FieldStored::Stored);
    CaseData expected;
    expected.RelativeHumidity = 65;
    EXPECT_EQ(data, expected);
}

TEST(FieldText, WritesTheMemberAsNumberText)
{
    CaseData data;
    data.TimeUnderLoad = 1;
    data.LayersPerPallet = 5;
    data.CaseWeight = 12.5f;
    EXPECT_EQ(FieldText(data, ConditionField::Time), " 1");
    EXPECT_EQ(FieldText(data, ConditionField::Layers), " 5");
    EXPECT_EQ(FieldText(data, ConditionField::CaseWeight), " 12.5");
}

TEST(SelectPalletType, SetsNameAndWeight)
{
    test::ScriptedDialogs dialogs({"25", ""});
    CaseData data;
    SelectPalletType(dialogs, data, PalletType::Gkn);
    EXPECT_EQ(data.PalletTypeName, "GKN");
    EXPECT_EQ(data.PalletWeight, 34);
    SelectPalletType(dialogs, data, PalletType::Standard);
    EXPECT_EQ(data.PalletTypeName, "STD");
    EXPECT_EQ(data.PalletWeight, 20);
    EXPECT_TRUE(dialogs.prompts.empty());

    SelectPalletType(dialogs, data, PalletType::Other);
    EXPECT_EQ(data.PalletTypeName, "Other");
    EXPECT_EQ(data.PalletWeight, 25);
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].text, "pallet weight (kg)");
    EXPECT_EQ(dialogs.prompts[0].title, "");
    EXPECT_EQ(dialogs.prompts[0].defaultText, "");

    SelectPalletType(dialogs, data, PalletType::Other); // cancelled
    EXPECT_EQ(data.PalletTypeName, "Other");
    EXPECT_EQ(data.PalletWeight, 0);
}

TEST(SelectPalletPattern, SetsThePatternFactor)
{
    CaseData data;
    SelectPalletPattern(data, PalletPattern::Column);
    EXPECT_EQ(data.PatternFactor, 1.1f);
    SelectPalletPattern(data, PalletPattern::Interlocking);
    EXPECT_EQ(data.PatternFactor, 1.35f);
}

TEST(BoardMenuItems, SetOnlyTheCodes)
{
    CaseData data;
    data.OuterLinerWeight = 175;
    SetLinerTypes(data, "K", "K");
    SetFluteType(data, "BC");
    CaseData expected;
    expected.OuterLinerWeight = 175;
    expected.OuterLinerType = "K";
    expected.InnerLinerType = "K";
    expected.FluteType = "BC";
    EXPECT_EQ(data, expected);
}

} // namespace
} // namespace vantrel
