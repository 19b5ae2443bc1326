#pragma once
// The gear-train test's settings: section "ZR" of the settings file (sixteen keys, the
// mode first as the probe key), the entries without a key (belt and gear mixing, the
// never offered task type 2, the seminar duration), the dialog's checks, the level
// presets and the nineteen-field configuration string.
#include "families/common/SettingsTable.h"

#include <array>

namespace cv {

namespace zr_keys {
inline const QString Modus = QStringLiteral("Modus"); // 0 training, else exam; probe key
inline const QString Element0 = QStringLiteral("Element0"); // gearwheels
inline const QString Element1 = QStringLiteral("Element1"); // open belt drives
inline const QString Element2 = QStringLiteral("Element2"); // crossed belt drives
inline const QString Typ0 = QStringLiteral("Typ0");
inline const QString Typ1 = QStringLiteral("Typ1");
inline const QString Typ2 = QStringLiteral("ZRTyp2"); // no key: never offered
inline const QString Typ3 = QStringLiteral("Typ3");
inline const QString Typ4 = QStringLiteral("Typ4");
inline const QString Typ5 = QStringLiteral("Typ5");
inline const QString Gemischt = QStringLiteral("ZRGemischt"); // no key
inline const QString Level = QStringLiteral("Level"); // 0 easy .. 3 user-defined
inline const QString Raeder = QStringLiteral("Raeder");
inline const QString RaederVar = QStringLiteral("RaederVar");
inline const QString Radius = QStringLiteral("Radius");
inline const QString RadiusVar = QStringLiteral("RadiusVar");
inline const QString Zaehne = QStringLiteral("Zaehne");
inline const QString ZaehneVar = QStringLiteral("ZaehneVar");
inline const QString Dauer = QStringLiteral("ZRDauer"); // seminar seconds; no key

inline const std::array<QString, 3> Elements { Element0, Element1, Element2 };
inline const std::array<QString, 6> Types { Typ0, Typ1, Typ2, Typ3, Typ4, Typ5 };
// The user-defined numbers in the order of the dialog's rows.
inline const std::array<QString, 6> Numbers { Raeder, RaederVar, Radius, RadiusVar, Zaehne, ZaehneVar };
} // namespace zr_keys

const SettingsTable& zrSettingsTable();

// The chain parameters of a degree of difficulty.
struct ZrLevelNumbers {
    int raeder = 0;
    int raederVar = 0;
    int radius = 0;
    int radiusVar = 0;
    int zaehne = 0;
    int zaehneVar = 0;
};

// The presets of the levels easy, normal and difficult; none for the user-defined level
// (or any other).
std::optional<ZrLevelNumbers> zrLevelPreset(int level);
// The run start: the level's presets into the values; the user's numbers stay for the
// user-defined level.
void applyZrLevelPresets(SettingValues& values);
ZrLevelNumbers zrLevelNumbers(const SettingValues& values);

// The dialog's checks in their order (wheel kinds, task types, then at the user-defined
// level the digits and the three ranges); the seminar duration is checked by its own
// rule (SecondsOfMinutesText).
std::optional<InputProblem> zrInputProblem(const DialogInputs& inputs);

namespace zr_messages {
inline const QString NoKind = QStringLiteral("There must be selected at least one type of wheels!");
inline const QString NoType = QStringLiteral("There must be selected at least one type of the problems!");
inline const QString DigitsOnly
    = QStringLiteral("At user-defined degree of difficulty there are only digits allowed!");
inline const QString Wheels = QStringLiteral("The number of wheels is invalid!");
inline const QString Radius = QStringLiteral("The average radius is invalid!");
inline const QString Cogs = QStringLiteral("The number of cogs is invalid!");
inline const QString Level = QStringLiteral("The degree of difficulty is invalid!");
} // namespace zr_messages

} // namespace cv
