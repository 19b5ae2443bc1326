#include "RmsSettings.h"

#include "core/Helpers.h"

namespace cv {

const SettingsTable& rmsSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(rms_keys::RMSDuration);
        duration.defaultValue = QStringLiteral("600");

        SettingSpec pause;
        pause.key = rms_keys::RMSPause;
        pause.type = SettingType::Real;
        pause.defaultValue = QStringLiteral("1");
        pause.configField = 1;
        // An interval of 0 (or none that reads) is refused here too, so a received
        // configuration never starts a run that divides by it.
        pause.extraCheck = [](const DialogInputs& inputs) -> std::optional<InputProblem> {
            const auto it = inputs.find(rms_keys::RMSPause);
            if (it == inputs.end())
                return std::nullopt;
            const auto seconds = ToSingle(it->second);
            if (!seconds || *seconds < RmsShortestPause || *seconds > RmsLongestPause)
                return InputProblem { QStringLiteral("The time distance between the announcements of two numbers "
                                                     "must be at least 0.1 and at most 6 seconds."),
                    rms_keys::RMSPause, true, true };
            return std::nullopt;
        };

        // No default: a load without the probe key leaves the flag as it is.
        SettingSpec noNull;
        noNull.key = rms_keys::RMSNoNull;
        noNull.type = SettingType::Flag;
        noNull.configField = 2;

        return SettingsTable(QStringLiteral("RMS"), { duration, pause, noNull });
    }();
    return table;
}

} // namespace cv
