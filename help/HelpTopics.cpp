#include "help/HelpTopics.h"

#include "platform/HelpViewer.h"

#include <array>

namespace vantrel {

std::optional<std::int32_t> HelpTopicNumber(std::int16_t index)
{
    constexpr std::array<std::int32_t, 6> topics = {1001, 1007, 1004, 1005, 1000, 1008};
    if (index < 1 || index > std::int16_t(topics.size()))
        return std::nullopt;
    return topics[std::size_t(index - 1)];
}

void ShowHelpTopic(HelpViewer& viewer, const std::string& helpFilePath, std::int16_t index)
{
    if (const std::optional<std::int32_t> topic = HelpTopicNumber(index))
        viewer.ShowTopic(helpFilePath, *topic);
}

} // namespace vantrel
