#pragma once
// The symbols memory test's settings: section "SGT" of the settings file, its dialog
// checks and its eleven-field configuration string (duration in seconds, the four level
// flags, random choice, steady increase, symbols per round, different symbols, display
// and answer time in seconds).
#include "families/common/SettingsTable.h"

namespace cv {

namespace sgt_keys {
inline const QString Duration = QStringLiteral("SGTDuration"); // seconds; probe key
inline const QString Back2 = QStringLiteral("SGT2back");
inline const QString Back3 = QStringLiteral("SGT3back");
inline const QString Back4 = QStringLiteral("SGT4back");
inline const QString Back5 = QStringLiteral("SGT5back");
inline const QString Random = QStringLiteral("SGTRandom"); // random level of each round
inline const QString Increase = QStringLiteral("SGTIncrease"); // levels follow the run's progress
inline const QString SymbolsPerRun = QStringLiteral("SGTSymbolsPerRun"); // symbols per round
inline const QString NumberOfSymbols = QStringLiteral("SGTNumberOfSymbols"); // kinds per round
inline const QString DisplayDuration = QStringLiteral("SGTDisplayDuration"); // seconds
inline const QString InputDuration = QStringLiteral("SGTInputDuration"); // seconds
} // namespace sgt_keys

inline constexpr int SgtKinds = 15; // 5 forms x 3 colours

const SettingsTable& sgtSettingsTable();

} // namespace cv
