#pragma once
// The operative multitasking test's settings: section "TOM" of the settings file with the
// one key TOMDuration (seconds), shown in minutes in the dialog, and the one-field
// configuration string.
#include "families/common/SettingsTable.h"

namespace cv {

namespace tom_keys {
inline const QString TOMDuration = QStringLiteral("TOMDuration"); // seconds; probe key
} // namespace tom_keys

const SettingsTable& tomSettingsTable();

} // namespace cv
