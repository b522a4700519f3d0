#pragma once

#include <string_view>

namespace vantrel {

// Fixed data of one flute type.
struct FluteConstants {
    double FluteHeight;    // cm of caliper the flutes give
    double TakeUpFactor;   // fluting crush multiplier of a single-wall board
    double SideAllowance;  // mm added to internal length and width
    double DepthAllowance; // mm added to internal depth
};

// "B", "C" and "E" match exactly; every other code reads as double wall "BC".
const FluteConstants& LookupFluteConstants(std::string_view fluteType);

// Take-up factors of the two walls of a double-wall board.
inline constexpr double BWallTakeUp = 1.35;
inline constexpr double CWallTakeUp = 1.45;

// Replace a tabulated crush value by its share of the board's ECT.
void ConvertLinerCct(float& value);
void ConvertFlutingCct(float& value);

} // namespace vantrel
