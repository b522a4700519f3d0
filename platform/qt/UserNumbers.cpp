#include "platform/qt/UserNumbers.h"

#include "platform/qt/UserSettings.h"

namespace vantrel {

QLocale NumbersLocale()
{
    const QString named = UserSettings().value(QStringLiteral("interface/numbers")).toString();
    return named.isEmpty() ? QLocale::system() : QLocale(named);
}

NumberFormat NumberFormatOf(const QLocale& locale)
{
    return {locale.decimalPoint() == QStringLiteral(",") ? ',' : '.'};
}

} // namespace vantrel
