#include "input/CaseDimensions.h"

#include "input/AnswerText.h"
#include "platform/Dialogs.h"
#include "record/SinglePrecision.h"
#include "text/NumberText.h"
#include "text/TextValue.h"
#include "text/Translation.h"

#include <string>

namespace vantrel {
namespace {

std::string InchHint()
{
    return Tr("CaseDimensions", "\r\n\r\nFor measurements in INCHES preceed figures with 'I'");
}

// A ratio above `limit` calls for a little more safety factor. A zero
// divisor gives no ratio to judge.
bool RatioAbove(float dividend, float divisor, float limit)
{
    return divisor != 0 && ToSingle(double(dividend) / divisor) > limit;
}

} // namespace

float PerimeterProposal(float CaseLength, float CaseWidth)
{
    return ToSingle(CaseLength * 2.0 + CaseWidth * 2.0);
}

Flow EnterCaseDimensions(Dialogs& dialogs, float& CaseLength, float& CaseWidth, float& CaseDepth,
                         float& WorkingPerimeter)
{
    enum class Step { Length, Width, Depth };
    Step step = Step::Length;
    for (bool asking = true; asking;) {
        switch (step) {
        case Step::Length: {
            const std::string answer =
                dialogs.PromptText(Tr("CaseDimensions", "Length of Case in mm.") + InchHint(),
                                   Tr("CaseDimensions", "Length I/D"), "");
            if (answer.empty() || IsAnswer(answer, "Q"))
                return Flow::EndProgram;
            const std::optional<std::string> number =
                ReadableAnswer(dialogs, answer, Tr("CaseDimensions", "Length I/D"));
            if (!number)
                break;
            CaseLength = MeasurementValue(*number);
            step = Step::Width;
            break;
        }
        case Step::Width: {
            const std::string answer =
                dialogs.PromptText(Tr("CaseDimensions", "Width of Case in mm.") + InchHint(),
                                   Tr("CaseDimensions", "Width I/D"), "");
            if (answer == "-") {
                CaseWidth = CaseLength;
            } else if (answer.empty() || IsAnswer(answer, "R")) {
                step = Step::Length;
                break;
            } else if (const std::optional<std::string> number =
                           ReadableAnswer(dialogs, answer, Tr("CaseDimensions", "Width I/D"))) {
                CaseWidth = MeasurementValue(*number);
            } else {
                break;
            }
            if (CaseWidth > CaseLength) {
                dialogs.Beep();
                dialogs.ShowMessage(Tr("CaseDimensions", "WIDTH > LENGTH!  What a wally!"), MessageStyle::Ok,
                                    Tr("CaseDimensions", "ERROR IN I/D SIZES"));
            }
            step = Step::Depth;
            break;
        }
        case Step::Depth: {
            const std::string answer =
                dialogs.PromptText(Tr("CaseDimensions", "Depth of Case in mm.") + InchHint(),
                                   Tr("CaseDimensions", "Depth I/D"), "");
            if (answer == "-") {
                CaseDepth = CaseWidth;
            } else if (answer.empty() || IsAnswer(answer, "R")) {
                step = Step::Width;
                break;
            } else if (IsAnswer(answer, "L")) {
                CaseDepth = CaseLength;
            } else if (const std::optional<std::string> number =
                           ReadableAnswer(dialogs, answer, Tr("CaseDimensions", "Depth I/D"))) {
                CaseDepth = MeasurementValue(*number);
            } else {
                break;
            }
            asking = false;
            break;
        }
        }
    }

    WorkingPerimeter = ToSingle(TextValue(AskNumber(dialogs, Tr("CaseDimensions", "Working Perimeter in mm"),
                                                    Tr("CaseDimensions", "Working Perimeter"),
                                                    NumberText(PerimeterProposal(CaseLength, CaseWidth)))));

    if (RatioAbove(CaseLength, CaseWidth, 3))
        dialogs.ShowMessage(
            Tr("CaseDimensions", "Length to Width Ratio Greater than 3! Add a little to the Safety Factor."),
            MessageStyle::Ok, "");
    if (RatioAbove(WorkingPerimeter, CaseDepth, 12))
        dialogs.ShowMessage(
            Tr("CaseDimensions",
               "Working Perimeter to Depth Ratio Greater than 12! Add a little to the Safety Factor."),
            MessageStyle::Ok, "");
    return Flow::Continue;
}

} // namespace vantrel
