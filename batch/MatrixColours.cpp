#include "batch/MatrixColours.h"

#include <algorithm>
#include <cmath>

namespace vantrel::batch {
namespace {

std::uint8_t Between(std::uint8_t from, std::uint8_t to, double share)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

} // namespace

Rgb CellColour(const CaseResult& cell, float safetyFactor)
{
    if (!cell.strongEnough)
        return NoGradeColour;
    if (!cell.safetyFactor || safetyFactor <= 0)
        return ComfortableColour;
    const double excess = *cell.safetyFactor / safetyFactor - 1;
    const double share = std::clamp(excess / (ComfortableMarginRatio - 1), 0.0, 1.0);
    return {Between(TightColour.red, ComfortableColour.red, share),
            Between(TightColour.green, ComfortableColour.green, share),
            Between(TightColour.blue, ComfortableColour.blue, share)};
}

} // namespace vantrel::batch
