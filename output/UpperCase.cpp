#include "output/UpperCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vantrel {

std::string UpperCase(std::string_view text)
{
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    // The root locale: a customer's name is capitalised the same way
    // whatever language the desktop runs in.
    unicode.toUpper(icu::Locale::getRoot());
    std::string upper;
    unicode.toUTF8String(upper);
    return upper;
}

} // namespace vantrel
