#pragma once
// The character tracking test's settings: section "BTr" of the settings file (seconds per
// level, first and last level, no-vowels flag), the dialog's checks and the four-field
// configuration string.
#include "families/common/SettingsTable.h"

namespace cv {

namespace btr_keys {
inline const QString DurationPerLevel = QStringLiteral("BTrDurationPerLevel"); // seconds; probe key
inline const QString LevelStart = QStringLiteral("BTrLevelStart");
inline const QString LevelStop = QStringLiteral("BTrLevelStop");
inline const QString NoVowels = QStringLiteral("BTrNoVowels");
} // namespace btr_keys

inline const QString BtrReversedRangeMessage
    = QStringLiteral("The last level must not lie before the first level.");

const SettingsTable& btrSettingsTable();

} // namespace cv
