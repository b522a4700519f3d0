#include "platform/qt/DeferredHelpViewer.h"

#include "platform/qt/ChartHelpModule.h"

namespace vantrel {

DeferredHelpViewer::DeferredHelpViewer(std::vector<std::string> searched) : m_searched(std::move(searched)) {}

DeferredHelpViewer::~DeferredHelpViewer() = default;

void DeferredHelpViewer::ShowTopic(const std::string& helpFile, std::int32_t topic)
{
    if (!m_viewer)
        m_viewer = MakeHelpViewer(m_searched);
    if (m_viewer)
        m_viewer->ShowTopic(helpFile, topic);
}

} // namespace vantrel
