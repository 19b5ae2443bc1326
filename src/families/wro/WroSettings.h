#pragma once
// The cube rotation test's settings: section "WRo" of the settings file, its dialog
// checks and its five-field configuration string (duration in seconds, automatic
// commands, wait time between two commands as a decimal in the user's number format,
// commands shown as text, rotation commands per round).
#include "families/common/SettingsTable.h"

namespace cv {

namespace wro_keys {
inline const QString Dauer = QStringLiteral("Dauer"); // seconds; probe key
inline const QString Automatisch = QStringLiteral("Automatisch"); // commands follow on a timer
inline const QString Wartezeit = QStringLiteral("Wartezeit"); // seconds between two automatic commands
inline const QString Optisch = QStringLiteral("Optisch"); // shown as text (else spoken)
inline const QString Rotationen = QStringLiteral("Rotationen"); // rotation commands per round
} // namespace wro_keys

inline constexpr float WroMinWait = 0.1f;
inline constexpr float WroMaxWait = 10.0f;

const SettingsTable& wroSettingsTable();

} // namespace cv
