#pragma once
// The character memory test's settings: section "BGT" of the settings file, its dialog
// checks and its eight-field configuration string (duration in seconds, mode, the two
// free sizes, display time in seconds, probes per set, no-vowels and feedback flags).
#include "families/common/SettingsTable.h"

namespace cv {

namespace bgt_keys {
inline const QString Duration = QStringLiteral("BGTDuration"); // seconds; probe key
inline const QString Mode = QStringLiteral("BGTMode"); // 0 to 3 fixed sizes, 4 free
inline const QString NumGiven = QStringLiteral("BGTNumGiven"); // memory-set size in mode 4
inline const QString NumQuest = QStringLiteral("BGTNumQuest"); // probe size in mode 4
inline const QString ShowDuration = QStringLiteral("BGTShowDuration"); // seconds a set stays on show
inline const QString QuestsPerGiven = QStringLiteral("BGTQuestsPerGiven"); // probes per set
inline const QString NoVowels = QStringLiteral("BGTNoVowels");
inline const QString Feedback = QStringLiteral("BGTFeedback");
} // namespace bgt_keys

inline constexpr int BgtModes = 5;
inline constexpr int BgtFreeMode = 4;

const SettingsTable& bgtSettingsTable();

} // namespace cv
