#include "board/PaperGrades.h"

#include "board/Catalogue.h"
#include "text/Translation.h"

#include <algorithm>

namespace vantrel {
const GradeFamily* FindGradeFamily(std::string_view code, const Catalogue& catalogue)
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
    const auto it = std::ranges::find_if(catalogue.families, same);
    return it == catalogue.families.end() ? nullptr : &*it;
}

std::string MenuText(const GradeTable& table)
{
    std::string text = Tr("Catalogue", table.title.c_str());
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
