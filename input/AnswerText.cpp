#include "input/AnswerText.h"

#include "platform/Dialogs.h"
#include "record/SinglePrecision.h"
#include "text/NumberFormat.h"
#include "text/TextValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vantrel {

bool IsAnswer(std::string_view answer, std::string_view expected)
{
    return std::ranges::equal(answer, expected, [](unsigned char a, unsigned char b) {
        return std::toupper(a) == std::toupper(b);
    });
}

float MeasurementValue(std::string_view answer)
{
    constexpr double millimetresPerInch = 25.4;
    if (!answer.empty() && (answer.front() == 'I' || answer.front() == 'i')) {
        const float inches = ToSingle(TextValue(answer.substr(1)));
        return ToSingle(std::floor(inches * millimetresPerInch + 0.5));
    }
    return ToSingle(TextValue(answer));
}

std::optional<std::string> ReadableAnswer(Dialogs& dialogs, std::string_view answer, const std::string& title)
{
    std::optional<std::string> pointed = PointedUserText(answer);
    if (!pointed)
        dialogs.ShowMessage(UnreadableNumberMessage(answer), MessageStyle::OkExclamation, title);
    return pointed;
}

std::string AskNumber(Dialogs& dialogs, const std::string& prompt, const std::string& title,
                      const std::string& proposal)
{
    for (;;)
        if (std::optional<std::string> answer =
                ReadableAnswer(dialogs, dialogs.PromptText(prompt, title, proposal), title))
            return *answer;
}

} // namespace vantrel
