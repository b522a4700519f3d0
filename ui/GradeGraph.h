#pragma once

#include "app/CaseData.h"

namespace vantrel {

class Chart;

// Puts the five bars (requirement, grade, three reference grades) into the
// chart and redraws it.
void DrawGradeGraph(Chart& chart, const CaseData& data);

} // namespace vantrel
