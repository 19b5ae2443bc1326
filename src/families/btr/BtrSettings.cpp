/*
 * Builds once, on first use, the table of the four BTr settings: seconds per level from the
 * standard duration spec with 120 as default, first and last level bounded to 1..16, and the
 * no-vowels flag. The level and vowel settings take fields 1 to 3 of the configuration string.
 */
#include "BtrSettings.h"

#include "BtrLevels.h"

#include "core/Helpers.h"

namespace cv {

const SettingsTable& btrSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(btr_keys::DurationPerLevel);
        duration.defaultValue = QStringLiteral("120");

        SettingSpec start;
        start.key = btr_keys::LevelStart;
        start.defaultValue = QStringLiteral("1");
        start.min = 1;
        start.max = BtrLevelCount;
        start.belowMessage = QStringLiteral("The first level must be 1 to 16.");
        start.aboveMessage = start.belowMessage;
        start.configField = 1;

        // Stop copies start's bounds and settings, then takes its own key, default, messages and
        // field.
        SettingSpec stop = start;
        stop.key = btr_keys::LevelStop;
        stop.defaultValue = QStringLiteral("16");
        stop.belowMessage = QStringLiteral("The last level must be 1 to 16.");
        stop.aboveMessage = stop.belowMessage;
        stop.configField = 2;
        // A range running backwards would give a run without time; it is refused.
        stop.extraCheck = [](const DialogInputs& inputs) -> std::optional<InputProblem> {
            const auto first = inputs.find(btr_keys::LevelStart);
            const auto last = inputs.find(btr_keys::LevelStop);
            // If either level is absent from the inputs, nothing is checked here.
            if (first == inputs.end() || last == inputs.end())
                return std::nullopt;
            const auto a = ToInt16(first->second);
            const auto b = ToInt16(last->second);
            // Only when both values read as int16; e.g. first 9 and last 4 gives the
            // reversed-range problem, pointed at the stop field.
            if (a && b && *b < *a)
                return InputProblem {BtrReversedRangeMessage, btr_keys::LevelStop};
            return std::nullopt;
        };

        SettingSpec vowels;
        vowels.key = btr_keys::NoVowels;
        vowels.type = SettingType::Flag;
        // Vowels are left out unless the setting says otherwise.
        vowels.defaultValue = QStringLiteral("1");
        vowels.configField = 3;
        // On exactly when the stored value reads as the number 1.
        vowels.flagFromFile = [](const QString& value) { return ToInt16(value).value_or(0) == 1; };

        return SettingsTable(QStringLiteral("BTr"), {duration, start, stop, vowels});
    }();
    return table;
}

} // namespace cv
