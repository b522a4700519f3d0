#pragma once

#include <string_view>

namespace vantrel {

// Control answers ("Q", "R", "L", a menu letter) count in either case.
bool IsAnswer(std::string_view answer, std::string_view expected);

// A measurement answer in mm, or in inches after a leading "I" (12 inches
// give 305 mm, rounded half up to whole millimetres).
float MeasurementValue(std::string_view answer);

} // namespace vantrel
