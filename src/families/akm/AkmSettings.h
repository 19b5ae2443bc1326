#pragma once
// The acoustical memory test's settings: section "AkM" of the settings file, its dialog
// checks and its five-field configuration string (duration in seconds, block pattern,
// digits and no-vowels flags as check values, announcement speed).
#include "families/common/SettingsTable.h"

namespace cv {

namespace akm_keys {
inline const QString Dauer = QStringLiteral("Dauer"); // seconds; probe key
inline const QString Groesse = QStringLiteral("Groesse"); // block pattern 0 to 4
inline const QString Ziffern = QStringLiteral("Ziffern"); // the series may hold digits
inline const QString KeineVokale = QStringLiteral("KeineVokale"); // the series holds no vowels
inline const QString Geschwindigkeit = QStringLiteral("Geschwindigkeit"); // 1 fast, 2 normal, 3 slow
} // namespace akm_keys

inline constexpr int AkmPatterns = 5;

const SettingsTable& akmSettingsTable();

} // namespace cv
