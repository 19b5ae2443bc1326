#pragma once
// The instrument coordination test's settings: section "MIC" of the settings file (its
// fourteen keys in file order), the dialog's checks and the fourteen-field configuration
// string, whose last field may be missing.
#include "families/common/SettingsTable.h"

namespace cv {

namespace mic_keys {
inline const QString Duration = QStringLiteral("MICDuration"); // seconds; probe key
inline const QString UnlimitedTime = QStringLiteral("MICUnlimitedTime");
inline const QString AllModes = QStringLiteral("MICAllModes"); // all twelve levels
inline const QString Mode = QStringLiteral("MICMode"); // level index 0..8
inline const QString Direction = QStringLiteral("MICDirection"); // "" = random heading
inline const QString Altitude = QStringLiteral("MICAltitude"); // "" = random altitude
inline const QString Knots = QStringLiteral("MICKnots"); // "" = random speed
inline const QString Turbulences = QStringLiteral("MICTurbulences");
inline const QString TurbulencesRate = QStringLiteral("MICTurbulencesRate"); // 1..10
inline const QString ClimbRate = QStringLiteral("MICClimbRate"); // 1..10
inline const QString LazinessRate = QStringLiteral("MICLazinessRate"); // 1..10
inline const QString GreenDotsRate = QStringLiteral("MICGreenDotsRate"); // 1..10
inline const QString Acoustics = QStringLiteral("MICAcoustics");
inline const QString AutoParameters = QStringLiteral("MICAutoParameters");
} // namespace mic_keys

// The rate sliders' maximum.
inline constexpr int MicRateMax = 10;

const SettingsTable& micSettingsTable();

} // namespace cv
