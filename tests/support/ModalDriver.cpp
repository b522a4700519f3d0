#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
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

void TypeAndAccept(QWidget* dialog, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace vantrel::test
