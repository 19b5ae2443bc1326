/*
 * Builds the relative dot position test's settings table once, on first use, from three specs: the
 * standard duration with its own default, the number of dot positions and the input mode. The last
 * two are fields 1 and 2 of the configuration string.
 */
#include "RptSettings.h"

namespace cv {

QString rptPositionsMessage()
{
    return QStringLiteral("The number of possible dot positions are invalid.");
}

const SettingsTable& rptSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(rpt_keys::Duration);
        duration.defaultValue = QStringLiteral("900");

        // One or two digits; a count of 0 would leave the dot circle without positions.
        SettingSpec positions;
        positions.key = rpt_keys::Positions;
        positions.defaultValue = QStringLiteral("12");
        positions.min = 1;
        positions.max = RptMaxPositions;
        positions.emptyFailsRange = true;
        // Both range messages are the same text, so an entry below 1, above 99 or empty gets the
        // same message.
        positions.belowMessage = rptPositionsMessage();
        positions.aboveMessage = rptPositionsMessage();
        positions.configField = 1;
        positions.extraCheck = [](const DialogInputs& in) -> std::optional<InputProblem> {
            const auto it = in.find(rpt_keys::Positions);
            // The length check catches what the range alone lets through: "012" is 12 as a number
            // but three characters, so it is refused.
            if (it != in.end() && it->second.size() > 2)
                return InputProblem { rptPositionsMessage(), rpt_keys::Positions, true, true };
            return std::nullopt;
        };

        // Chosen by option buttons; only a received configuration can be outside them.
        SettingSpec mode;
        mode.key = rpt_keys::InputMode;
        mode.defaultValue = QStringLiteral("0");
        mode.min = 0;
        mode.max = 3;
        mode.belowMessage = QStringLiteral("Invalid input mode.");
        mode.configField = 2;

        return SettingsTable(QStringLiteral("RPT"), { duration, positions, mode });
    }();
    return table;
}

} // namespace cv
