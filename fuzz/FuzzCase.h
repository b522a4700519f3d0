#pragma once

#include "fuzz/FuzzChecks.h"
#include "support/CaseInvariants.h"

namespace vantrel::fuzz {

// The case as the main window would show it after a refresh.
inline void CheckCase(const CaseData& data)
{
    if (const std::optional<std::string> broken = test::BrokenPromise(data))
        Require(false, "the case as shown", *broken);
}

} // namespace vantrel::fuzz
