#pragma once
// The symbol addition test's settings: section "SAd" of the settings file, its dialog
// checks and its four-field configuration string (duration in seconds, number of
// symbols, symbol set, rearrange flag as a check value).
#include "families/common/SettingsTable.h"

namespace cv {

namespace sad_keys {
inline const QString Dauer = QStringLiteral("Dauer"); // seconds; probe key
inline const QString Symbole = QStringLiteral("Symbole"); // symbols in the search box, 9 to 20
inline const QString Symbolsatz = QStringLiteral("Symbolsatz"); // symbol set 0, 1 or 2
inline const QString NeuAnordnen = QStringLiteral("NeuAnordnen"); // rearrange at line changes
} // namespace sad_keys

inline constexpr int SadMinSymbols = 9;
inline constexpr int SadMaxSymbols = 20;
inline constexpr int SadSymbolSets = 3;

const SettingsTable& sadSettingsTable();

} // namespace cv
