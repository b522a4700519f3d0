#include "board/PaperGrades.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantrel {
namespace {

const GradeTable& Table(std::string_view code)
{
    const GradeFamily* family = FindGradeFamily(code);
    EXPECT_NE(family, nullptr) << code;
    return *family->table;
}

struct PickCase {
    const char* name;
    const char* family;
    const char* key;
    float weight;
    std::optional<float> crush; // none: the grade holds no crush value
};

class MenuPicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(MenuPicks, ResolveToGrammageAndCrushValue)
{
    const PickCase& c = GetParam();
    const GradeTable& table = Table(c.family);
    const PaperGrade* grade = FindGrade(table, c.key);
    ASSERT_NE(grade, nullptr);
    float weight = grade->grammage;
    float crush = -1;
    EXPECT_EQ(LookupCct(table, weight, crush), c.crush.has_value());
    EXPECT_EQ(weight, c.weight);
    EXPECT_EQ(crush, c.crush.value_or(-1));
}

INSTANTIATE_TEST_SUITE_P(
    Families, MenuPicks,
    ::testing::Values(PickCase{"Kraft4", "K", "4", 150, 205}, PickCase{"Test3Key0", "T3", "0", 115, 100},
                      PickCase{"Test4SharesTest3", "T4", "5", 186, 240},
                      PickCase{"Test2Key8", "T2", "8", 300, 450}, PickCase{"Test1Key8", "T1", "8", 300, 450},
                      PickCase{"MottledWhiteTest3", "MWT", "3", 150, 180},
                      PickCase{"ChipKey0", "C", "0", 115, 100},
                      PickCase{"RecycledFluting4", "FR", "4", 150, 350},
                      PickCase{"SemiChem7", "S/C", "7", 210, 540},
                      PickCase{"MottledWhiteKraft115HasNone", "MWK", "0", 115, std::nullopt},
                      PickCase{"WhiteTopKraft115HasNone", "WTK", "0", 115, std::nullopt},
                      PickCase{"WhiteTopTest115HasNone", "WTT", "0", 115, std::nullopt},
                      PickCase{"WhiteTopTest120HasNone", "WTT", "1", 120, std::nullopt},
                      PickCase{"FullyBleachedKraftHasNone", "FBK", "3", 150, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FindGrade, MatchesTheKeyExactly)
{
    const GradeTable& kraft = Table("K");
    for (const char* answer : {" 1", "10", "a", "", "1 "})
        EXPECT_EQ(FindGrade(kraft, answer), nullptr) << '"' << answer << '"';
    EXPECT_EQ(FindGrade(Table("C"), "A"), nullptr); // keys are digits only
}

TEST(LookupCct, Test3ReadsA175GrammageAs150)
{
    float weight = 175;
    float crush = 0;
    EXPECT_TRUE(LookupCct(Table("T3"), weight, crush));
    EXPECT_EQ(weight, 150);
    EXPECT_EQ(crush, 160);
}

TEST(LookupCct, AMissingGrammageLeavesTheCrushValue)
{
    float weight = 120;
    float crush = 7.5f;
    EXPECT_FALSE(LookupCct(Table("K"), weight, crush));
    EXPECT_EQ(weight, 120);
    EXPECT_EQ(crush, 7.5f);
    weight = 175; // only Test 3 reads 175 as 150
    EXPECT_FALSE(LookupCct(Table("T1"), weight, crush));
    EXPECT_EQ(weight, 175);
}

TEST(FindGradeFamily, KnowsEveryFamilyCodeAndNoOther)
{
    for (const char* code :
         {"T1", "T2", "T3", "T4", "K", "MWK", "MWT", "WTK", "WTT", "FBK", "C", "FR", "S/C"})
        EXPECT_NE(FindGradeFamily(code), nullptr) << code;
    for (const char* code : {"k", "T5", "", "SC"})
        EXPECT_EQ(FindGradeFamily(code), nullptr) << code;
    EXPECT_EQ(FindGradeFamily("FR")->promptTitle, "FLUTE WEIGHT");
    EXPECT_EQ(FindGradeFamily("S/C")->promptTitle, "FLUTE WEIGHT");
    EXPECT_EQ(FindGradeFamily("K")->promptTitle, "");
}

struct MenuCase {
    const char* family;
    const char* text;
};

class MenuTexts : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuTexts, AreShownLetterForLetter)
{
    EXPECT_EQ(MenuText(Table(GetParam().family)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Families, MenuTexts,
    ::testing::Values(
        MenuCase{"T1", " TEST 1\r\n 1 - 117 T1\r\n 2 - 125 T1\r\n 3 - 140 T1\r\n 4 - 150 T1\r\n 5 - 190 T1"
                       "\r\n 6 - 200 T1\r\n 7 - 280 T1\r\n 8 - 300 T1\r\n"},
        MenuCase{"T2", " TEST 2\r\n 1 - 117 T2\r\n 2 - 125 T2\r\n 3 - 140 T2\r\n 4 - 150 T2\r\n 5 - 190 T2"
                       "\r\n 6 - 200 T2\r\n 7 - 280 T2\r\n 8 - 300 T2\r\n"},
        MenuCase{"T4", " TEST 3\r\n 0 - 115 T4\r\n 1 - 117 T3\r\n 2 - 125 T3\r\n 3 - 140 T3\r\n 4 - 150 T3"
                       "\r\n 5 - 186 T3\r\n 6 - 200 T3\r\n 7 - 280 T3\r\n 8 - 300 T3"},
        MenuCase{"K", " KRAFT\r\n 1 - 115 K\r\n 2 - 125 K\r\n 3 - 140 K\r\n 4 - 150 K\r\n 5 - 175 K\r\n"
                      " 6 - 186 K\r\n 7 - 200 K\r\n 8 - 280 K\r\n 9 - 300 K"},
        MenuCase{"MWK", " Mottled White Kraft\r\n 0 - 115 MWK\r\n 1 - 125 MWK\r\n 2 - 140 MWK\r\n"
                        " 3 - 150 MWK\r\n 4 - 175 MWK\r\n 5 - 200 MWK"},
        MenuCase{"MWT", " Mottled White Test\r\n 1 - 125 MWT\r\n 2 - 140 MWT\r\n 3 - 150 MWT"},
        MenuCase{"WTK", " White Top Kraft\r\n 0 - 115 WTK\r\n 1 - 125 WTK\r\n 2 - 140 WTK\r\n"
                        " 3 - 150 WTK\r\n 4 - 175 WTK\r\n 5 - 200 WTK"},
        MenuCase{"WTT", " White Top Test\r\n 0 - 115 WTT\r\n 1 - 120 WTT\r\n 2 - 140 WTT\r\n 3 - 150 WTT"},
        MenuCase{"FBK", " Fully Bleached Kraft\r\n 1 - 120 FBK\r\n 2 - 140 FBK\r\n 3 - 150 FBK\r\n"
                        " 4 - 175 FBK\r\n 5 - 200 FBK"},
        MenuCase{"C", " CHIP\r\n 0 - 115 C\r\n 1 - 140 C\r\n 2 - 186 C"},
        MenuCase{"FR", " Fully Recycled Fluting\r\n 1 - 105 FR\r\n 2 - 112 FR\r\n 3 - 127 FR\r\n 4 - 150 FR"},
        MenuCase{"S/C", " Semi-Chem Fluting\r\n 1 - 105 S/C\r\n 2 - 112 S/C\r\n 3 - 127 S/C\r\n"
                        " 4 - 140 S/C\r\n 5 - 150 S/C\r\n 6 - 175 S/C\r\n 7 - 210 S/C"}),
    [](const auto& row) {
        std::string name = row.param.family;
        std::erase(name, '/');
        return name;
    });

} // namespace
} // namespace vantrel
