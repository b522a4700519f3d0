#include "platform/qt/UserSettings.h"

namespace vantrel {

QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantrel"),
                     QStringLiteral("vantrel"));
}

QString SettingText(const QString& key)
{
    return UserSettings().value(key).toString();
}

void KeepSettingText(const QString& key, const QString& text)
{
    if (text.isEmpty())
        UserSettings().remove(key);
    else
        UserSettings().setValue(key, text);
}

} // namespace vantrel
