#include "batch/CaseResult.h"

#include "board/GradeComparison.h"

namespace vantrel::batch {
namespace {

std::string WithoutLeadingBlank(std::string label)
{
    if (label.starts_with(' '))
        label.erase(0, 1);
    return label;
}

} // namespace

CaseResult ResultOf(const CaseData& data)
{
    return {
        .grade = WithoutLeadingBlank(GradeDesignation(data)),
        .fluting = WithoutLeadingBlank(FlutingDesignation(data)),
        .gradeCfl = data.GradeCfl,
        .requiredCfl = data.RequiredCfl,
        .gradeEct = data.BoardEct,
        .requiredEct = data.RequiredEct,
        .safetyFactor = GradeSafetyFactor(data, data.SafetyFactor),
        .strongEnough = !(data.GradeCfl < data.RequiredCfl),
    };
}

} // namespace vantrel::batch
