#include "input/NewCase.h"

#include "board/GradeComparison.h"
#include "support/DecimalComma.h"
#include "support/ScriptedDialogs.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::ScriptedDialogs;

std::deque<std::string> StartUp(const std::string& layers, const std::string& days)
{
    return {"400", "300", "250", " 1400", "10", layers, days};
}

TEST(StartNewCase, TypicalRunSetsTheDefaultsAndTheFirstRecommendation)
{
    ScriptedDialogs dialogs(StartUp("5", "30"));
    CaseData data;
    EXPECT_EQ(StartNewCase(dialogs, data), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_EQ(dialogs.PromptTitles(),
              (std::vector<std::string>{"Length I/D", "Width I/D", "Depth I/D", "Working Perimeter",
                                        "What weight?", "How high?", "How long?"}));
    EXPECT_EQ(dialogs.prompts[4].text, "Case Weight (Kg)");
    EXPECT_EQ(dialogs.prompts[5].text, "Case layers per pallet stack");
    EXPECT_EQ(dialogs.prompts[6].text, "Stack Time (DAYS)");
    for (std::size_t i = 4; i < dialogs.prompts.size(); ++i)
        EXPECT_EQ(dialogs.prompts[i].defaultText, "");
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(data.PalletsHigh, 1);
    EXPECT_EQ(data.PatternFactor, 1.35f);
    EXPECT_EQ(data.PalletTypeName, "STD");
    EXPECT_EQ(data.PalletWeight, 20);
    EXPECT_EQ(data.RelativeHumidity, 80);
    EXPECT_EQ(data.SafetyFactor, 2);
    EXPECT_EQ(data.ProductCarry, 0);
    EXPECT_EQ(data.PrintCoverage, 0);
    EXPECT_EQ(data.CaseWeight, 10);
    EXPECT_EQ(data.LayersPerPallet, 5);
    EXPECT_EQ(data.TimeUnderLoad, 30);

    EXPECT_GT(data.RequiredCfl, 205);
    EXPECT_LT(data.RequiredCfl, 206);
    EXPECT_EQ(GradeDesignation(data), " 175K/ 280T3/B");
    EXPECT_EQ(FlutingDesignation(data), " 105FR");
    EXPECT_EQ(data.GradeCfl, 225);
}

TEST(StartNewCase, QAtTheLengthEndsBeforeAnyOtherQuestion)
{
    ScriptedDialogs dialogs({"Q"});
    CaseData data;
    EXPECT_EQ(StartNewCase(dialogs, data), Flow::EndProgram);
    EXPECT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(data.RequiredCfl, 0);
}

struct LayersCase {
    const char* name;
    std::vector<std::string> answers; // to "Case layers per pallet stack"
    std::int16_t layers;
    std::vector<std::string> messageTitles;
};

class LayerAnswers : public ::testing::TestWithParam<LayersCase> {};

TEST_P(LayerAnswers, AreRoundedAndAskedAgainBelowTwo)
{
    const LayersCase& c = GetParam();
    std::deque<std::string> answers = {"400", "300", "250", " 1400", "10"};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    answers.push_back("30");
    ScriptedDialogs dialogs(answers);
    CaseData data;
    EXPECT_EQ(StartNewCase(dialogs, data), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_EQ(data.LayersPerPallet, c.layers);
    std::vector<std::string> titles;
    for (const auto& message : dialogs.messages)
        titles.push_back(message.title);
    EXPECT_EQ(titles, c.messageTitles);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerAnswers,
    ::testing::Values(LayersCase{"OneThenTwo", {"1", "2"}, 2, {"Hey pillock!"}},
                      LayersCase{
                          "EmptyAndTextThenThree", {"", "many", "3"}, 3, {"Hey pillock!", "Hey pillock!"}},
                      LayersCase{"TwoAndAHalfIsTwo", {"2.5"}, 2, {}},
                      LayersCase{"ThreeAndAHalfIsFour", {"3.5"}, 4, {}},
                      LayersCase{"OneAndAHalfIsTwo", {"1.5"}, 2, {}},
                      LayersCase{"BeyondTheCountRangeAsksAgain", {"99999", "40"}, 40, {"How high?"}},
                      LayersCase{"FarBelowZero", {"-99999", "6"}, 6, {"Hey pillock!"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StartNewCase, PillockMessageReadsAsWritten)
{
    ScriptedDialogs dialogs(StartUp("1", "30"));
    dialogs.Answer("5");
    CaseData data;
    // The script's "30" answers the repeated layers question: 30 layers,
    // then "5" days.
    EXPECT_EQ(StartNewCase(dialogs, data), Flow::Continue);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "If you're not going to stack any cases on top of it, what do you need me for?");
    EXPECT_EQ(dialogs.messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(data.LayersPerPallet, 30);
    EXPECT_EQ(data.TimeUnderLoad, 5);
}

TEST(StartNewCase, StackTimeBelowOneDayIsRaisedBeforeTheRequirement)
{
    for (const char* days : {"0.5", "", "-4"}) {
        ScriptedDialogs dialogs(StartUp("5", days));
        CaseData data;
        EXPECT_EQ(StartNewCase(dialogs, data), Flow::Continue);
        EXPECT_EQ(data.TimeUnderLoad, 1) << days;
        CaseData oneDay;
        ScriptedDialogs again(StartUp("5", "1"));
        EXPECT_EQ(StartNewCase(again, oneDay), Flow::Continue);
        EXPECT_EQ(data.TimeFactor, oneDay.TimeFactor) << days;
        EXPECT_NEAR(data.TimeFactor, 1.28, 0.005);
    }
}

TEST(StartNewCase, UnderADecimalCommaAnswersReadWithCommasAndAPointIsRefused)
{
    const test::DecimalComma comma;
    ScriptedDialogs dialogs({"400,5", "300.5", "300,25", "250", " 1401,5", "12.5", "12,5", "5", "30,5"});
    CaseData data;
    EXPECT_EQ(StartNewCase(dialogs, data), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_EQ(
        dialogs.PromptTitles(),
        (std::vector<std::string>{"Length I/D", "Width I/D", "Width I/D", "Depth I/D", "Working Perimeter",
                                  "What weight?", "What weight?", "How high?", "How long?"}));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, UnreadableNumberMessage("300.5"));
    EXPECT_EQ(dialogs.messages[0].title, "Width I/D");
    EXPECT_EQ(dialogs.messages[1].text, UnreadableNumberMessage("12.5"));
    EXPECT_EQ(data.CaseLength, 400.5f);
    EXPECT_EQ(data.CaseWidth, 300.25f);
    EXPECT_EQ(data.WorkingPerimeter, 1401.5f);
    EXPECT_EQ(data.CaseWeight, 12.5f);
    EXPECT_EQ(data.TimeUnderLoad, 30.5f);
    // The perimeter proposed is written as the user writes numbers.
    EXPECT_EQ(dialogs.prompts[4].defaultText, " 1401,5");
}

} // namespace
} // namespace vantrel
