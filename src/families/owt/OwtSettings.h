#pragma once
// The optical perception test's settings: section "OWT" of the settings file, the
// duration check of its dialog and its fourteen-field configuration string (whose field
// order differs from the key order: the alternating mode comes after the zero point, and
// the successive-values rule is a trailing field that older strings lack).
#include "families/common/SettingsTable.h"

namespace cv {

namespace owt_keys {
inline const QString Duration = QStringLiteral("OWTDuration"); // seconds; probe key
inline const QString ShowDuration = QStringLiteral("OWTShowDuration"); // display position 0..10
inline const QString ShapeRounded = QStringLiteral("OWTShapeRounded");
inline const QString ShapeCornered = QStringLiteral("OWTShapeCornered");
inline const QString ShapeBoth = QStringLiteral("OWTShapeBoth");
inline const QString OnlyShape = QStringLiteral("OWTOnlyShape");
inline const QString OnlyColor = QStringLiteral("OWTOnlyColor");
inline const QString ShapeAndColor = QStringLiteral("OWTShapeAndColor");
inline const QString DigitPrev = QStringLiteral("OWTDigitPrev");
inline const QString DigitPast = QStringLiteral("OWTDigitPast");
inline const QString DigitAdditional = QStringLiteral("OWTDigitAdditional");
inline const QString NumDigits = QStringLiteral("OWTNumDigits");
inline const QString FreezeZero = QStringLiteral("OWTFreezeZero");
inline const QString TwoTargetInstrumentsNotSame = QStringLiteral("OWTTwoTargetInstrumentsNotSame");
} // namespace owt_keys

const SettingsTable& owtSettingsTable();

// Milliseconds the instruments stay uncovered at display position p (0..10).
int OwtDisplayMs(int position);
// The dialog's text of that time in seconds, always with a decimal comma ("1,75").
QString OwtDisplayText(int position);

} // namespace cv
