#include "ui/ResultTexts.h"

#include "board/GradeComparison.h"
#include "board/PalletMetrics.h"
#include "ui/NumberText.h"

#include <cmath>

namespace vantrel {

std::string GradeEctText(float boardEct)
{
    return NumberText(std::floor(boardEct * 100.0)) + "N";
}

std::string RequiredEctText(std::optional<float> requiredEct)
{
    if (!requiredEct)
        return NoValueText;
    return NumberText(std::floor(*requiredEct * 100.0 + 0.5)) + "N";
}

ResultTexts ComposeResultTexts(const CaseData& data, double safetyFactor)
{
    return {
        .lblgrade = GradeDesignation(data),
        .lblflt = FlutingDesignation(data),
        .LblLW = "L/W=" + NumberText(LengthToWidthRatio(data)),
        .LblPD = "P/D=" + NumberText(PerimeterToDepthRatio(data)),
        .LblGECT = GradeEctText(data.BoardEct),
        .LblRECT = RequiredEctText(data.RequiredEct),
        .LblGCFL = NumberText(std::floor(double(data.GradeCfl))) + "Kg",
        .LblRCFL = NumberText(std::floor(double(data.RequiredCfl))) + "Kg",
        .LblSF = PlainNumberText(GradeSafetyFactor(data, safetyFactor)),
    };
}

} // namespace vantrel
