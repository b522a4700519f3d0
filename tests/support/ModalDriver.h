#pragma once

#include <QWidget>

#include <functional>

namespace vantrel::test {

// Runs `answer` on the next modal dialog as soon as it opens. A test that
// expects a dialog which never comes fails instead of waiting, and a dialog
// nobody answers is closed after `timeoutMs` so the suite cannot hang.
void WhenModalOpens(std::function<void(QWidget* dialog)> answer, int timeoutMs = 5000);

// Types `text` into the dialog's line edit and presses Enter.
void TypeAndAccept(QWidget* dialog, const QString& text);

} // namespace vantrel::test
