#include "ui/WindowFont.h"

#include <QFontDatabase>

namespace vantrel {
namespace {

// Qt tries a font's families in turn, and for one that is not installed it
// has fontconfig sort every installed font into a fallback list before it
// goes on to the next family: half a millisecond for each font of the main
// window. Families the font database lacks are left out, unless none of
// them is installed, where Qt's own fallback is kept.
QStringList Installed(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            found.append(family);
    return found.isEmpty() ? families : found;
}

QFont Font(const QStringList& families, double points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont WindowFont(double points)
{
    static const QStringList families =
        Installed({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return Font(families, points, true);
}

QFont SansSerifFont(double points)
{
    static const QStringList families =
        Installed({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return Font(families, points, false);
}

} // namespace vantrel
