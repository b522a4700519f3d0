#include "ui/BlankView.h"

#include "results/BoardUseTexts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cstddef>

namespace vantrel {
namespace {

QString Size(double millimetres)
{
    return QString::fromStdString(MillimetreText(millimetres));
}

} // namespace

BlankView::BlankView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BlankView"));
    setAccessibleName(QCoreApplication::translate("BlankView", "The case's blank"));
    setMinimumSize(240, 120);
}

void BlankView::SetBlank(std::optional<CaseBlank> blank)
{
    m_blank = blank;
    if (!blank) {
        setAccessibleDescription(QCoreApplication::translate("BlankView", "No blank: the case has no size"));
    } else {
        setAccessibleDescription(QCoreApplication::translate("BlankView",
                                                             "Blank %1 by %2 mm: glue flap %3, panels %4, "
                                                             "%5, %4 and %5; flaps %6, depth %7, flaps %6")
                                     .arg(Size(blank->Length()), Size(blank->Width()), Size(blank->glueFlap),
                                          Size(blank->lengthPanel), Size(blank->widthPanel),
                                          Size(blank->flap), Size(blank->depthPanel)));
    }
    update();
}

void BlankView::paintEvent(QPaintEvent*)
{
    if (!m_blank)
        return;
    const CaseBlank& blank = *m_blank;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int text = fontMetrics().height();
    const int side = fontMetrics().horizontalAdvance(Size(blank.Width()) + QStringLiteral(" mm")) + 8;
    const QRectF room = QRectF(rect()).adjusted(4, 4, -(4 + side), -(4 + 2 * text));
    const double length = blank.glueFlap + 2 * (blank.lengthPanel + blank.widthPanel);
    const double width = 2 * blank.flap + blank.depthPanel;
    if (!(length > 0 && width > 0) || room.width() <= 0 || room.height() <= 0)
        return;
    const double scale = std::min(room.width() / length, room.height() / width);
    const auto at = [&](double x, double y) {
        return QPointF(room.left() + x * scale, room.top() + y * scale);
    };

    // The panels' edges across the flutes, from the glue flap's.
    std::array<double, 6> edges{0, blank.glueFlap, 0, 0, 0, 0};
    const double panels[] = {blank.lengthPanel, blank.widthPanel, blank.lengthPanel, blank.widthPanel};
    for (int i = 0; i < 4; ++i)
        edges[static_cast<std::size_t>(i) + 2] = edges[static_cast<std::size_t>(i) + 1] + panels[i];
    const double top = blank.flap;
    const double bottom = blank.flap + blank.depthPanel;

    QPainterPath outline;
    outline.addRect(QRectF(at(edges[0], top), at(edges[1], bottom)));
    for (int i = 1; i < 5; ++i)
        outline.addRect(QRectF(at(edges[static_cast<std::size_t>(i)], 0),
                               at(edges[static_cast<std::size_t>(i) + 1], width)));
    painter.fillPath(outline.simplified(), palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    // Cut: the outline, and the slots between the flaps.
    painter.drawPath(outline.simplified());
    for (int i = 2; i < 5; ++i) {
        const double x = edges[static_cast<std::size_t>(i)];
        painter.drawLine(at(x, 0), at(x, top));
        painter.drawLine(at(x, bottom), at(x, width));
    }
    // Scores: between the panels and between the panels and their flaps.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    for (int i = 1; i < 5; ++i) {
        const double x = edges[static_cast<std::size_t>(i)];
        painter.drawLine(at(x, top), at(x, bottom));
    }
    painter.drawLine(at(edges[1], top), at(edges[5], top));
    painter.drawLine(at(edges[1], bottom), at(edges[5], bottom));

    painter.setPen(palette().color(QPalette::WindowText));
    const QPointF end = at(length, width);
    painter.drawText(QRectF(room.left(), end.y() + 2, end.x() - room.left(), 1.5 * text), Qt::AlignCenter,
                     Size(blank.Length()) + QStringLiteral(" mm"));
    painter.drawText(QRectF(end.x() + 4, room.top(), side, end.y() - room.top()), Qt::AlignVCenter,
                     Size(blank.Width()) + QStringLiteral(" mm"));
}

} // namespace vantrel
