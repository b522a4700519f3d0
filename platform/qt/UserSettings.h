#pragma once

#include <QSettings>

namespace vantrel {

// The user's settings of the program, beside the user's board catalogue
// ($XDG_CONFIG_HOME/vantrel/vantrel.ini).
QSettings UserSettings();

// A setting's text, empty when it is not set; and setting it, an empty
// text leaving it unset.
QString SettingText(const QString& key);
void KeepSettingText(const QString& key, const QString& text);

} // namespace vantrel
