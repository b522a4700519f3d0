#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QStringList>

#include <string>
#include <vector>

namespace vantrel {

class HelpWindow;

// The help viewer as a window of the program's own that lives on its own:
// one at a time, opened or brought to the front at the topic asked for.
class QtHelpViewer : public HelpViewer {
public:
    // `searched` are the places the help file was looked for, which the
    // window names when there is none.
    explicit QtHelpViewer(const std::vector<std::string>& searched);
    ~QtHelpViewer() override;

    void ShowTopic(const std::string& helpFile, std::int32_t topic) override;

    HelpWindow* window() const;

private:
    QStringList m_searched;
    QPointer<HelpWindow> m_window;
};

} // namespace vantrel
