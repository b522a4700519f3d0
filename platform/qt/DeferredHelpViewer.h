#pragma once

#include "platform/HelpViewer.h"

#include <memory>
#include <string>
#include <vector>

namespace vantrel {

// The help viewer made when help is first asked for, so that Qt Help is
// loaded only then (ChartHelpModule).
class DeferredHelpViewer : public HelpViewer {
public:
    // `searched` are the places the help file was looked for.
    explicit DeferredHelpViewer(std::vector<std::string> searched);
    ~DeferredHelpViewer() override;

    void ShowTopic(const std::string& helpFile, std::int32_t topic) override;

private:
    std::vector<std::string> m_searched;
    std::unique_ptr<HelpViewer> m_viewer;
};

} // namespace vantrel
