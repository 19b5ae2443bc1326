#pragma once
// The multitasking coordination test's settings: section "MTC" of the settings file, its
// dialog checks and its three-field configuration string (duration in seconds, level,
// swap of the horizon's up and down steering).
#include "families/common/SettingsTable.h"

namespace cv {

namespace mtc_keys {
inline const QString Duration = QStringLiteral("MTCDuration"); // seconds; probe key
inline const QString StartLevel = QStringLiteral("MTCStartLevel"); // 1 to 5
inline const QString Swop = QStringLiteral("MTCSwop");
} // namespace mtc_keys

inline constexpr int MtcLevelCount = 5;
// The level of simultaneous work, the only one that is booked.
inline constexpr int MtcSimultaneousLevel = 5;

const SettingsTable& mtcSettingsTable();

} // namespace cv
