#pragma once

namespace vantrel::bench {

inline constexpr const char* RequirementAndGradeSearchName = "requirement + grade search";
inline constexpr const char* McKeeBaselineName = "bare: one McKee estimate";
inline constexpr const char* CheapestBoardName = "cheapest board of a priced mill";
inline constexpr const char* LayerPatternName = "layer pattern, 116 cases on 1200 x 1000";
inline constexpr const char* GridLayerName = "bare: one grid of the same cases";

void RegisterCoreBenchmarks();

} // namespace vantrel::bench
