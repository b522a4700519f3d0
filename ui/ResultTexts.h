#pragma once

#include "app/CaseData.h"

#include <string>

namespace vantrel {

// The texts of the main window's result labels.
struct ResultTexts {
    std::string lblgrade;
    std::string lblflt;
    std::string LblLW;
    std::string LblPD;
    std::string LblGECT;
    std::string LblRECT;
    std::string LblGCFL;
    std::string LblRCFL;
    std::string LblSF;
};

// Composes the labels from the case as the last calculation left it;
// RequiredEct must already be worked out for the current board. A figure
// without a value reads "n/a".
ResultTexts ComposeResultTexts(const CaseData& data, double safetyFactor);

// "␣408N": the grade ECT cut to whole hundredths, as every output shows it.
std::string GradeEctText(float boardEct);
// "␣1994N": the required ECT rounded half up, or the no-value text.
std::string RequiredEctText(std::optional<float> requiredEct);

} // namespace vantrel
