#include "platform/qt/PrintQueue.h"

#include "platform/qt/PdfPrintJob.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

namespace vantrel {
namespace {

PrintQueue* current = nullptr;

// Says, while the program ends, that it waits for a print-out to go.
class PrintingNote : public QWidget {
public:
    PrintingNote() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    {
        setObjectName(QStringLiteral("PrintingNote"));
        setWindowTitle(QStringLiteral("Vantrel"));
        auto* text = new QLabel(
            QCoreApplication::translate("PrintQueue", "Sending the print-out to the printer..."), this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 18, 24, 18);
        layout->addWidget(text);
    }
};

} // namespace

PrintQueue::PrintQueue()
{
    current = this;
}

PrintQueue::~PrintQueue()
{
    if (current == this)
        current = nullptr;
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
}

PrintQueue* PrintQueue::Current()
{
    return current;
}

void PrintQueue::Submit(const QString& title, Render render)
{
    if (!m_thread) {
        m_thread = new QThread(this);
        m_thread->setObjectName(QStringLiteral("print queue"));
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread->start();
    }
    if (m_pending++ == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(m_worker, [this, title, render = std::move(render)] {
        const PrintOutcome outcome = PrintPdfNow(title, render);
        QMetaObject::invokeMethod(this, [this, outcome] { Done(outcome); });
    });
}

void PrintQueue::Done(const PrintOutcome& outcome)
{
    emit finished(outcome);
    if (--m_pending == 0)
        emit busyChanged(false);
}

void PrintQueue::WaitUntilDone()
{
    if (!Busy())
        return;
    PrintingNote note;
    note.show();
    QEventLoop loop;
    connect(this, &PrintQueue::busyChanged, &loop, [&loop](bool busy) {
        if (!busy)
            loop.quit();
    });
    // A request to end the program leaves every event loop; this one waits on.
    while (Busy())
        loop.exec();
}

} // namespace vantrel
