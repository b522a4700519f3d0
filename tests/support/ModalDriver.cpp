#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::test {

void WhenModalOpens(std::function<void(QWidget*)> answer, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, timeoutMs, answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            poll->stop();
            answer(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no modal dialog opened within " << timeoutMs << " ms";
        }
    });
    poll->start(5);
}

void AnswerInTurn(const QStringList& answers, int timeoutMs)
{
    if (answers.isEmpty())
        return;
    const QString answer = answers.front();
    const QStringList rest = answers.mid(1);
    WhenModalOpens(
        [answer, rest, timeoutMs](QWidget* dialog) {
            // The next dialog opens only after this one has been answered.
            AnswerInTurn(rest, timeoutMs);
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                for (QAbstractButton* button : box->buttons()) {
                    if (QString(button->text()).remove(QLatin1Char('&')) == answer) {
                        button->click();
                        return;
                    }
                }
                ADD_FAILURE() << "no button " << answer.toStdString() << " on " << box->text().toStdString();
                box->reject();
                return;
            }
            TypeAndAccept(dialog, answer);
        },
        timeoutMs);
}

void TypeAndAccept(QWidget* dialog, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace vantrel::test
