#pragma once

#include "board/BoardConstants.h"
#include "board/Catalogue.h"
#include "board/PaperGrades.h"
#include "record/CaseData.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vantrel::test {

struct Paper {
    std::string family;
    float weight;
};

// A random entry of a paper menu and a grade of its family that holds a
// crush value, so a board made of it can be worked out.
struct OfferedGrade {
    const MenuEntry& entry;
    const PaperGrade& grade;
};

inline OfferedGrade RandomOfferedGrade(const NumberedMenu& menu, std::mt19937& random)
{
    for (;;) {
        const MenuEntry& entry = menu.entries[random() % menu.entries.size()];
        const GradeFamily* family = FindGradeFamily(entry.code);
        if (!family)
            continue;
        const PaperGrade& grade = family->table->grades[random() % family->table->grades.size()];
        if (grade.crush)
            return {entry, grade};
    }
}

// Sets one paper as the grade dialog would: family code, grammage, the
// tabulated crush value and its conversion.
inline void SetPaper(const Paper& paper, std::string& type, float& weight, float& crush,
                     void (*convert)(float&))
{
    type = paper.family;
    weight = paper.weight;
    const GradeFamily* family = FindGradeFamily(paper.family);
    ASSERT_NE(family, nullptr) << paper.family;
    ASSERT_TRUE(LookupCct(*family->table, weight, crush)) << paper.family << " " << paper.weight;
    convert(crush);
}

// A case holding the given board; `centre` counts only for "BC".
inline CaseData CaseWithBoard(const std::string& flute, const Paper& outer, const Paper& inner,
                              const Paper& fluting, float perimeter, const Paper& centre = {"T4", 115})
{
    CaseData data;
    data.FluteType = flute;
    data.WorkingPerimeter = perimeter;
    SetPaper(outer, data.OuterLinerType, data.OuterLinerWeight, data.OuterLinerCct, ConvertLinerCct);
    SetPaper(inner, data.InnerLinerType, data.InnerLinerWeight, data.InnerLinerCct, ConvertLinerCct);
    SetPaper(fluting, data.FlutingType, data.FlutingWeight, data.FlutingCct, ConvertFlutingCct);
    if (flute == "BC")
        SetPaper(centre, data.CentreLinerType, data.CentreLinerWeight, data.CentreLinerCct, ConvertLinerCct);
    return data;
}

} // namespace vantrel::test
