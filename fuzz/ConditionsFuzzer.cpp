// The main window's fields typed with anything, an option and a board item
// chosen, then "&RE-CALC": the requirement, the grade search, the labels,
// the More Details captions, the chart and the fields written back never
// show an infinity, and the counts stay 16-bit.
#include "fuzz/FuzzCase.h"
#include "fuzz/FuzzConditions.h"
#include "text/TextValue.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    fuzz::Lines input({reinterpret_cast<const char*>(data), size});
    fuzz::FuzzDialogs dialogs(input);
    CaseData caseData = fuzz::TypedCase(input, dialogs);
    fuzz::CheckCase(caseData);
    for (int field = 0; field <= static_cast<int>(ConditionField::SafetyFactor); ++field) {
        const std::string text = FieldText(caseData, static_cast<ConditionField>(field));
        fuzz::Require(fuzz::ShowsNoInfinity(text), "a field written with an infinity", text);
        // What the window writes back it reads back to within the seven
        // digits shown; a float needs up to nine, so a huge value may move
        // once, by less than a millionth, and then stays.
        CaseData again = caseData;
        const auto id = static_cast<ConditionField>(field);
        fuzz::Require(StoreFieldText(again, id, text) == FieldStored::Stored, "a written count in range",
                      text);
        const std::string once = FieldText(again, id);
        fuzz::Require(std::fabs(TextValue(once) - TextValue(text)) <= 1e-6 * std::fabs(TextValue(text)),
                      "a field reads back as shown", text);
        fuzz::Require(StoreFieldText(again, id, once) == FieldStored::Stored && FieldText(again, id) == once,
                      "a field settles", once);
    }
    return 0;
}
