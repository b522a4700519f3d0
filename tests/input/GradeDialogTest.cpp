#include "input/GradeDialog.h"

#include "board/BoardStrength.h"
#include "board/PaperGrades.h"
#include "support/Boards.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace vantrel {
namespace {

using test::ScriptedDialogs;

const std::string linerMenu = " 1 - Test 1\r\n  2 - Test 2\r\n  3 - Test 3\r\n  4 - Test 4\r\n  5 - Kraft\r\n"
                              "  6 - MWK\r\n  7 - MWT\r\n  8 - WTK\r\n  9 - WTT\r\n  0 - FBK\r\n  A - Chip";

auto GradeOf(const CaseData& d)
{
    return std::tuple(d.FluteType, d.OuterLinerType, d.OuterLinerWeight, d.OuterLinerCct, d.InnerLinerType,
                      d.InnerLinerWeight, d.InnerLinerCct, d.CentreLinerType, d.CentreLinerWeight,
                      d.CentreLinerCct, d.FlutingType, d.FlutingWeight, d.FlutingCct, d.BoardEct,
                      d.BoardCaliper, d.GradeCfl);
}

// A case as the start-up leaves it, holding an earlier double-wall grade.
CaseData EarlierCase()
{
    CaseData data = test::CaseWithBoard("BC", {"K", 280}, {"T3", 280}, {"FR", 150}, 1068, {"T4", 115});
    data.CaseLength = 305;
    data.CaseWidth = 229;
    data.CaseDepth = 200;
    data.CalcPerimeter = 1068;
    CalcBoardStrength(data);
    return data;
}

TEST(ChooseBoardGrade, DoubleWallAsksThePapersInOrderAndWorksOutTheStrength)
{
    ScriptedDialogs dialogs({"3", "5", "1", "3", "1", "1", "1", "4", "0"});
    CaseData data = EarlierCase();
    data.WorkingPerimeter = 1000;
    EXPECT_EQ(ChooseBoardGrade(dialogs, data), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_EQ(dialogs.PromptTitles(),
              (std::vector<std::string>{"FLUTE TYPE", "OUTER LINER", "", "INNER LINER", "", "Flute Type",
                                        "FLUTE WEIGHT", "CENTRE LINER", ""}));
    EXPECT_EQ(dialogs.prompts[1].text, linerMenu);
    EXPECT_EQ(dialogs.prompts[5].text, "Fluting\r\n 1 - FR\r\n 2 - S/C");

    CaseData expected = test::CaseWithBoard("BC", {"K", 115}, {"T3", 117}, {"FR", 105}, 1000, {"T4", 115});
    CalcBoardStrength(expected);
    EXPECT_EQ(data.FluteType, "BC");
    EXPECT_EQ(GradeOf(data), GradeOf(expected));
    EXPECT_EQ(data.CalcPerimeter, 1000);
}

TEST(ChooseBoardGrade, SingleWallNeverAsksTheCentreLiner)
{
    ScriptedDialogs dialogs({"1", "5", "4", "3", "5", "2", "3"});
    CaseData data = EarlierCase();
    const CaseData before = data;
    EXPECT_EQ(ChooseBoardGrade(dialogs, data), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_EQ(dialogs.PromptTitles(),
              (std::vector<std::string>{"FLUTE TYPE", "OUTER LINER", "", "INNER LINER", "", "Flute Type",
                                        "FLUTE WEIGHT"}));
    EXPECT_EQ(data.FluteType, "B");
    EXPECT_EQ(data.FlutingType, "S/C");
    EXPECT_EQ(data.FlutingWeight, 127);
    EXPECT_EQ(data.CentreLinerType, before.CentreLinerType);
    EXPECT_EQ(data.CentreLinerWeight, before.CentreLinerWeight);
    EXPECT_EQ(data.CentreLinerCct, before.CentreLinerCct);

    CaseData expected = test::CaseWithBoard("B", {"K", 150}, {"T3", 186}, {"S/C", 127}, 1068);
    CalcBoardStrength(expected);
    EXPECT_EQ(data.GradeCfl, expected.GradeCfl);
}

TEST(ChooseBoardGrade, FluteMenuShowsTheCaseAndRefusesOtherAnswers)
{
    ScriptedDialogs dialogs({"4", "6", " 1", "1 ", "", "0", "2", "5", "1", "3", "1", "1", "1"});
    CaseData data = EarlierCase();
    EXPECT_EQ(ChooseBoardGrade(dialogs, data), Flow::Continue);
    EXPECT_EQ(data.FluteType, "C");
    const auto titles = dialogs.PromptTitles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "FLUTE TYPE"), 7);
    EXPECT_EQ(dialogs.prompts[0].text,
              "I/D:  305 X  229 X  200\r\n Working perimeter = 1068mm\r\n\r\n"
              "  1 - B  Flute\r\n  2 - C  Flute\r\n  3 - BC  Flute\r\n  4 - A  Flute\r\n"
              "  5 - E  Flute\r\n  6 - BA Flute");
}

TEST(ChooseBoardGrade, RLeavesAndQEndsWithNothingChanged)
{
    for (auto [answer, flow] : {std::pair{"r", Flow::Continue},
                                {"R", Flow::Continue},
                                {"q", Flow::EndProgram},
                                {"Q", Flow::EndProgram}}) {
        ScriptedDialogs dialogs({answer});
        CaseData data = EarlierCase();
        EXPECT_EQ(ChooseBoardGrade(dialogs, data), flow) << answer;
        EXPECT_EQ(data, EarlierCase()) << answer;
        EXPECT_EQ(dialogs.prompts.size(), 1u);
    }
}

TEST(ChooseBoardGrade, LinerLettersAndTest4PickTheirFamilies)
{
    // Cancel at OUTER LINER asks again; "a" is Chip; "4" is Test 4 on the Test 3 list.
    ScriptedDialogs dialogs({"2", "", "a", "2", "4", "0", "1", "2"});
    CaseData data = EarlierCase();
    EXPECT_EQ(ChooseBoardGrade(dialogs, data), Flow::Continue);
    EXPECT_EQ(dialogs.PromptTitles()[1], "OUTER LINER");
    EXPECT_EQ(dialogs.PromptTitles()[2], "OUTER LINER");
    EXPECT_EQ(dialogs.prompts[3].text.substr(0, 7), " CHIP\r\n");
    EXPECT_EQ(dialogs.prompts[5].text.substr(0, 9), " TEST 3\r\n");
    EXPECT_EQ(data.OuterLinerType, "C");
    EXPECT_EQ(data.OuterLinerWeight, 186);
    EXPECT_EQ(data.InnerLinerType, "T4");
    EXPECT_EQ(data.InnerLinerWeight, 115);
    EXPECT_EQ(data.FlutingWeight, 112);
}

TEST(ChooseBoardGrade, RefusesPapersWithoutCrushValues)
{
    // FBK at the outer liner, then 115 MWK, before 125 MWK is taken.
    ScriptedDialogs dialogs({"1", "0", "6", "0", "1", "5", "1", "1", "1"});
    CaseData data = EarlierCase();
    EXPECT_EQ(ChooseBoardGrade(dialogs, data), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text,
              "No crush values are held for Fully Bleached Kraft. Please choose another paper.");
    EXPECT_EQ(dialogs.messages[0].title, "OUTER LINER");
    EXPECT_EQ(dialogs.messages[1].text, "No crush value is held for 115 MWK. Please choose another grade.");
    EXPECT_EQ(dialogs.messages[0].style, MessageStyle::OkExclamation);
    EXPECT_EQ(data.OuterLinerType, "MWK");
    EXPECT_EQ(data.OuterLinerWeight, 125);
    float converted = 150;
    ConvertLinerCct(converted);
    EXPECT_EQ(data.OuterLinerCct, converted);
}

TEST(SelectGrade, AsksUntilAKeyMatchesExactly)
{
    ScriptedDialogs dialogs({" 1", "10", "a", "", "4"});
    float weight = 0;
    float crush = 0;
    SelectGrade(dialogs, *FindGradeFamily("K"), weight, crush);
    EXPECT_EQ(weight, 150);
    EXPECT_EQ(crush, 205);
    EXPECT_EQ(dialogs.prompts.size(), 5u);
    EXPECT_EQ(dialogs.prompts[0].text, MenuText(*FindGradeFamily("K")->table));
}

} // namespace
} // namespace vantrel
