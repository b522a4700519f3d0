#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class Dialogs;

// Control answers ("Q", "R", "L", a menu letter) count in either case.
bool IsAnswer(std::string_view answer, std::string_view expected);

// A measurement answer in mm, or in inches after a leading "I" (12 inches
// give 305 mm, rounded half up to whole millimetres).
float MeasurementValue(std::string_view answer);

// An answer as a number's text with a decimal point, for the readers
// above; none, once the user has been told why, when it cannot be read in
// the user's number format (PointedUserText).
std::optional<std::string> ReadableAnswer(Dialogs& dialogs, std::string_view answer,
                                          const std::string& title);

// A prompt whose answer is a number, asked again while the answer cannot
// be read; the answer with a decimal point.
std::string AskNumber(Dialogs& dialogs, const std::string& prompt, const std::string& title,
                      const std::string& proposal = "");

} // namespace vantrel
