#include "text/TextValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vantrel {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the run of digits that starts at `from`.
std::size_t DigitsAt(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

// The power of ten of a number's leading digit, enough to tell a number too
// large for a double from one too small.
long DecimalExponent(std::string_view number)
{
    const auto ePos = number.find_first_of("eE");
    long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view digits = number.substr(ePos + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || digits.front() == '-')
            digits.remove_prefix(1);
        for (char c : digits.substr(0, 9)) // more digits add nothing to the sign
            exponent = exponent * 10 + (c - '0');
        exponent = negative ? -exponent : exponent;
        number = number.substr(0, ePos);
    }
    const auto point = std::min(number.find('.'), number.size());
    const auto firstSignificant = number.find_first_of("123456789");
    if (firstSignificant == std::string_view::npos)
        return 0;
    if (firstSignificant < point)
        return exponent + static_cast<long>(point - firstSignificant) - 1;
    return exponent - static_cast<long>(firstSignificant - point);
}

} // namespace

double TextValue(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    text.remove_prefix(pos);

    bool negative = false;
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    const std::size_t numberStart = end;
    const std::size_t integerDigits = DigitsAt(text, end);
    end += integerDigits;
    std::size_t fractionDigits = 0;
    if (end < text.size() && text[end] == '.') {
        fractionDigits = DigitsAt(text, end + 1);
        end += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return 0;

    // An exponent counts only when digits follow its letter and sign.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponentEnd = end + 1;
        if (exponentEnd < text.size() && (text[exponentEnd] == '+' || text[exponentEnd] == '-'))
            ++exponentEnd;
        const std::size_t exponentDigits = DigitsAt(text, exponentEnd);
        if (exponentDigits > 0)
            end = exponentEnd + exponentDigits;
    }

    const std::string_view number = text.substr(numberStart, end - numberStart);
    double magnitude = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = DecimalExponent(number) > 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -magnitude : magnitude;
}

Int16Value ToInt16(double value)
{
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    const double rounded = std::nearbyint(value); // the default mode sends halves to even
    if (rounded < lowest)
        return {std::numeric_limits<std::int16_t>::min(), false};
    if (rounded > highest)
        return {std::numeric_limits<std::int16_t>::max(), false};
    return {static_cast<std::int16_t>(rounded), true};
}

Int16Value TextInt16(std::string_view text)
{
    return ToInt16(TextValue(text));
}

std::optional<std::string> WithDecimalPoint(std::string_view text, char decimal)
{
    std::string pointed(text);
    if (decimal == '.')
        return pointed;
    if (pointed.find('.') != std::string::npos)
        return std::nullopt;
    std::ranges::replace(pointed, decimal, '.');
    return pointed;
}

} // namespace vantrel
