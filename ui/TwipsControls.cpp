#include "ui/TwipsControls.h"

#include "ui/WindowFont.h"

#include <QCoreApplication>
#include <QLabel>

namespace vantrel {

QLabel* MakeCaption(QWidget& parent, const char* name, const QString& caption, const TwipsRect& place)
{
    auto* label = MakeControl<QLabel>(parent, name, caption, place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SetUpSmallWindow(QWidget& window, const char* name, const char* title, const TwipsRect& clientArea)
{
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(QCoreApplication::translate(name, title));
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(WindowFont(DefaultPoints));
    window.setFixedSize(TwipsToPixels(clientArea, window.logicalDpiX(), window.logicalDpiY()).size());
}

bool BringToFront(QWidget* window)
{
    if (!window || !window->isVisible())
        return false;
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace vantrel
