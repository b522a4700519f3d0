#pragma once

namespace vantrel::bench {

inline constexpr const char* RequirementAndGradeSearchName = "requirement + grade search";
inline constexpr const char* McKeeBaselineName = "bare: one McKee estimate";

void RegisterCoreBenchmarks();

} // namespace vantrel::bench
