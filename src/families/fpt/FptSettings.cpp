/*
 * Builds the FPT settings table once. The duration follows the standard duration spec with a
 * default of 300 seconds. The rotation count defaults to 5, must stay between 1 and 7 with a
 * message for each bound, and maps to field 1 of the configuration string.
 */
#include "FptSettings.h"

namespace cv {

const SettingsTable& fptSettingsTable()
{
    // The lambda runs once, on the first call, and later calls return the same table.
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(fpt_keys::Duration);
        duration.defaultValue = QStringLiteral("300");

        SettingSpec rotations;
        rotations.key = fpt_keys::Rotations;
        rotations.defaultValue = QStringLiteral("5");
        rotations.min = 1;
        rotations.max = 7;
        rotations.emptyFailsRange = true;
        rotations.belowMessage = QStringLiteral("The number of rotations per round must be at least 1.");
        rotations.aboveMessage = QStringLiteral("The number of rotations per round may be at most 7.");
        rotations.configField = 1;

        return SettingsTable(QStringLiteral("FPT"), { duration, rotations });
    }();
    return table;
}

} // namespace cv
