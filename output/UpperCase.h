#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// A UTF-8 text in capitals by the full Unicode case rules, in every script
// ("müller gmbh" gives "MÜLLER GMBH", "straße" gives "STRASSE"). Bytes that
// are no UTF-8 become the replacement character.
std::string UpperCase(std::string_view text);

} // namespace vantrel
