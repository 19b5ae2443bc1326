/*
 * Builds the MIC section's settings table once; each entry ties a key to its default, its dialog
 * check and its field in the configuration string. Small helpers build the flags, the four 1..10
 * rates and the three preset targets; a preset may be left empty for a random start. The level
 * index 0..8 is built inline.
 */
#include "MicSettings.h"

#include "families/common/NumberText.h"

namespace cv {

namespace {
SettingSpec flagSpec(const QString& key, const char* defaultValue, int field)
{
    SettingSpec s;
    s.key = key;
    s.type = SettingType::Flag;
    s.defaultValue = QString::fromLatin1(defaultValue);
    s.configField = field;
    return s;
}

// Defaults to 5 of 10; any value outside 1..10 gets the one range message.
SettingSpec rateSpec(const QString& key, int field)
{
    SettingSpec s;
    s.key = key;
    s.defaultValue = QStringLiteral("5");
    s.min = 1;
    s.max = MicRateMax;
    s.belowMessage = QStringLiteral("The rates must lie between 1 and 10.");
    s.configField = field;
    return s;
}

// A preset target: digits only, empty for random, otherwise within its range.
SettingSpec presetSpec(const QString& key, int32 min, int32 max, const QString& message, int field)
{
    SettingSpec s;
    s.key = key;
    s.type = SettingType::Text;
    s.defaultValue = QString();
    s.digitsOnly = true;
    s.configField = field;
    // The check reads the dialog's current text for the key. Empty text passes, as does a key
    // missing from the inputs; a text BoxNumber cannot read fails just as an out-of-range number
    // does.
    s.extraCheck = [key, min, max, message](const DialogInputs& inputs) -> std::optional<InputProblem> {
        const auto it = inputs.find(key);
        if (it == inputs.end() || it->second.isEmpty())
            return std::nullopt;
        const auto n = BoxNumber(it->second);
        if (!n || *n < min || *n > max)
            return InputProblem { message, key, true, true };
        return std::nullopt;
    };
    return s;
}
} // namespace

const SettingsTable& micSettingsTable()
{
    // Built on the first call and shared afterwards; the order of the list is the file order.
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(mic_keys::Duration);
        // Duration defaults to 180 s here; an all-levels run uses 1080 instead.
        duration.defaultValue = QStringLiteral("180");

        SettingSpec mode;
        mode.key = mic_keys::Mode;
        mode.defaultValue = QStringLiteral("0");
        mode.min = 0;
        mode.max = 8;
        mode.belowMessage = QStringLiteral("The level is invalid.");
        mode.configField = 3;

        // Marked optional because the configuration string may end before this last field.
        SettingSpec autoParameters = flagSpec(mic_keys::AutoParameters, "0", 13);
        autoParameters.optionalField = true;

        return SettingsTable(QStringLiteral("MIC"),
            { duration, flagSpec(mic_keys::UnlimitedTime, "0", 1), flagSpec(mic_keys::AllModes, "0", 2), mode,
                presetSpec(mic_keys::Direction, 0, 359,
                    QStringLiteral("Only heading values between 0 and 359 are allowed."), 4),
                presetSpec(mic_keys::Altitude, 0, 99999,
                    QStringLiteral("Only altitude values between 0 and 99999 are allowed."), 5),
                presetSpec(mic_keys::Knots, 130, 170,
                    QStringLiteral("Only speed values between 130 and 170 are allowed."), 6),
                flagSpec(mic_keys::Turbulences, "1", 7), rateSpec(mic_keys::TurbulencesRate, 8),
                rateSpec(mic_keys::ClimbRate, 9), rateSpec(mic_keys::LazinessRate, 10),
                rateSpec(mic_keys::GreenDotsRate, 11), flagSpec(mic_keys::Acoustics, "0", 12), autoParameters });
    }();
    return table;
}

} // namespace cv
