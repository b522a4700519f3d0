#include "batch/ResultColumns.h"

#include <charconv>
#include <cmath>

namespace vantrel::batch {

std::string FloatText(std::optional<float> value)
{
    if (!value || !std::isfinite(*value))
        return {};
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value).ptr;
    return std::string(buffer, end);
}

void WriteResultFields(CsvWriter& writer, const CaseResult& result)
{
    writer.Field(result.grade);
    writer.Field(result.fluting);
    writer.Field(FloatText(result.gradeCfl));
    writer.Field(FloatText(result.requiredCfl));
    writer.Field(FloatText(result.gradeEct));
    writer.Field(FloatText(result.requiredEct));
    writer.Field(FloatText(result.safetyFactor));
    writer.Field(result.strongEnough ? "yes" : "no");
}

} // namespace vantrel::batch
