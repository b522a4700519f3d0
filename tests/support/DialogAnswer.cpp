#include "support/DialogAnswer.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace vantrel::test {

QString AnswerDialog(QWidget& dialog, const QString& answer)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        for (QAbstractButton* button : box->buttons()) {
            if (QString(button->text()).remove(QLatin1Char('&')) == answer) {
                button->click();
                return {};
            }
        }
        return QStringLiteral("no button ") + answer + QStringLiteral(" on ") + box->text();
    }
    auto* field = dialog.findChild<QLineEdit*>();
    if (!field)
        return QStringLiteral("a dialog without a text field");
    field->selectAll();
    QTest::keyClicks(field, answer);
    QTest::keyClick(field, Qt::Key_Return);
    return {};
}

} // namespace vantrel::test
