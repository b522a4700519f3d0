#pragma once

namespace vantrel {

// Title of every window, prompt and message box that has none of its own.
inline constexpr const char* ApplicationTitle = "Vantrel";

} // namespace vantrel
