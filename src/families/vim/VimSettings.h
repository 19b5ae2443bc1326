#pragma once
// The visual memory test's settings: section "ViM" of the settings file, the checks of
// its dialog's two free entries and its four-field configuration string (duration in
// seconds, seconds per round, picture kinds, degree of difficulty).
#include "families/common/SettingsTable.h"

namespace cv {

namespace vim_keys {
inline const QString Duration = QStringLiteral("ViMDuration"); // seconds; probe key
inline const QString Speed = QStringLiteral("ViMSpeed"); // seconds per round
inline const QString ImageTypes = QStringLiteral("ViMImageTypes"); // 0 both, 1 symbols, 2 graphics
inline const QString Level = QStringLiteral("ViMLevel"); // 0 random, 1 to 6 degree
} // namespace vim_keys

// The one message of every failed input check.
QString VimInvalidInputMessage();

// The longest free duration in minutes: its seconds still fit the run's 16-bit counter.
inline constexpr int VimMaxFreeMinutes = 546;
inline constexpr int VimMaxLevel = 6;

const SettingsTable& vimSettingsTable();

} // namespace cv
