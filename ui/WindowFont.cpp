#include "ui/WindowFont.h"

namespace vantrel {
namespace {

QFont Font(const char* family, double points, bool bold)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont WindowFont(double points)
{
    return Font("Arial", points, true);
}

QFont SansSerifFont(double points)
{
    return Font("MS Sans Serif", points, false);
}

} // namespace vantrel
