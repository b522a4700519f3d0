#pragma once

#include "support/CaseInvariants.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vantrel::fuzz {

// A broken promise ends the run at once, so libFuzzer keeps the input.
inline void Require(bool holds, const char* promise, std::string_view text = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s: \"%.*s\"\n", promise, static_cast<int>(text.size()), text.data());
    std::abort();
}

using test::ShowsNoInfinity;

} // namespace vantrel::fuzz
