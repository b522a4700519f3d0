#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A modal dialog that stays open this long was not expected by the running
// test: fail the test and close it rather than hang the suite.
void WatchForStrayModals()
{
    auto* watchdog = new QTimer(qApp);
    auto* seen = new QPointer<QWidget>;
    auto* ticks = new int(0);
    QObject::connect(watchdog, &QTimer::timeout, qApp, [seen, ticks] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != *seen) {
            *seen = modal;
            *ticks = 0;
            return;
        }
        if (modal && ++*ticks > 100) {
            ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    watchdog->start(100);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    WatchForStrayModals();
    return RUN_ALL_TESTS();
}
