#pragma once
// The triangle test's settings: section "DET" of the settings file, its dialog checks and
// its seven-field configuration string (duration in seconds, the three properties as
// check values, rule display time, triangle time, inputs per rule block).
#include "families/common/SettingsTable.h"

namespace cv {

namespace det_keys {
inline const QString Duration = QStringLiteral("DETDuration"); // seconds; probe key
inline const QString PropAlignment = QStringLiteral("DETPropAlignment");
inline const QString PropColor = QStringLiteral("DETPropColor");
inline const QString PropDots = QStringLiteral("DETPropDots");
inline const QString ShowDuration = QStringLiteral("DETShowDuration"); // seconds the rules stay
inline const QString MaxShowTime = QStringLiteral("DETMaxShowTime"); // seconds one triangle waits
inline const QString NewRules = QStringLiteral("DETNewRules"); // inputs per rule block
} // namespace det_keys

const SettingsTable& detSettingsTable();

// The message when fewer than two properties are chosen (the problem names PropDots).
QString detPropertiesMessage();

} // namespace cv
