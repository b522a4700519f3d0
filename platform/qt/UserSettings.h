#pragma once

#include <QSettings>

namespace vantrel {

// The user's settings of the program, beside the user's board catalogue
// ($XDG_CONFIG_HOME/vantrel/vantrel.ini).
QSettings UserSettings();

} // namespace vantrel
