/*
 * Builds, on first use, the symbols memory test's settings table. It holds a duration setting
 * based on the standard one, six on/off flags, two bounded whole numbers and two times in seconds,
 * tied to configuration fields 1 to 10. Two helpers build the flags and the bounded numbers. The
 * seconds settings and the duration carry extra checks that read the dialog's raw inputs. Every
 * check returns either no problem or one InputProblem that names the message and the key of the
 * box at fault.
 */
#include "SgtSettings.h"

#include "core/Helpers.h"

namespace cv {

namespace {

const QString kNothingEntered = QStringLiteral("You have to input something.");

// Makes an on/off setting whose default text is "1" when `on` is set and "0" otherwise.
SettingSpec flag(const QString& key, bool on, int field)
{
    SettingSpec s;
    s.key = key;
    s.type = SettingType::Flag;
    s.defaultValue = on ? QStringLiteral("1") : QStringLiteral("0");
    s.configField = field;
    // On exactly when the value reads as the whole number 1.
    s.flagFromFile = [](const QString& value) { return ToInt16(value).value_or(0) == 1; };
    return s;
}

// Makes a bounded setting that keeps its default type. Its default comes from Latin-1 text, and
// the one message serves for any value outside min..max.
SettingSpec number(const QString& key, const char* value, int32 min, int32 max, const QString& message, int field)
{
    SettingSpec s;
    s.key = key;
    s.defaultValue = QString::fromLatin1(value);
    s.min = min;
    s.max = max;
    s.belowMessage = message;
    s.configField = field;
    return s;
}

// A time in seconds: at least 0.2 (as a single), at most 60 read as a whole number (so
// 60.5 passes). An empty box asks for input.
std::optional<InputProblem> checkSeconds(const DialogInputs& in, const QString& key, const QString& message)
{
    // A key missing from the inputs is not checked at all.
    const auto it = in.find(key);
    if (it == in.end())
        return std::nullopt;
    if (it->second.isEmpty())
        return InputProblem { kNothingEntered, key, false, true };
    // Both readings must succeed. "0.1" reads as a single but is below 0.2, so it fails; text that
    // reads as neither fails too.
    const auto value = ToSingle(it->second);
    const auto whole = ToInt16(it->second);
    if (!value || !whole || *value < 0.2f || *whole > 60)
        return InputProblem { message, key, true, true };
    return std::nullopt;
}

} // namespace

const SettingsTable& sgtSettingsTable()
{
    // The lambda runs once, and later calls return the same table.
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(sgt_keys::Duration);
        // The upper bound is raised to 120 and the above-range text is cleared, so the below-range
        // text is the only message set.
        duration.max = 120;
        duration.belowMessage = QStringLiteral("The test duration must be between 1 and 120 minutes.");
        duration.aboveMessage.clear();
        // The two time boxes empty, then no level at all (nothing to show).
        duration.extraCheck = [](const DialogInputs& in) -> std::optional<InputProblem> {
            // The display box is checked before the answer box, so the first empty one of the two
            // is reported.
            for (const QString& key : { sgt_keys::DisplayDuration, sgt_keys::InputDuration }) {
                const auto it = in.find(key);
                if (it != in.end() && it->second.isEmpty())
                    return InputProblem { kNothingEntered, key, false, true };
            }
            // Any level flag that is "1", or any level key missing from the inputs, ends the check
            // with no problem. Only all four present and none "1" reports the problem, pointing at
            // the 2-back box.
            for (const QString& key : { sgt_keys::Back2, sgt_keys::Back3, sgt_keys::Back4, sgt_keys::Back5 }) {
                const auto it = in.find(key);
                if (it == in.end() || it->second == QStringLiteral("1"))
                    return std::nullopt;
            }
            return InputProblem { kNothingEntered, sgt_keys::Back2, false, true };
        };

        // Default 30 symbols per round, range 6 to 10000, configuration field 7.
        SettingSpec perRun = number(sgt_keys::SymbolsPerRun, "30", 6, 10000,
            QStringLiteral("The number of symbols per round must be between 6 and 10000."), 7);
        // Default 12 kinds, range 2 to SgtKinds (15), configuration field 8.
        SettingSpec kinds = number(sgt_keys::NumberOfSymbols, "12", 2, SgtKinds,
            QStringLiteral("The number of different symbols per round must be between 2 and 15."), 8);

        SettingSpec display;
        display.key = sgt_keys::DisplayDuration;
        display.type = SettingType::Real;
        display.defaultValue = QStringLiteral("1");
        display.configField = 9;
        display.extraCheck = [](const DialogInputs& in) {
            return checkSeconds(in, sgt_keys::DisplayDuration,
                QStringLiteral("The display duration of the symbols must be between 0.2 and 60 seconds."));
        };
        // An answer time of 0 would leave the answer window open for good (and earn the
        // best answer factor): it has the display time's bounds.
        SettingSpec input;
        input.key = sgt_keys::InputDuration;
        input.type = SettingType::Real;
        input.defaultValue = QStringLiteral("2");
        input.configField = 10;
        input.extraCheck = [](const DialogInputs& in) {
            return checkSeconds(in, sgt_keys::InputDuration,
                QStringLiteral("The maximal input time must be between 0.2 and 60 seconds."));
        };

        // Fields 1 to 10 follow the list order after the duration: the four level flags, random,
        // increase, per round, kinds, display and input.
        return SettingsTable(QStringLiteral("SGT"),
            { duration, flag(sgt_keys::Back2, true, 1), flag(sgt_keys::Back3, false, 2),
                flag(sgt_keys::Back4, false, 3), flag(sgt_keys::Back5, false, 4), flag(sgt_keys::Random, false, 5),
                flag(sgt_keys::Increase, false, 6), perRun, kinds, display, input });
    }();
    return table;
}

} // namespace cv
