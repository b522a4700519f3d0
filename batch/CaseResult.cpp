#include "batch/CaseResult.h"

#include "board/GradeComparison.h"
#include "text/NumberText.h"

namespace vantrel::batch {

CaseResult ResultOf(const CaseData& data, const Catalogue& catalogue, bool boardChosenByHand)
{
    // When no grade of the ladder carries the load, the board fields hold its
    // last step with the grammages at 0, which names no grade to make.
    const bool strongEnough = CarriesRequiredLoad(data);
    const bool named = strongEnough || boardChosenByHand;
    return {
        .grade = named ? WithoutLeadingBlank(GradeDesignation(data, catalogue)) : std::string(),
        .fluting = named ? WithoutLeadingBlank(FlutingDesignation(data)) : std::string(),
        .gradeCfl = data.GradeCfl,
        .requiredCfl = data.RequiredCfl,
        .gradeEct = data.BoardEct,
        .requiredEct = data.RequiredEct,
        .safetyFactor = GradeSafetyFactor(data, data.SafetyFactor),
        .strongEnough = strongEnough,
    };
}

} // namespace vantrel::batch
