#include "support/ModalDriver.h"

#include "support/DialogAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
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
            const QString problem = AnswerDialog(*dialog, answer);
            if (!problem.isEmpty()) {
                ADD_FAILURE() << problem.toStdString();
                dialog->close();
            }
        },
        timeoutMs);
}

void TypeAndAccept(QWidget* dialog, const QString& text)
{
    ASSERT_NE(dialog->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(AnswerDialog(*dialog, text).toStdString(), "");
}

} // namespace vantrel::test
