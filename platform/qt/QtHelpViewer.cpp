#include "platform/qt/QtHelpViewer.h"

#include "platform/qt/HelpWindow.h"

namespace vantrel {

QtHelpViewer::QtHelpViewer(const std::vector<std::string>& searched)
{
    for (const std::string& place : searched)
        m_searched.append(QString::fromStdString(place));
}

QtHelpViewer::~QtHelpViewer()
{
    delete m_window;
}

void QtHelpViewer::ShowTopic(const std::string& helpFile, std::int32_t topic)
{
    if (!m_window)
        m_window = new HelpWindow(QString::fromStdString(helpFile), m_searched);
    m_window->ShowTopic(topic);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

HelpWindow* QtHelpViewer::window() const
{
    return m_window;
}

} // namespace vantrel
