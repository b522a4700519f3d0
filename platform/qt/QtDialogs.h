#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace vantrel {

// Prompts and message boxes as modal Qt dialogs over `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { m_parent = parent; }

    std::string PromptText(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) override;
    MessageButton ShowMessage(const std::string& text, MessageStyle style, const std::string& title) override;
    void Beep() override;

private:
    QWidget* m_parent;
};

} // namespace vantrel
