#include "input/BoardChoice.h"

#include "board/Catalogue.h"
#include "board/PaperGrades.h"
#include "input/GradeDialog.h"
#include "support/Boards.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <random>

namespace vantrel {
namespace {

// The menu key and grade key of a random family of the menu that holds a
// crush value, and the grade's grammage.
struct PaperAnswers {
    std::string familyKey;
    std::string gradeKey;
};

PaperAnswers RandomPaper(const NumberedMenu& menu, std::mt19937& random)
{
    const test::OfferedGrade offered = test::RandomOfferedGrade(menu, random);
    return {offered.entry.key, offered.grade.key};
}

// Whatever the grade dialog is answered, the board it leaves reads back as a
// choice the dialog can make, and that choice applied to the case as it
// was gives the very same record.
TEST(BoardChoice, AppliedIsWhatTheGradeDialogLeaves)
{
    const Catalogue& catalogue = BuiltInCatalogue();
    std::mt19937 random(17);
    const char* const flutes[] = {"1", "2", "3", "5"};
    for (int round = 0; round < 2000; ++round) {
        CaseData before = test::CaseWithBoard("B", {"K", 175}, {"T3", 186}, {"FR", 105}, 1400);
        before.CaseLength = 400;
        before.WorkingPerimeter = static_cast<float>(600 + random() % 1800);
        const std::string flute = flutes[random() % 4];
        std::deque<std::string> answers = {flute};
        for (const NumberedMenu* menu : {&catalogue.linerMenu, &catalogue.linerMenu, &catalogue.flutingMenu})
            for (PaperAnswers paper = RandomPaper(*menu, random);
                 const std::string& key : {paper.familyKey, paper.gradeKey})
                answers.push_back(key);
        if (flute == "3")
            for (PaperAnswers paper = RandomPaper(catalogue.linerMenu, random);
                 const std::string& key : {paper.familyKey, paper.gradeKey})
                answers.push_back(key);

        test::ScriptedDialogs dialogs(answers);
        CaseData chosen = before;
        ASSERT_EQ(ChooseBoardGrade(dialogs, chosen), Flow::Continue);
        ASSERT_TRUE(dialogs.ScriptDone());

        const BoardChoice board = BoardChoiceOf(chosen);
        EXPECT_TRUE(CanChoose(board)) << "round " << round;
        CaseData applied = before;
        ApplyBoardChoice(applied, board);
        ASSERT_TRUE(applied == chosen) << "round " << round;
    }
}

TEST(BoardChoice, OnlyWhatTheGradeDialogOffersCanBeChosen)
{
    const BoardChoice single{"B", {"K", 175}, {"T3", 186}, {"FR", 105}, std::nullopt};
    const BoardChoice twin{"BC", {"K", 175}, {"T3", 186}, {"FR", 105}, PaperChoice{"T4", 115}};
    EXPECT_TRUE(CanChoose(single));
    EXPECT_TRUE(CanChoose(twin));
    EXPECT_TRUE(CanChoose({"E", {"MWK", 125}, {"C", 186}, {"S/C", 210}, std::nullopt}));

    struct Case {
        const char* why;
        BoardChoice board;
    };
    const Case refused[] = {
        {"A flute is shown, not offered", {"A", {"K", 175}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"no such flute", {"Z", {"K", 175}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"no grade of 176", {"B", {"K", 176}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"115 MWK has no crush value", {"B", {"MWK", 115}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"FBK holds no crush values", {"B", {"FBK", 140}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"a fluting as a liner", {"B", {"FR", 105}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"a liner as the fluting", {"B", {"K", 175}, {"T3", 186}, {"K", 115}, std::nullopt}},
        {"no such family", {"B", {"Q", 175}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"a centre liner on single wall",
         {"B", {"K", 175}, {"T3", 186}, {"FR", 105}, PaperChoice{"T4", 115}}},
        {"double wall without its centre", {"BC", {"K", 175}, {"T3", 186}, {"FR", 105}, std::nullopt}},
        {"a centre of no grade", {"BC", {"K", 175}, {"T3", 186}, {"FR", 105}, PaperChoice{"T4", 116}}},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(CanChoose(c.board)) << c.why;
}

} // namespace
} // namespace vantrel
