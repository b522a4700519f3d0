#pragma once

#include <QRect>

class QWidget;

namespace vantrel {

inline constexpr int TwipsPerInch = 1440;

// A control's place as the window is laid out: left, top, width and height
// in twips, relative to the top-left corner of its parent's client area.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// The pixel nearest to `twips` on a device of `dpi` pixels per inch.
int TwipsToPixels(int twips, double dpi);

// The edges are rounded rather than the size, so controls that touch in
// twips still touch in pixels at any dpi.
QRect TwipsToPixels(const TwipsRect& rect, double dpiX, double dpiY);

// Sets the widget's geometry at its screen's logical dpi, the same dpi its
// fonts are sized by, so text and the boxes around it scale together.
void PlaceAtTwips(QWidget& widget, const TwipsRect& rect);

} // namespace vantrel
