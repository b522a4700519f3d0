#include "input/CaseDimensions.h"

#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::ScriptedDialogs;

const std::string hint = "\r\n\r\nFor measurements in INCHES preceed figures with 'I'";

struct Dimensions {
    float length = -1, width = -1, depth = -1, perimeter = -1;
};

Flow AskDimensions(ScriptedDialogs& dialogs, Dimensions& d)
{
    return EnterCaseDimensions(dialogs, d.length, d.width, d.depth, d.perimeter);
}

struct DialogueCase {
    const char* name;
    std::deque<std::string> answers;
    Dimensions expected;
    std::vector<std::string> titles; // the prompts in the order asked
};

class DimensionDialogues : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(DimensionDialogues, StoreWhatWasAnswered)
{
    const DialogueCase& c = GetParam();
    ScriptedDialogs dialogs(c.answers);
    Dimensions d;
    EXPECT_EQ(AskDimensions(dialogs, d), Flow::Continue);
    EXPECT_TRUE(dialogs.ScriptDone());
    EXPECT_EQ(d.length, c.expected.length);
    EXPECT_EQ(d.width, c.expected.width);
    EXPECT_EQ(d.depth, c.expected.depth);
    EXPECT_EQ(d.perimeter, c.expected.perimeter);
    EXPECT_EQ(dialogs.PromptTitles(), c.titles);
}

const std::vector<std::string> straight = {"Length I/D", "Width I/D", "Depth I/D", "Working Perimeter"};

INSTANTIATE_TEST_SUITE_P(
    Answers, DimensionDialogues,
    ::testing::Values(
        DialogueCase{"Millimetres", {"400", "300", "250.5", "1400"}, {400, 300, 250.5f, 1400}, straight},
        DialogueCase{"TwelveInches", {"I12", "-", "l", "1220"}, {305, 305, 305, 1220}, straight},
        DialogueCase{"LowerCaseInches", {"i10.5", "I0.5", "-", "x"}, {267, 13, 13, 0}, straight},
        DialogueCase{"LetterIAlone", {"I", "100", "L", "0"}, {0, 100, 0, 0}, straight},
        DialogueCase{"BlankBeforeTheI", {" I12", "100", "100", "500"}, {0, 100, 100, 500}, straight},
        DialogueCase{"QAtWidthReadsZero", {"300", "q", "200", "600"}, {300, 0, 200, 600}, straight},
        DialogueCase{"RAtDepthAsksTheWidthAgain",
                     {"300", "200", "R", "250", "150", "1100"},
                     {300, 250, 150, 1100},
                     {"Length I/D", "Width I/D", "Depth I/D", "Width I/D", "Depth I/D", "Working Perimeter"}},
        DialogueCase{"EmptyDepthStepsBack",
                     {"300", "200", "", "210", "-", "1020"},
                     {300, 210, 210, 1020},
                     {"Length I/D", "Width I/D", "Depth I/D", "Width I/D", "Depth I/D", "Working Perimeter"}},
        DialogueCase{"EmptyAndRWidthStepBackToTheLength",
                     {"300", "", "500", "r", "400", "300", "250", "1400"},
                     {400, 300, 250, 1400},
                     {"Length I/D", "Width I/D", "Length I/D", "Width I/D", "Length I/D", "Width I/D",
                      "Depth I/D", "Working Perimeter"}},
        DialogueCase{"CancelledPerimeterIsZero", {"300", "200", "100", ""}, {300, 200, 100, 0}, straight}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EnterCaseDimensions, ShowsThePromptsLetterForLetter)
{
    ScriptedDialogs dialogs({"305", "229", "200", " 1068"});
    Dimensions d;
    EXPECT_EQ(AskDimensions(dialogs, d), Flow::Continue);
    ASSERT_EQ(dialogs.prompts.size(), 4u);
    EXPECT_EQ(dialogs.prompts[0].text, "Length of Case in mm." + hint);
    EXPECT_EQ(dialogs.prompts[1].text, "Width of Case in mm." + hint);
    EXPECT_EQ(dialogs.prompts[2].text, "Depth of Case in mm." + hint);
    EXPECT_EQ(dialogs.prompts[3].text, "Working Perimeter in mm");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(dialogs.prompts[i].defaultText, "");
    EXPECT_EQ(dialogs.prompts[3].defaultText, " 1068");
    EXPECT_EQ(d.perimeter, 1068);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(EnterCaseDimensions, EmptyOrQAtTheLengthEndsTheProgram)
{
    for (const char* answer : {"", "Q", "q"}) {
        ScriptedDialogs dialogs({answer});
        Dimensions d;
        EXPECT_EQ(AskDimensions(dialogs, d), Flow::EndProgram) << '"' << answer << '"';
        EXPECT_EQ(dialogs.prompts.size(), 1u);
        EXPECT_EQ(d.length, -1);
    }
}

TEST(EnterCaseDimensions, WidthAboveLengthBeepsAndWarnsOnce)
{
    ScriptedDialogs dialogs({"300", "400", "200", "1400"});
    Dimensions d;
    EXPECT_EQ(AskDimensions(dialogs, d), Flow::Continue);
    EXPECT_EQ(dialogs.order, "PPBMPP");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "WIDTH > LENGTH!  What a wally!");
    EXPECT_EQ(dialogs.messages[0].title, "ERROR IN I/D SIZES");
    EXPECT_EQ(dialogs.messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(d.width, 400);
}

struct RatioCase {
    const char* name;
    std::deque<std::string> answers;
    std::vector<std::string> warnings;
};

class ProportionWarnings : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ProportionWarnings, FollowThePerimeterPrompt)
{
    ScriptedDialogs dialogs(GetParam().answers);
    Dimensions d;
    EXPECT_EQ(AskDimensions(dialogs, d), Flow::Continue);
    std::vector<std::string> shown;
    for (const auto& message : dialogs.messages) {
        shown.push_back(message.text);
        EXPECT_EQ(message.title, "");
        EXPECT_EQ(message.style, MessageStyle::Ok);
    }
    EXPECT_EQ(shown, GetParam().warnings);
    EXPECT_EQ(dialogs.order, "PPPP" + std::string(shown.size(), 'M'));
}

const std::string lengthWarning = "Length to Width Ratio Greater than 3! Add a little to the Safety Factor.";
const std::string depthWarning =
    "Working Perimeter to Depth Ratio Greater than 12! Add a little to the Safety Factor.";

INSTANTIATE_TEST_SUITE_P(
    Ratios, ProportionWarnings,
    ::testing::Values(RatioCase{"LengthFourTimesWidth", {"600", "150", "200", "1500"}, {lengthWarning}},
                      RatioCase{"LengthExactlyThreeTimesWidth", {"300", "100", "100", "800"}, {}},
                      RatioCase{"PerimeterOverDepth12_5", {"300", "200", "80", "1000"}, {depthWarning}},
                      RatioCase{"PerimeterOverDepth10", {"300", "200", "100", "1000"}, {}},
                      RatioCase{"Both", {"600", "150", "80", "1500"}, {lengthWarning, depthWarning}},
                      RatioCase{"ZeroWidthAndDepthGiveNoRatio", {"300", "0", "0", "600"}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantrel
