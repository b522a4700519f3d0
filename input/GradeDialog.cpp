#include "input/GradeDialog.h"

#include "board/Catalogue.h"
#include "board/PaperGrades.h"
#include "input/AnswerText.h"
#include "input/BoardChoice.h"
#include "platform/Dialogs.h"
#include "text/NumberText.h"
#include "text/Translation.h"

#include <algorithm>
#include <string>

namespace vantrel {
namespace {

std::string FluteMenu(const CaseData& data, const Catalogue& catalogue)
{
    return WithArgs(Tr("GradeDialog", "I/D: %1 X %2 X %3\r\n Working perimeter =%4mm\r\n\r\n"),
                    {NumberText(data.CaseLength), NumberText(data.CaseWidth), NumberText(data.CaseDepth),
                     NumberText(data.CalcPerimeter)}) +
           MenuText(catalogue.fluteMenu);
}

// A family's prompt title in the user's language.
std::string PromptTitle(const GradeFamily& family)
{
    return Tr("Catalogue", std::string(family.promptTitle).c_str());
}

bool HoldsAnyCrushValue(const GradeTable& table)
{
    return std::ranges::any_of(table.grades, [](const PaperGrade& grade) { return grade.crush.has_value(); });
}

// Asks a family menu until it gets a family the grade menus can serve.
const GradeFamily& ChooseFamily(Dialogs& dialogs, const NumberedMenu& menu, const std::string& title,
                                const Catalogue& catalogue)
{
    const std::string text = MenuText(menu);
    for (;;) {
        const MenuEntry* choice = FindMenuEntry(menu, dialogs.PromptText(text, title, ""));
        if (!choice)
            continue;
        const GradeFamily* found = FindGradeFamily(choice->code, catalogue);
        if (!found)
            continue; // a catalogue is checked to name its families, but never trusted blindly
        const GradeFamily& family = *found;
        if (HoldsAnyCrushValue(*family.table))
            return family;
        dialogs.ShowMessage(
            WithArgs(Tr("GradeDialog", "No crush values are held for%1. Please choose another paper."),
                     {Tr("Catalogue", family.table->title.c_str())}),
            MessageStyle::OkExclamation, title);
    }
}

PaperChoice ChoosePaper(Dialogs& dialogs, const NumberedMenu& menu, const std::string& title,
                        const Catalogue& catalogue)
{
    const GradeFamily& family = ChooseFamily(dialogs, menu, title, catalogue);
    PaperChoice paper{family.code, 0};
    float crush = 0;
    SelectGrade(dialogs, family, paper.grammage, crush);
    return paper;
}

} // namespace

void SelectGrade(Dialogs& dialogs, const GradeFamily& family, float& weight, float& crush)
{
    const GradeTable& table = *family.table;
    const std::string menu = MenuText(table);
    for (;;) {
        const PaperGrade* grade = FindGrade(table, dialogs.PromptText(menu, PromptTitle(family), ""));
        if (!grade)
            continue;
        float chosenWeight = grade->grammage;
        if (LookupCct(table, chosenWeight, crush)) {
            weight = chosenWeight;
            return;
        }
        dialogs.ShowMessage(
            WithArgs(Tr("GradeDialog", "No crush value is held for %1 %2. Please choose another grade."),
                     {std::to_string(int(grade->grammage)), family.code}),
            MessageStyle::OkExclamation, PromptTitle(family));
    }
}

Flow ChooseBoardGrade(Dialogs& dialogs, CaseData& data, const Catalogue& catalogue)
{
    BoardChoice board;
    for (;;) {
        const std::string answer =
            dialogs.PromptText(FluteMenu(data, catalogue), Tr("GradeDialog", "FLUTE TYPE"), "");
        if (IsAnswer(answer, "R"))
            return Flow::Continue;
        if (IsAnswer(answer, "Q"))
            return Flow::EndProgram;
        if (const MenuEntry* flute = FindMenuEntry(catalogue.fluteMenu, answer)) {
            board.flute = flute->code;
            break;
        }
    }

    board.outer = ChoosePaper(dialogs, catalogue.linerMenu, Tr("GradeDialog", "OUTER LINER"), catalogue);
    board.inner = ChoosePaper(dialogs, catalogue.linerMenu, Tr("GradeDialog", "INNER LINER"), catalogue);
    board.fluting = ChoosePaper(dialogs, catalogue.flutingMenu, Tr("GradeDialog", "Flute Type"), catalogue);
    if (board.flute == catalogue.doubleWallFlute)
        board.centre =
            ChoosePaper(dialogs, catalogue.linerMenu, Tr("GradeDialog", "CENTRE LINER"), catalogue);
    ApplyBoardChoice(data, board, catalogue);
    return Flow::Continue;
}

} // namespace vantrel
