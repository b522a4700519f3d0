#include "board/PaperGrades.h"

#include <algorithm>
#include <array>

namespace vantrel {
namespace {

using namespace std::string_view_literals;

constexpr PaperGrade test12Grades[] = {
    {"1", 117, 130}, {"2", 125, 140}, {"3", 140, 180}, {"4", 150, 190},
    {"5", 190, 290}, {"6", 200, 300}, {"7", 280, 420}, {"8", 300, 450},
};
constexpr PaperGrade test3Grades[] = {
    {"0", 115, 100, "T4"}, {"1", 117, 110}, {"2", 125, 120}, {"3", 140, 150}, {"4", 150, 160},
    {"5", 186, 240},       {"6", 200, 250}, {"7", 280, 350}, {"8", 300, 375},
};
constexpr PaperGrade kraftGrades[] = {
    {"1", 115, 135}, {"2", 125, 150}, {"3", 140, 190}, {"4", 150, 205}, {"5", 175, 250},
    {"6", 186, 275}, {"7", 200, 300}, {"8", 280, 390}, {"9", 300, 420},
};
constexpr PaperGrade mottledWhiteKraftGrades[] = {
    {"0", 115, std::nullopt}, {"1", 125, 150}, {"2", 140, 190},
    {"3", 150, 205},          {"4", 175, 250}, {"5", 200, 300},
};
constexpr PaperGrade mottledWhiteTestGrades[] = {
    {"1", 125, 140},
    {"2", 140, 170},
    {"3", 150, 180},
};
constexpr PaperGrade whiteTopKraftGrades[] = {
    {"0", 115, std::nullopt}, {"1", 125, 160}, {"2", 140, 200},
    {"3", 150, 220},          {"4", 175, 275}, {"5", 200, 310},
};
constexpr PaperGrade whiteTopTestGrades[] = {
    {"0", 115, std::nullopt},
    {"1", 120, std::nullopt},
    {"2", 140, 170},
    {"3", 150, 180},
};
constexpr PaperGrade fullyBleachedKraftGrades[] = {
    {"1", 120, std::nullopt}, {"2", 140, std::nullopt}, {"3", 150, std::nullopt},
    {"4", 175, std::nullopt}, {"5", 200, std::nullopt},
};
constexpr PaperGrade chipGrades[] = {
    {"0", 115, 100},
    {"1", 140, 125},
    {"2", 186, 200},
};
constexpr PaperGrade recycledFlutingGrades[] = {
    {"1", 105, 220},
    {"2", 112, 235},
    {"3", 127, 260},
    {"4", 150, 350},
};
constexpr PaperGrade semiChemFlutingGrades[] = {
    {"1", 105, 220}, {"2", 112, 250}, {"3", 127, 285}, {"4", 140, 350},
    {"5", 150, 370}, {"6", 175, 400}, {"7", 210, 540},
};

constexpr GradeTable test1{" TEST 1", "T1", test12Grades, true};
constexpr GradeTable test2{" TEST 2", "T2", test12Grades, true};
// The grade search offers 175 g/m² Test 3, which the corrugator runs as 150.
constexpr GradeTable test3{" TEST 3", "T3", test3Grades, false, GrammageAlias{175, 150}};
constexpr GradeTable kraft{" KRAFT", "K", kraftGrades};
constexpr GradeTable mottledWhiteKraft{" Mottled White Kraft", "MWK", mottledWhiteKraftGrades};
constexpr GradeTable mottledWhiteTest{" Mottled White Test", "MWT", mottledWhiteTestGrades};
constexpr GradeTable whiteTopKraft{" White Top Kraft", "WTK", whiteTopKraftGrades};
constexpr GradeTable whiteTopTest{" White Top Test", "WTT", whiteTopTestGrades};
constexpr GradeTable fullyBleachedKraft{" Fully Bleached Kraft", "FBK", fullyBleachedKraftGrades};
constexpr GradeTable chip{" CHIP", "C", chipGrades};
constexpr GradeTable recycledFluting{" Fully Recycled Fluting", "FR", recycledFlutingGrades};
constexpr GradeTable semiChemFluting{" Semi-Chem Fluting", "S/C", semiChemFlutingGrades};

constexpr auto fluteWeightTitle = "FLUTE WEIGHT"sv;

constexpr std::array families = {
    GradeFamily{"T1", {}, &test1},
    GradeFamily{"T2", {}, &test2},
    GradeFamily{"T3", {}, &test3},
    GradeFamily{"T4", {}, &test3}, // Test 4 is the 115 g/m² entry of the Test 3 list
    GradeFamily{"K", {}, &kraft},
    GradeFamily{"MWK", {}, &mottledWhiteKraft},
    GradeFamily{"MWT", {}, &mottledWhiteTest},
    GradeFamily{"WTK", {}, &whiteTopKraft},
    GradeFamily{"WTT", {}, &whiteTopTest},
    GradeFamily{"FBK", {}, &fullyBleachedKraft},
    GradeFamily{"C", {}, &chip},
    GradeFamily{"FR", fluteWeightTitle, &recycledFluting},
    GradeFamily{"S/C", fluteWeightTitle, &semiChemFluting},
};

} // namespace

const GradeFamily* FindGradeFamily(std::string_view code)
{
    // Codes are a few letters long: compared in line, character by
    // character, the search costs less than the calls a general compare makes.
    const auto same = [code](const GradeFamily& family) {
        if (family.code.size() != code.size())
            return false;
        for (std::size_t at = 0; at < code.size(); ++at)
            if (family.code[at] != code[at])
                return false;
        return true;
    };
    const auto it = std::ranges::find_if(families, same);
    return it == families.end() ? nullptr : &*it;
}

std::string MenuText(const GradeTable& table)
{
    std::string text(table.title);
    for (const PaperGrade& grade : table.grades) {
        const auto abbreviation = grade.abbreviation.empty() ? table.abbreviation : grade.abbreviation;
        text += "\r\n ";
        text += grade.key;
        text += " - " + std::to_string(static_cast<int>(grade.grammage)) + " ";
        text += abbreviation;
    }
    if (table.endsWithLineBreak)
        text += "\r\n";
    return text;
}

const PaperGrade* FindGrade(const GradeTable& table, std::string_view answer)
{
    const auto it = std::ranges::find(table.grades, answer, &PaperGrade::key);
    return it == table.grades.end() ? nullptr : &*it;
}

bool LookupCct(const GradeTable& table, float& weight, float& crush)
{
    if (table.alias && weight == table.alias->from)
        weight = table.alias->to;
    const auto it = std::ranges::find_if(table.grades, [weight](const PaperGrade& grade) {
        return grade.grammage == weight && grade.crush.has_value();
    });
    if (it == table.grades.end())
        return false;
    crush = *it->crush;
    return true;
}

} // namespace vantrel
