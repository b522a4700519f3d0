#include "ui/Twips.h"

#include <QWidget>

#include <cmath>

namespace vantrel {

int TwipsToPixels(int twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

QRect TwipsToPixels(const TwipsRect& rect, double dpiX, double dpiY)
{
    const int left = TwipsToPixels(rect.left, dpiX);
    const int top = TwipsToPixels(rect.top, dpiY);
    const int right = TwipsToPixels(rect.left + rect.width, dpiX);
    const int bottom = TwipsToPixels(rect.top + rect.height, dpiY);
    return {left, top, right - left, bottom - top};
}

void PlaceAtTwips(QWidget& widget, const TwipsRect& rect)
{
    widget.setGeometry(TwipsToPixels(rect, widget.logicalDpiX(), widget.logicalDpiY()));
}

} // namespace vantrel
