#include "WsuSettings.h"

#include "core/Helpers.h"

namespace cv {

const SettingsTable& wsuSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec dauer = StandardDurationSetting(wsu_keys::Dauer);

        SettingSpec feedback;
        feedback.key = wsu_keys::Feedback;
        feedback.type = SettingType::Flag;
        feedback.defaultValue = QStringLiteral("1");
        feedback.configField = 1;
        // Any whole number but 0 turns the message on; a value that is no number, off.
        feedback.flagFromFile = [](const QString& value) { return ToInt16(value).value_or(0) != 0; };

        // Chosen by option buttons; only a received configuration can name another
        // option, and the generator has no policy for it.
        SettingSpec anzahl;
        anzahl.key = wsu_keys::Anzahl;
        anzahl.defaultValue = QStringLiteral("3");
        anzahl.min = 0;
        anzahl.max = WsuOptionCount - 1;
        anzahl.belowMessage = QStringLiteral("The number of dices must be an option from 0 to 5.");
        anzahl.configField = 2;

        SettingSpec markieren;
        markieren.key = wsu_keys::Markieren;
        markieren.defaultValue = QStringLiteral("0");
        markieren.min = 0;
        markieren.max = 1;
        markieren.belowMessage = QStringLiteral("The side of the dice must be 0 or 1.");
        markieren.configField = 3;

        return SettingsTable(QStringLiteral("WSu"), { dauer, feedback, anzahl, markieren });
    }();
    return table;
}

} // namespace cv
