#pragma once
// The instruments concentration test's settings: section "InS" of the settings file, its
// dialog checks and its five-field configuration string (duration in seconds, dials,
// hand positions, display mode, display time in seconds).
#include "families/common/SettingsTable.h"

namespace cv {

namespace ins_keys {
inline const QString Duration = QStringLiteral("InSDuration"); // seconds; probe key
inline const QString NumInstruments = QStringLiteral("InSNumInstruments"); // dials, 2 to 8
inline const QString NumbersPerInstrument = QStringLiteral("InSNumbersPerInstrument"); // 2, 4, 8, 12, 16
inline const QString Mode = QStringLiteral("InSMode"); // 0: until the answer, 1: limited display
inline const QString ShowDuration = QStringLiteral("InSShowDuration"); // seconds, 1 to 8 in mode 1
} // namespace ins_keys

inline constexpr int InsMaxInstruments = 8;
inline constexpr int InsMaxDials = InsMaxInstruments;

const SettingsTable& insSettingsTable();

} // namespace cv
