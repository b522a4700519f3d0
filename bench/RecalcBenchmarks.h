#pragma once

namespace vantrel::bench {

inline constexpr const char* RecalcName = "RE-CALC in the main window";
inline constexpr const char* RescalingRecalcName = "RE-CALC, the axis rescaled too";
inline constexpr const char* BareRefreshName = "bare: 9 labels and a 5-bar chart refreshed";

// Needs a QApplication.
void RegisterRecalcBenchmarks();

} // namespace vantrel::bench
