#include "ui/CentreForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantrel {

void CentreForm(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize frame = window.frameGeometry().size();
    window.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
}

} // namespace vantrel
