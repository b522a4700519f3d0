// The start-up questions and then the grade dialog, answered with the
// lines of the input: every dialogue ends, and the case it leaves holds no
// infinity and shows none.
#include "fuzz/FuzzCase.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzDialogs.h"
#include "input/GradeDialog.h"
#include "input/NewCase.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vantrel::fuzz::Lines answers({reinterpret_cast<const char*>(data), size});
    vantrel::fuzz::FuzzDialogs dialogs(answers);
    vantrel::CaseData caseData;
    if (vantrel::StartNewCase(dialogs, caseData) == vantrel::Flow::EndProgram)
        return 0;
    vantrel::fuzz::CheckCase(caseData);
    // Two rounds of the grade dialog, as "&GRADE" runs it.
    for (int round = 0; round < 2; ++round) {
        if (vantrel::ChooseBoardGrade(dialogs, caseData) == vantrel::Flow::EndProgram)
            return 0;
        vantrel::fuzz::CheckCase(caseData);
    }
    return 0;
}
