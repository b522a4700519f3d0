#pragma once

#include "app/CaseData.h"

namespace vantrel {

inline constexpr double McKeeConstant = 53;
inline constexpr double NewtonsPerKilogram = 9.81;

// √(caliper × perimeter), the perimeter taken in cm: the board-and-case term
// of the McKee formula. A negative product means no case that could carry a
// load, and gives 0.
double McKeeRoot(double caliperCm, double perimeterMm);

// ECT, caliper and McKee case failure load of the board the case holds; the
// crush fields must already hold their converted values.
void CalcBoardStrength(CaseData& data);

} // namespace vantrel
