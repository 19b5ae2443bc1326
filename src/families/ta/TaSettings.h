#pragma once
// The word-problem test's settings: section "TA" of the settings file (the mode first as
// the probe key, the task type, twenty topic positions and the degree of difficulty),
// the seminar duration without a key, the checks of the dialog and of a received
// configuration, and the 24-field configuration string (mode, type, degree, seconds,
// then the twenty topic positions).
#include "families/common/SettingsTable.h"

#include <array>
#include <vector>

namespace cv {

namespace ta_keys {
inline const QString Modus = QStringLiteral("Modus"); // 0 training, 1 exam; probe key
inline const QString Typ = QStringLiteral("Typ"); // 0 calculation, 1 story, 2 both
inline const QString Level = QStringLiteral("Level"); // 0 easy, 1 normal, 2 difficult
inline const QString Dauer = QStringLiteral("TADauer"); // seminar seconds; no key
inline constexpr int TopicPositions = 20;
// "Thema0" .. "Thema19": the enabled topics in ascending order, -1 after the last.
QString thema(int position);
} // namespace ta_keys

const SettingsTable& taSettingsTable();

// The enabled topics of the values: the leading positions that hold a topic number.
std::vector<int16> taTopics(const SettingValues& values);

// The checks of the dialog and of a received configuration: the mode, type and degree
// are known, every topic position holds a topic or -1, at least one topic is enabled,
// and equations alone need story problems.
std::optional<InputProblem> taInputProblem(const DialogInputs& inputs);

namespace ta_messages {
inline const QString NoTopic = QStringLiteral("There must be selected at least one topic.");
inline const QString EquationsOnly = QStringLiteral("At equations there only exists story problems. ");
inline const QString Mode = QStringLiteral("The mode is invalid!");
inline const QString Type = QStringLiteral("The type of tasks is invalid!");
inline const QString Level = QStringLiteral("The degree of difficulty is invalid!");
inline const QString Topic = QStringLiteral("A topic is invalid!");
} // namespace ta_messages

} // namespace cv
