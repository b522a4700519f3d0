#include "ui/VersionLine.h"

#include "ui/TwipsControls.h"
#include "ui/WindowFont.h"

#include <QCoreApplication>
#include <QLabel>

namespace vantrel {

QLabel* MakeVersionLine(QWidget& window)
{
    constexpr double VersionPoints = 12.0;
    QLabel* line = MakeCaption(
        window, "Label1",
        QCoreApplication::translate(
            "about", "Vantrel Version  11 - 0200 series corrugated box compression estimation program."),
        {480, 0, 6255, 735});
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = SansSerifFont(VersionPoints);
    font.setBold(true);
    line->setFont(font);
    return line;
}

} // namespace vantrel
