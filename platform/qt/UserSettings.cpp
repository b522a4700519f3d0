#include "platform/qt/UserSettings.h"

namespace vantrel {

QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantrel"),
                     QStringLiteral("vantrel"));
}

} // namespace vantrel
