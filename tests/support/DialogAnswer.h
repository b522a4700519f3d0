#pragma once

#include <QString>

class QWidget;

namespace vantrel::test {

// Answers an open dialog as a user would: a message box gets the button
// whose text, without its access-key ampersand, is `answer` ("OK", "Yes");
// a prompt gets `answer` typed into its field and Enter pressed. Returns
// what stood in the way, or the empty text once answered.
QString AnswerDialog(QWidget& dialog, const QString& answer);

} // namespace vantrel::test
