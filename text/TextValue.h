#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// Text to number as fields and prompts read it: leading blanks are skipped,
// then an optional sign, digits, an optional decimal part and an optional
// exponent are read, stopping at the first other character. A text without a
// number reads 0 ("12x" reads 12, "I12" reads 0). Never fails; a magnitude
// beyond the double range reads as the largest double.
double TextValue(std::string_view text);

// A whole number for a 16-bit count, rounded to the nearest with halves to
// the even neighbour (2.5 gives 2, 3.5 gives 4). A value outside the 16-bit
// range is held at the nearest end of it, and `inRange` says so.
struct Int16Value {
    std::int16_t value;
    bool inRange;
};
Int16Value ToInt16(double value);

// The count a field or an answer holds: ToInt16 of its TextValue.
Int16Value TextInt16(std::string_view text);

// A number's text whose decimal mark is `decimal`, with a decimal point
// instead; nothing when it holds the other mark, which such a text uses to
// group thousands ("1.500" under decimal commas).
std::optional<std::string> WithDecimalPoint(std::string_view text, char decimal);

} // namespace vantrel
