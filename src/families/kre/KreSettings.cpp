/*
 * Describes the mental arithmetic test's settings as one table built on first use. Each spec ties
 * a key to its default text, its range with the messages for values outside it, its field in the
 * configuration string and the way a flag is read from the file. Checks that look at several boxes
 * hang on the signal time and on the combination key, and read the dialog's raw inputs through
 * inputNumber. KreSettings::from copies the values into the struct a run reads.
 */
#include "KreSettings.h"

#include "core/Helpers.h"

#include <QtMath>

namespace cv {

QString kre_keys::Operation(int code)
{
    return QStringLiteral("KReOperation%1").arg(code);
}

namespace {

// A key the dialog does not hold gives nothing; otherwise the result is whatever ToInt32 makes of
// the box's text.
std::optional<int32> inputNumber(const DialogInputs& inputs, const QString& key)
{
    const auto it = inputs.find(key);
    if (it == inputs.end())
        return std::nullopt;
    return ToInt32(it->second);
}

// An operation counts as checked only when its box reads exactly 1; a missing key counts as
// unchecked.
std::array<bool, KreOperationCount> checkedOperations(const DialogInputs& inputs)
{
    std::array<bool, KreOperationCount> ops {};
    for (int k = 0; k < KreOperationCount; ++k)
        ops[std::size_t(k)] = inputNumber(inputs, kre_keys::Operation(k)).value_or(0) == 1;
    return ops;
}

// The common shape of a numeric setting: key, default text, inclusive range, the message for a
// value below it and its position in the configuration string.
SettingSpec number(const QString& key, const char* def, int32 min, int32 max, const QString& message, int field)
{
    SettingSpec s;
    s.key = key;
    s.defaultValue = QString::fromLatin1(def);
    s.min = min;
    s.max = max;
    s.belowMessage = message;
    s.configField = field;
    return s;
}

} // namespace

// All six flags are counted, so a pair such as addition with power matches no rule and needs
// nothing. Addition or subtraction alone needs 10 per number (4 numbers: 40); multiplication or
// division alone, addition with multiplication, or subtraction with division need n to the fourth
// (5 numbers: 625; 9 numbers: 6561, above the 5000 the upper bound may reach).
int KreMinimumUpperBound(const std::array<bool, KreOperationCount>& ops, int n)
{
    int count = 0;
    for (bool on : ops)
        count += on ? 1 : 0;
    const bool add = ops[0], sub = ops[1], mul = ops[2], div = ops[3];
    if (count == 1 && (add || sub))
        return 10 * n;
    const bool onlyMul = count == 1 && mul;
    const bool onlyDiv = count == 1 && div;
    const bool addMul = count == 2 && add && mul;
    const bool subDiv = count == 2 && sub && div;
    if (onlyMul || onlyDiv || addMul || subDiv)
        return n * n * n * n;
    return 0;
}

const SettingsTable& kreSettingsTable()
{
    // Configuration fields run 0 to 14: duration, output, count of numbers, lower bound, upper
    // bound, the six operations at 5 to 10, input time, feedback, signal time, speed.
    static const SettingsTable table = [] {
        std::vector<SettingSpec> specs;

        // The default 600 is written in seconds, the unit the key holds, while the limits 1 and
        // 180 and the messages count minutes, with scale 60 set beside them.
        SettingSpec duration = number(kre_keys::Duration, "600", 1, 180,
            QStringLiteral("The test must take at least 1 minute."), 0);
        duration.scale = 60;
        duration.aboveMessage = QStringLiteral("The duration is only allowed to be maximal 180 minutes.");
        specs.push_back(duration);

        specs.push_back(number(kre_keys::Output, "0", 0, 1, QStringLiteral("The output must be 0 or 1."), 1));
        specs.push_back(number(kre_keys::NumNumbers, "2", 2, 10, QStringLiteral("The numbers must be between 2 an 10."), 2));

        // Carried in a hidden box and the configuration string; every generator rule
        // assumes a range that starts at 1.
        SettingSpec lower = number(kre_keys::LowerBound, "1", 1, 1,
            QStringLiteral("The lower bound of the range of numbers must be 1."), 3);
        lower.inFile = false;
        lower.resetOnEveryLoad = true;
        specs.push_back(lower);

        specs.push_back(number(kre_keys::HighestNumber, "300", 10, 5000,
            QStringLiteral("The upper bound of the range of numbers must be between 10 and 5000. "), 4));

        // A flag from the file is on only when its text reads as the number 1; anything else is
        // off.
        const auto flagFromFile = [](const QString& value) { return ToInt16(value).value_or(0) == 1; };
        for (int k = 0; k < KreOperationCount; ++k) {
            SettingSpec op;
            op.key = kre_keys::Operation(k);
            op.type = SettingType::Flag;
            // Addition, subtraction, multiplication and division start checked, power and root
            // not, as in KreSettings.
            op.defaultValue = QString::fromLatin1(k < 4 ? "1" : "0");
            op.configField = 5 + k;
            op.flagFromFile = flagFromFile;
            specs.push_back(op);
        }

        specs.push_back(number(kre_keys::InputTime, "15", 1, 30,
            QStringLiteral("The permitted input time must be between 1 and 30 seconds."), 11));

        SettingSpec feedback;
        feedback.key = kre_keys::Feedback;
        feedback.type = SettingType::Flag;
        feedback.defaultValue = QStringLiteral("1");
        feedback.configField = 12;
        feedback.flagFromFile = flagFromFile;
        specs.push_back(feedback);

        const QString signalMessage = QStringLiteral("The time, how long before expiration of the input time a "
                                                     "signal will sound, must be smaller than the permitted input time.");
        SettingSpec signal = number(kre_keys::SignalTime, "5", 0, 30, signalMessage, 13);
        // Compares only when both boxes hold numbers; a signal time equal to the input time
        // passes, only a larger one is reported.
        signal.extraCheck = [signalMessage](const DialogInputs& in) -> std::optional<InputProblem> {
            const auto s = inputNumber(in, kre_keys::SignalTime);
            const auto t = inputNumber(in, kre_keys::InputTime);
            if (s && t && *s > *t)
                return InputProblem { signalMessage, kre_keys::SignalTime, true, true };
            return std::nullopt;
        };
        specs.push_back(signal);

        SettingSpec speed = number(kre_keys::Speed, "2", 1, 3,
            QStringLiteral("The speed of the acoustical announcement must be between 1 and 3."), 14);
        speed.emptyFailsRange = true;
        // The speed matters only for spoken output, so its range is checked only while the output
        // box reads 1.
        speed.checkedWhen = [](const DialogInputs& in) { return inputNumber(in, kre_keys::Output) == 1; };
        specs.push_back(speed);

        SettingSpec combination;
        combination.key = kre_keys::Combination;
        combination.type = SettingType::Text;
        combination.inFile = false;
        // The first failing check wins: time per problem, then the number range, then the
        // operations; a missing box counts as 0.
        combination.extraCheck = [](const DialogInputs& in) -> std::optional<InputProblem> {
            const int t = inputNumber(in, kre_keys::InputTime).value_or(0);
            const int n = inputNumber(in, kre_keys::NumNumbers).value_or(0);
            const int s = inputNumber(in, kre_keys::SignalTime).value_or(0);
            // The input time per operation times the operations, less the signal time: 15 s with 5
            // numbers and no signal gives 60 and passes, 6 numbers give 75 and fail.
            if (t * (n - 1) - s > 60)
                return InputProblem { QStringLiteral("At these settings the time per task is bigger than 60 seconds. "
                                                     "This is not allowed. Please reduce the permitted input time per "
                                                     "operation or the count of numbers, or increase the value for the "
                                                     "sound before expiration of input time."),
                    kre_keys::InputTime, false, true };
            const auto ops = checkedOperations(in);
            const int minimum = KreMinimumUpperBound(ops, n);
            if (minimum > inputNumber(in, kre_keys::HighestNumber).value_or(0))
                return InputProblem { QStringLiteral("This range of numbers doesn't allow or only allows in a limited "
                                                     "way the generation of arithmetic problems including the seleced "
                                                     "operations. Please increase the upper bound at least to %1.")
                                          .arg(minimum),
                    kre_keys::HighestNumber, false, true };
            // With nothing checked KreMinimumUpperBound gives 0, so the range check above passes
            // and this one reports it.
            if (std::none_of(ops.begin(), ops.end(), [](bool on) { return on; }))
                return InputProblem { QStringLiteral("There is no operation selected!"), QString(), false, false };
            return std::nullopt;
        };
        specs.push_back(combination);

        return SettingsTable(QStringLiteral("KRe"), std::move(specs));
    }();
    return table;
}

// Reads every key once; a run keeps this copy of plain values.
KreSettings KreSettings::from(const SettingValues& v)
{
    KreSettings s;
    s.duration = v.number(kre_keys::Duration);
    s.output = v.number(kre_keys::Output);
    s.numNumbers = v.number(kre_keys::NumNumbers);
    s.lowerBound = v.number(kre_keys::LowerBound);
    s.highestNumber = v.number(kre_keys::HighestNumber);
    for (int k = 0; k < KreOperationCount; ++k)
        s.operations[std::size_t(k)] = v.flag(kre_keys::Operation(k));
    s.inputTime = v.number(kre_keys::InputTime);
    s.feedback = v.flag(kre_keys::Feedback);
    s.signalTime = v.number(kre_keys::SignalTime);
    s.speed = v.number(kre_keys::Speed);
    return s;
}

} // namespace cv
