/*
 * Builds, once, the cube rotation test's settings table: the standard duration, two flags, the
 * wait between automatic commands and the rotations per round, each tied to its configuration
 * field.
 */
#include "WroSettings.h"

#include "core/Helpers.h"

namespace cv {

namespace {
// A stored flag: any whole number but 0 is true; a value that does not read is false.
bool flagFromFile(const QString& value)
{
    // E.g. "-3" reads as true and "0" as false.
    const auto n = ToInt16(value);
    return n && *n != 0;
}
} // namespace

const SettingsTable& wroSettingsTable()
{
    // The lambda runs on the first call only; later calls return the same table.
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(wro_keys::Dauer);

        SettingSpec automatic;
        automatic.key = wro_keys::Automatisch;
        automatic.type = SettingType::Flag;
        automatic.defaultValue = QStringLiteral("0");
        automatic.flagFromFile = flagFromFile;
        automatic.configField = 1;

        // Checked only while the commands follow automatically; an empty box of the
        // manual mode stores 0.
        SettingSpec wait;
        wait.key = wro_keys::Wartezeit;
        wait.type = SettingType::Real;
        wait.defaultValue = QStringLiteral("2.5");
        wait.userDecimalSeparator = true;
        wait.configField = 2;
        // Compares the dialog's text for the automatic flag with "1" exactly; a missing entry
        // leaves the wait unchecked.
        wait.checkedWhen = [](const DialogInputs& in) {
            const auto it = in.find(wro_keys::Automatisch);
            return it != in.end() && it->second == QStringLiteral("1");
        };
        // A missing entry passes. Text that does not read as a number, or a value such as 0.05 or
        // 12, yields the range message for the wait field.
        wait.extraCheck = [](const DialogInputs& in) -> std::optional<InputProblem> {
            const auto it = in.find(wro_keys::Wartezeit);
            if (it == in.end())
                return std::nullopt;
            const auto seconds = ToSingle(it->second);
            if (!seconds || *seconds < WroMinWait || *seconds > WroMaxWait)
                return InputProblem {
                    QStringLiteral("The time distance between two commands must be at least 0.1 and at most 10 seconds."),
                    wro_keys::Wartezeit, true, true };
            return std::nullopt;
        };

        SettingSpec optical;
        optical.key = wro_keys::Optisch;
        optical.type = SettingType::Flag;
        optical.defaultValue = QStringLiteral("0");
        optical.flagFromFile = flagFromFile;
        optical.configField = 3;

        SettingSpec rotations;
        rotations.key = wro_keys::Rotationen;
        rotations.defaultValue = QStringLiteral("8");
        rotations.min = 1;
        rotations.max = 50;
        rotations.emptyFailsRange = true;
        rotations.belowMessage = QStringLiteral("The number of the rotations must be at least 1.");
        rotations.aboveMessage = QStringLiteral("The number of roations must be at most 50.");
        rotations.configField = 4;

        // The section name "WRo" and this list of specs make up the table; the field numbers set
        // above place each value in the configuration string.
        return SettingsTable(QStringLiteral("WRo"), { duration, automatic, wait, optical, rotations });
    }();
    return table;
}

} // namespace cv
