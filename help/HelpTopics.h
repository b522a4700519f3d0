#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

class HelpViewer;

// The help topic of each More Help item, by its index 1 to 6 ("Contents",
// "Introduction", "General Details", "How and Why", "Compression
// Estimation", "Materials"); nothing for any other index.
std::optional<std::int32_t> HelpTopicNumber(std::int16_t index);

// Opens the help file at the topic of a More Help item; any other index
// does nothing.
void ShowHelpTopic(HelpViewer& viewer, const std::string& helpFilePath, std::int16_t index);

} // namespace vantrel
