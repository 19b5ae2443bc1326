/*
 * Builds the "DET" settings table once, on first use, and returns that same instance on every
 * later call. Numeric settings carry a default, a range and one message, which is used both below
 * and above the range. The three properties are flags read from the file. Each entry names its
 * place in the configuration string by field number, from 0 for the duration to 6 for the rule
 * block length. Only the dots entry has a dialog check, and that check looks at all three
 * properties together.
 */
#include "DetSettings.h"

#include "core/Helpers.h"

namespace cv {

QString detPropertiesMessage()
{
    return QStringLiteral("At least two of the three properties must be chosen.");
}

const SettingsTable& detSettingsTable()
{
    // The lambda runs once, during the static's first initialisation, so the specs below are built
    // a single time.
    static const SettingsTable table = [] {
        auto number = [](const QString& key, const char* def, int32 min, int32 max, const QString& message,
                          int field) {
            SettingSpec s;
            s.key = key;
            s.defaultValue = QString::fromLatin1(def);
            s.min = min;
            s.max = max;
            s.belowMessage = message;
            s.aboveMessage = message;
            s.configField = field;
            return s;
        };
        // A property is on only for the number 1; a missing or unreadable key turns it off.
        auto property = [](const QString& key, int field) {
            SettingSpec s;
            s.key = key;
            s.type = SettingType::Flag;
            s.defaultValue = QStringLiteral("1");
            s.configField = field;
            s.flagFromFile = [](const QString& value) { return ToInt16(value) == std::optional<int16>(1); };
            return s;
        };

        SettingSpec duration = number(det_keys::Duration, "480", 1, 100,
            QStringLiteral("The duration of the test must be between 0 and 100 minutes."), 0);
        duration.scale = 60;

        // Rules need two different properties; with fewer the rule draw never ends.
        SettingSpec dots = property(det_keys::PropDots, 3);
        // Counts the property keys whose dialog text is exactly "1"; a missing key or any other
        // text counts as not chosen. For example, alignment "1", colour "0" and dots "1" give two
        // and no problem; colour "1" alone gives one, and the problem is reported on the dots key.
        dots.extraCheck = [](const DialogInputs& inputs) -> std::optional<InputProblem> {
            int chosen = 0;
            for (const QString& key : { det_keys::PropAlignment, det_keys::PropColor, det_keys::PropDots }) {
                const auto it = inputs.find(key);
                if (it != inputs.end() && it->second == QLatin1String("1"))
                    ++chosen;
            }
            if (chosen >= 2)
                return std::nullopt;
            return InputProblem { detPropertiesMessage(), det_keys::PropDots, false, false };
        };

        return SettingsTable(QStringLiteral("DET"),
            { duration, property(det_keys::PropAlignment, 1), property(det_keys::PropColor, 2), dots,
                number(det_keys::ShowDuration, "8", 1, 30,
                    QStringLiteral("The display duration of the rules must be between 1 and 30 seconds."), 4),
                number(det_keys::MaxShowTime, "8", 1, 30,
                    QStringLiteral(
                        "The maximal duration to show a triangle must be between 1 and 30 seconds."),
                    5),
                number(det_keys::NewRules, "40", 1, 1000,
                    QStringLiteral(
                        "The number of rounds before new rules are shown must be between 1 and 1000."),
                    6) });
    }();
    return table;
}

} // namespace cv
