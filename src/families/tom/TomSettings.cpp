/*
 * Builds the TOM section's table once, on the first call, from the standard duration setting with
 * its default set to 600 seconds.
 */
#include "TomSettings.h"

namespace cv {

const SettingsTable& tomSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(tom_keys::TOMDuration);
        duration.defaultValue = QStringLiteral("600");
        return SettingsTable(QStringLiteral("TOM"), { duration });
    }();
    return table;
}

} // namespace cv
