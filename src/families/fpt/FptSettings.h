#pragma once
// The aircraft positioning test's settings: section "FPT" of the settings file, its
// dialog checks and its two-field configuration string (duration in seconds, turn
// symbols per task).
#include "families/common/SettingsTable.h"

namespace cv {

namespace fpt_keys {
inline const QString Duration = QStringLiteral("FPTDuration"); // seconds; probe key
inline const QString Rotations = QStringLiteral("FPTRotations"); // turn symbols per task
} // namespace fpt_keys

const SettingsTable& fptSettingsTable();

} // namespace cv
