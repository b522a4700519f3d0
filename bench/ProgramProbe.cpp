// The real program's start, watched by a Probe: "prompt" reports when the
// first prompt has been painted, "window" answers the typical start-up and
// reports when the main window and its chart have been painted.
#include "app/RunProgram.h"
#include "bench/Probe.h"
#include "platform/ApplicationTitle.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <cstring>
#include <deque>

namespace {

// Types the next answer into each prompt as it opens.
class Answerer : public QObject {
public:
    std::deque<QString> answers = {"400", "300", "250", " 1400", "10", "5", "30"};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && !answers.empty()) {
            const QString answer = answers.front();
            answers.pop_front();
            QTimer::singleShot(0, dialog, [dialog, answer] {
                if (auto* field = dialog->findChild<QLineEdit*>())
                    field->setText(answer);
                dialog->accept();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool window = argc > 1 && std::strcmp(argv[1], "window") == 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vantrel::ApplicationTitle));
    vantrel::bench::Probe probe([window](QWidget& painted) {
        // The chart paints on its view's viewport.
        const QWidget* view = painted.parentWidget();
        return window ? view && view->objectName() == QLatin1String("Graph1")
                      : qobject_cast<QDialog*>(&painted) != nullptr;
    });
    Answerer answerer;
    if (window)
        app.installEventFilter(&answerer);
    app.installEventFilter(&probe);
    return vantrel::RunProgram();
}
