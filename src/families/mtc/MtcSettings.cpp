#include "MtcSettings.h"

#include "core/Helpers.h"

namespace cv {

const SettingsTable& mtcSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(mtc_keys::Duration);
        duration.defaultValue = QStringLiteral("240");
        duration.min = 2;
        duration.belowMessage = QStringLiteral("Every test level must take at least 2 minutes.");

        // The slider offers 1 to 5 only; a received level outside them is refused.
        SettingSpec level;
        level.key = mtc_keys::StartLevel;
        level.defaultValue = QStringLiteral("1");
        level.min = 1;
        level.max = MtcLevelCount;
        level.belowMessage = QStringLiteral("The level must be 1 to 5.");
        level.aboveMessage = level.belowMessage;
        level.configField = 1;

        SettingSpec swop;
        swop.key = mtc_keys::Swop;
        swop.type = SettingType::Flag;
        swop.defaultValue = QStringLiteral("0");
        swop.configField = 2;
        // On exactly when the stored value reads as the number 1.
        swop.flagFromFile = [](const QString& value) { return ToInt16(value).value_or(0) == 1; };

        return SettingsTable(QStringLiteral("MTC"), { duration, level, swop });
    }();
    return table;
}

} // namespace cv
