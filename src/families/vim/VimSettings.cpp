#include "VimSettings.h"

namespace cv {

QString VimInvalidInputMessage()
{
    return QStringLiteral("At least one input is invalid.");
}

const SettingsTable& vimSettingsTable()
{
    static const SettingsTable table = [] {
        // The dialog hands a free entry to the checks only while its box is enabled and
        // not empty; a choice among the fixed options is not checked. A received
        // configuration is checked field by field against the same ranges.
        SettingSpec duration;
        duration.key = vim_keys::Duration;
        duration.defaultValue = QStringLiteral("480");
        duration.scale = 60;
        duration.min = 1;
        duration.max = VimMaxFreeMinutes;
        duration.belowMessage = VimInvalidInputMessage();
        duration.configField = 0;

        SettingSpec speed;
        speed.key = vim_keys::Speed;
        // 30 s per round: the slowest rounds that still score in full.
        speed.defaultValue = QStringLiteral("30");
        speed.min = 1;
        speed.max = 60;
        speed.belowMessage = VimInvalidInputMessage();
        speed.configField = 1;

        SettingSpec images;
        images.key = vim_keys::ImageTypes;
        images.defaultValue = QStringLiteral("0");
        images.min = 0;
        images.max = 2;
        images.belowMessage = VimInvalidInputMessage();
        images.configField = 2;

        SettingSpec level;
        level.key = vim_keys::Level;
        level.defaultValue = QStringLiteral("0");
        level.min = 0;
        level.max = VimMaxLevel;
        level.belowMessage = VimInvalidInputMessage();
        level.configField = 3;

        return SettingsTable(QStringLiteral("ViM"), { duration, speed, images, level });
    }();
    return table;
}

} // namespace cv
