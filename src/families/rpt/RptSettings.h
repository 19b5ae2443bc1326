#pragma once
// The relative dot position test's settings: section "RPT" of the settings file, its
// dialog checks and its three-field configuration string (duration in seconds, number
// of dot positions, input mode).
#include "families/common/SettingsTable.h"

namespace cv {

namespace rpt_keys {
inline const QString Duration = QStringLiteral("RPTDuration"); // seconds; probe key
inline const QString Positions = QStringLiteral("RPTPositions"); // dot positions around the aircraft
inline const QString InputMode = QStringLiteral("RPTInputMode"); // see RptInputMode
} // namespace rpt_keys

enum RptInputMode { SortedButtons = 0, ClockButtons = 1, TypedField = 2, Keyboard = 3 };

// The position counts that have an option button of their own.
inline constexpr int RptFixedPositions[] = { 2, 4, 8, 12 };
inline constexpr int RptMaxPositions = 99;

const SettingsTable& rptSettingsTable();

QString rptPositionsMessage();

} // namespace cv
