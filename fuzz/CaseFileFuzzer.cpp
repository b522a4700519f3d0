// Any bytes as a case file, the way a case file that came by e-mail is
// read: by vantrel-batch as a list, and by the window's "Open Case...". No
// crash and no hang; a run fails exactly when it says why; a case opened
// shows no infinity, and saved again it is the same file and opens as the
// same case.
#include "batch/CaseList.h"
#include "caselist/CaseBuilding.h"
#include "caselist/CaseFile.h"
#include "fuzz/FuzzCase.h"
#include "support/RecordDifferences.h"
#include "support/ResavedCase.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using vantrel::fuzz::Require;

class Problems final : public vantrel::RunReport {
public:
    void Problem(std::string_view text) override
    {
        Require(!text.empty(), "a problem says what it is");
        ++count;
    }
    void Progress(std::size_t) override {}
    int count = 0;
};

void CheckBatch(std::string_view bytes)
{
    using namespace vantrel;
    std::istringstream in{std::string(bytes)};
    std::ostringstream out;
    Problems problems;
    const RunOutcome outcome = batch::RunCaseList(in, out, problems);
    Require((outcome == RunOutcome::AllRowsDone) == (problems.count == 0),
            "a run fails exactly with a problem");
}

void CheckOpened(std::string_view bytes)
{
    using namespace vantrel;
    const CaseFileReading reading = ReadCaseText(bytes);
    Require(reading.saved.has_value() != !reading.problem.empty(), "a case or a reason", reading.problem);
    if (!reading.saved)
        return;
    const CaseInput& input = reading.saved->input;
    const CaseData data = BuildCase(input);
    fuzz::CheckCase(data);

    SavedCase again = *reading.saved;
    again.input = test::ResavedInput(input, data);
    const std::string text = CaseFileText(again);
    const CaseFileReading reread = ReadCaseText(text);
    Require(reread.saved.has_value(), "a saved case opens again", reread.problem);
    Require(CaseFileText(*reread.saved) == text, "saved again it is the same file", text);
    Require(test::AsShown(BuildCase(reread.saved->input)) == test::AsShown(data), "it opens as the same case",
            text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckBatch(bytes);
    CheckOpened(bytes);
    return 0;
}
