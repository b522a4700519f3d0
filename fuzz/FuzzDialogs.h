#pragma once

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzInput.h"
#include "platform/Dialogs.h"

#include <cstddef>
#include <string>

namespace vantrel::fuzz {

// Answers prompts with the lines of the fuzz input, then, once they run
// out, with "2" and "1" in turn: every menu and question of the program
// takes one of the two, so a dialogue that still does not end is a hang.
// A Yes/No question takes Yes or No from the input too.
class FuzzDialogs : public Dialogs {
public:
    static constexpr std::size_t MostPrompts = 100000;

    explicit FuzzDialogs(Lines& answers) : m_answers(answers) {}

    std::string PromptText(const std::string& prompt, const std::string&, const std::string&) override
    {
        Require(++m_prompts < MostPrompts, "a dialogue that never ends", prompt);
        if (!m_answers.Done())
            return m_answers.Next();
        return (m_fallback++ % 2 == 0) ? "2" : "1";
    }

    MessageButton ShowMessage(const std::string& text, MessageStyle style, const std::string&) override
    {
        Require(ShowsNoInfinity(text), "a message showing an infinity", text);
        if (style != MessageStyle::YesNoQuestion)
            return MessageButton::Ok;
        return (m_prompts % 2 == 0) ? MessageButton::Yes : MessageButton::No;
    }

    void Beep() override {}

private:
    Lines& m_answers;
    std::size_t m_prompts = 0;
    std::size_t m_fallback = 0;
};

} // namespace vantrel::fuzz
