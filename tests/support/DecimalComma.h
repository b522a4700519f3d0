#pragma once

#include "text/NumberFormat.h"

namespace vantrel::test {

// The user's number format set to decimal commas while it lives.
class DecimalComma {
public:
    DecimalComma() { InstallNumberFormat({','}); }
    ~DecimalComma() { InstallNumberFormat({}); }
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;
};

} // namespace vantrel::test
