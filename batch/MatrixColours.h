#pragma once

#include "batch/CaseResult.h"

#include <cstdint>

namespace vantrel::batch {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb NoGradeColour = {0xC6, 0x28, 0x28};     // red
inline constexpr Rgb TightColour = {0xF2, 0xA9, 0x00};       // amber: a margin just at the safety factor
inline constexpr Rgb ComfortableColour = {0x43, 0xA0, 0x47}; // green

// A margin this many times the case's safety factor counts as comfortable.
inline constexpr double ComfortableMarginRatio = 1.2;

// A cell's colour: red when no grade carries the load; otherwise from
// amber at a margin equal to the safety factor to green at a comfortable
// one. A case with no load to carry has nothing to fear.
Rgb CellColour(const CaseResult& cell, float safetyFactor);

} // namespace vantrel::batch
