#pragma once
// The dice folding test's settings: section "PPT" of the settings file, its dialog
// checks and its twelve-field configuration string (duration in seconds, the nine net
// categories, simplification, feedback).
#include "PptTasks.h"

#include "families/common/SettingsTable.h"

namespace cv {

namespace ppt_keys {
inline const QString Duration = QStringLiteral("PPTDuration"); // seconds; probe key
// "PPTLayer1" .. "PPTLayer9": net category 1..9 (index 0..8) allowed.
QString Layer(int category);
inline const QString Simplification = QStringLiteral("PPTSimplification"); // front faces never turned
inline const QString Feedback = QStringLiteral("PPTFeedback"); // a wrong answer names the right die
} // namespace ppt_keys

const SettingsTable& pptSettingsTable();

// Shown when no net category is ticked: a run could never draw a net.
QString PptNoCategoryMessage();

// The net types the values allow.
std::array<bool, PptNetTypes> PptNetsAllowed(const SettingValues& values);

} // namespace cv
