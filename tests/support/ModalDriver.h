#pragma once

#include <QWidget>

#include <functional>

namespace vantrel::test {

// Runs `answer` on the next modal dialog as soon as it opens. A test that
// expects a dialog which never comes fails instead of waiting, and a dialog
// nobody answers is closed after `timeoutMs` so the suite cannot hang.
void WhenModalOpens(std::function<void(QWidget* dialog)> answer, int timeoutMs = 5000);

// Answers the next modal dialogs in turn: a prompt gets its answer typed and
// Enter pressed; a message box gets the button whose text, without its
// access-key ampersand, is the answer ("OK", "Yes", "No"). Fails the test when a dialog does not come.
void AnswerInTurn(const QStringList& answers, int timeoutMs = 5000);

// Types `text` into the dialog's line edit and presses Enter.
void TypeAndAccept(QWidget* dialog, const QString& text);

} // namespace vantrel::test
