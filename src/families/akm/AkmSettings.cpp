/*
 * Builds the settings table of section "AkM" once, on first use, and returns that same object on
 * every call. It holds five specs: duration, block pattern, the digits and no-vowels flags, and
 * announcement speed. Each spec gives a default and a position in the configuration string. The
 * number specs also give a range and the messages shown below or above it.
 */
#include "AkmSettings.h"

#include "core/Helpers.h"

namespace cv {

const SettingsTable& akmSettingsTable()
{
    // The lambda runs only once, because C++ initializes a function-local static a single time,
    // even when several threads call.
    static const SettingsTable table = [] {
        SettingSpec dauer = StandardDurationSetting(akm_keys::Dauer);
        dauer.defaultValue = QStringLiteral("600");
        dauer.min = 2;
        dauer.belowMessage = QStringLiteral("The test must take at least 2 minutes.");
        dauer.aboveMessage = QStringLiteral("The test must take at most 100 minutes.");

        // Chosen by option buttons; only a received configuration can name another.
        SettingSpec groesse;
        groesse.key = akm_keys::Groesse;
        groesse.defaultValue = QStringLiteral("3");
        groesse.min = 0;
        // The maximum is AkmPatterns - 1, so 4, which matches the "0 to 4" message; changing
        // AkmPatterns needs that text changed too.
        groesse.max = AkmPatterns - 1;
        groesse.belowMessage = QStringLiteral("The block size must be 0 to 4.");
        groesse.aboveMessage = groesse.belowMessage;
        groesse.configField = 1;

        // On exactly when the stored value reads as the number 1.
        auto exactlyOne = [](const QString& value) { return ToInt16(value).value_or(0) == 1; };
        SettingSpec ziffern;
        ziffern.key = akm_keys::Ziffern;
        ziffern.type = SettingType::Flag;
        ziffern.defaultValue = QStringLiteral("1");
        ziffern.configField = 2;
        // Text that does not parse reads as 0 and so as off; "2" is off as well.
        ziffern.flagFromFile = exactlyOne;

        // The copy keeps the Flag type, the default "1" and the exactlyOne reader; only the key
        // and the field position change.
        SettingSpec vokale = ziffern;
        vokale.key = akm_keys::KeineVokale;
        vokale.configField = 3;

        // A slider of three positions in the dialog.
        SettingSpec tempo;
        tempo.key = akm_keys::Geschwindigkeit;
        tempo.defaultValue = QStringLiteral("2");
        tempo.min = 1;
        tempo.max = 3;
        tempo.belowMessage = QStringLiteral("The announcement speed must be 1 to 3.");
        tempo.aboveMessage = tempo.belowMessage;
        tempo.configField = 4;

        return SettingsTable(QStringLiteral("AkM"), { dauer, groesse, ziffern, vokale, tempo });
    }();
    return table;
}

} // namespace cv
