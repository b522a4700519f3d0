#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// The help viewer: a window of its own that shows the help file. The
// program asks it for a topic and goes on; it never waits for the viewer.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Opens `helpFile` at the topic with that context number, or, when the
    // path is empty, says that no help file was found.
    virtual void ShowTopic(const std::string& helpFile, std::int32_t topic) = 0;
};

} // namespace vantrel
