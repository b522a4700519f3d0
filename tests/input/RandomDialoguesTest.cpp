#include "input/GradeDialog.h"
#include "input/NewCase.h"
#include "platform/Dialogs.h"
#include "support/CaseInvariants.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>

namespace vantrel {
namespace {

// Answers every prompt at random with the kinds of thing a user types:
// numbers small and huge, negative and fractional, blanks, letters, the
// control answers, inches, and Cancel (the empty text). A dialogue that
// asks more than MostPrompts questions never ends, and the test fails.
class RandomDialogs : public Dialogs {
public:
    static constexpr int MostPrompts = 20000;

    explicit RandomDialogs(unsigned seed) : m_random(seed) {}

    std::string PromptText(const std::string&, const std::string&, const std::string& defaultText) override
    {
        if (++m_prompts > MostPrompts)
            throw std::runtime_error("a dialogue that does not end");
        static constexpr std::array<const char*, 24> fixed = {
            "",  " ",  "R",   "r",   "Q",        "q",     "L",     "-",   "A",    "x", "1e300", "-1e300",
            "0", "-5", "2.5", "I12", "99999999", "32768", "1e-40", "abc", "  7 ", "9", "0.001", "nan"};
        switch (Pick(4)) {
        case 0:
            return fixed[Pick(fixed.size())];
        case 1:
            return std::to_string(Pick(10)); // menu keys and small counts
        case 2:
            return defaultText;
        default:
            return std::to_string(std::uniform_real_distribution<double>(-2000, 5000)(m_random));
        }
    }

    MessageButton ShowMessage(const std::string& text, MessageStyle style, const std::string&) override
    {
        EXPECT_TRUE(test::ShowsNoInfinity(text)) << text;
        if (style != MessageStyle::YesNoQuestion)
            return MessageButton::Ok;
        return Pick(2) ? MessageButton::Yes : MessageButton::No;
    }

    void Beep() override {}

private:
    std::size_t Pick(std::size_t choices)
    {
        return std::uniform_int_distribution<std::size_t>(0, choices - 1)(m_random);
    }

    std::mt19937 m_random;
    int m_prompts = 0;
};

constexpr unsigned Sequences = 10000;

TEST(RandomDialogues, EveryStartUpAndGradeDialogueEndsWithACaseInRange)
{
    unsigned ended = 0;
    for (unsigned seed = 1; seed <= Sequences; ++seed) {
        RandomDialogs dialogs(seed);
        CaseData data;
        try {
            if (StartNewCase(dialogs, data) == Flow::EndProgram) {
                ++ended;
                continue;
            }
            ASSERT_GE(data.LayersPerPallet, 2) << "seed " << seed;
            ASSERT_EQ(test::BrokenPromise(data), std::nullopt) << "seed " << seed;
            for (int round = 0; round < 3; ++round) {
                if (ChooseBoardGrade(dialogs, data) == Flow::EndProgram)
                    break;
                ASSERT_EQ(test::BrokenPromise(data), std::nullopt) << "seed " << seed << ", grade " << round;
            }
        } catch (const std::exception& error) {
            FAIL() << "seed " << seed << ": " << error.what();
        }
    }
    // Both ways out are taken: some dialogues end the program at once.
    EXPECT_GT(ended, 0u);
    EXPECT_LT(ended, Sequences);
}

} // namespace
} // namespace vantrel
