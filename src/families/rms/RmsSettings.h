#pragma once
// The running memory span test's settings: section "RMS" of the settings file, its
// dialog checks and its three-field configuration string (duration in seconds, seconds
// between two announced digits, no-zero flag as a check value).
#include "families/common/SettingsTable.h"

namespace cv {

namespace rms_keys {
inline const QString RMSDuration = QStringLiteral("RMSDuration"); // seconds; probe key
inline const QString RMSPause = QStringLiteral("RMSPause"); // seconds between two digits
inline const QString RMSNoNull = QStringLiteral("RMSNoNull"); // the series hold no zero
} // namespace rms_keys

// The interval's bounds in seconds.
inline constexpr float RmsShortestPause = 0.1f;
inline constexpr float RmsLongestPause = 6.0f;

const SettingsTable& rmsSettingsTable();

} // namespace cv
