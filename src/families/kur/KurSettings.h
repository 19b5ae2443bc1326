#pragma once
// The bend counting test's settings: section "Kur" of the settings file, its dialog
// checks (German messages) and its three-field configuration string (duration in
// seconds, bends per path, what to count).
#include "families/common/SettingsTable.h"

namespace cv {

namespace kur_keys {
inline const QString Duration = QStringLiteral("KurDuration"); // seconds; probe key
inline const QString Curves = QStringLiteral("KurCurves"); // bends per path
inline const QString Mode = QStringLiteral("KurMode"); // 0 left, 1 right, 2 random per path
} // namespace kur_keys

inline constexpr int KurMinCurves = 1;
inline constexpr int KurMaxCurves = 12;

const SettingsTable& kurSettingsTable();

// The message of a character other than a digit in a number box.
QString kurDigitsOnlyMessage();

} // namespace cv
