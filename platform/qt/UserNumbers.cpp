#include "platform/qt/UserNumbers.h"

#include "platform/qt/UserSettings.h"

namespace vantrel {

namespace {

const QString NumbersKey = QStringLiteral("interface/numbers");

} // namespace

QString RememberedNumbersLocale()
{
    return SettingText(NumbersKey);
}

void RememberNumbersLocale(const QString& name)
{
    KeepSettingText(NumbersKey, name);
}

QLocale NumbersLocale()
{
    const QString named = RememberedNumbersLocale();
    return named.isEmpty() ? QLocale::system() : QLocale(named);
}

NumberFormat NumberFormatOf(const QLocale& locale)
{
    return {locale.decimalPoint() == QStringLiteral(",") ? ',' : '.'};
}

} // namespace vantrel
