#pragma once
// The mental arithmetic test's settings: section "KRe" of the settings file, the dialog's
// checks (ranges, the time per problem, the number range the chosen operations need) and
// its fifteen-field configuration string.
#include "families/common/SettingsTable.h"

#include <array>

namespace cv {

namespace kre_keys {
inline const QString Duration = QStringLiteral("KReDuration"); // seconds; probe key
inline const QString Output = QStringLiteral("KReOutput"); // 0 on screen, 1 spoken
inline const QString NumNumbers = QStringLiteral("KReNumNumbers"); // 2 to 10
inline const QString LowerBound = QStringLiteral("KReLowerBound"); // no key in the file
inline const QString HighestNumber = QStringLiteral("KReHighestNumber"); // 10 to 5000
inline const QString InputTime = QStringLiteral("KReInputTime"); // seconds per operation
inline const QString Feedback = QStringLiteral("KReFeedback");
inline const QString SignalTime = QStringLiteral("KReSignalTime"); // 0: no warning tone
inline const QString Speed = QStringLiteral("KReSpeed"); // 1 to 3
// The checks that look at several boxes together; no value of its own.
inline const QString Combination = QStringLiteral("KReCombination");
QString Operation(int code); // KReOperation0 .. KReOperation5
} // namespace kre_keys

inline constexpr int KreOperationCount = 6;

const SettingsTable& kreSettingsTable();

// The settings a run reads, taken from the values once.
struct KreSettings {
    int duration = 600;
    int output = 0;
    int numNumbers = 2;
    int lowerBound = 1;
    int highestNumber = 300;
    std::array<bool, KreOperationCount> operations { true, true, true, true, false, false };
    int inputTime = 15;
    bool feedback = true;
    int signalTime = 5;
    int speed = 2;

    static KreSettings from(const SettingValues& values);
};

// The smallest upper bound of the number range that the checked operations need, 0 when
// no rule applies to them.
int KreMinimumUpperBound(const std::array<bool, KreOperationCount>& operations, int numNumbers);

} // namespace cv
