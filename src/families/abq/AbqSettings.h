#pragma once
// The a/b/q test's settings: section "ABQ" of the settings file, its dialog checks and
// its six-field configuration string (duration in seconds, clock flag, distance, the
// three target letters).
#include "families/common/SettingsTable.h"

namespace cv {

namespace abq_keys {
inline const QString Dauer = QStringLiteral("Dauer"); // seconds; probe key
inline const QString Abstand = QStringLiteral("Abstand"); // average distance of targets
inline const QString Buchstabe1 = QStringLiteral("Buchstabe1");
inline const QString Buchstabe2 = QStringLiteral("Buchstabe2");
inline const QString Buchstabe3 = QStringLiteral("Buchstabe3");
inline const QString ZeitAnzeigen = QStringLiteral("ZeitAnzeigen"); // show the clock
} // namespace abq_keys

// The largest distance: on average one target letter on the whole sheet.
inline constexpr int AbqMaxDistance = 1680;

const SettingsTable& abqSettingsTable();

} // namespace cv
