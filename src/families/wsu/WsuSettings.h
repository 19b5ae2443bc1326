#pragma once
// The dice arithmetic test's settings: section "WSu" of the settings file, its dialog
// checks and its four-field configuration string (duration in seconds, feedback as a
// check value, dice-count option, marking side).
#include "families/common/SettingsTable.h"

namespace cv {

namespace wsu_keys {
inline const QString Dauer = QStringLiteral("Dauer"); // seconds; probe key
inline const QString Feedback = QStringLiteral("Feedback"); // a message after every answer
inline const QString Anzahl = QStringLiteral("Anzahl"); // dice-count option 0 to 5
inline const QString Markieren = QStringLiteral("Markieren"); // 0 front side, 1 back side
} // namespace wsu_keys

// The dice-count options: 0 rising from 2 to 5, 1 varying between 2 and 4, 2 to 5 fixed.
inline constexpr int WsuOptionRising = 0;
inline constexpr int WsuOptionVarying = 1;
inline constexpr int WsuOptionCount = 6;

const SettingsTable& wsuSettingsTable();

} // namespace cv
