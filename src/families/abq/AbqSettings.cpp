/*
 * Builds once, in a function-local static filled by a lambda, the settings table of section "ABQ".
 * Each entry ties a key to its default, its bounds and check messages, and its field in the
 * configuration string.
 */
#include "AbqSettings.h"

namespace cv {

const SettingsTable& abqSettingsTable()
{
    static const SettingsTable table = [] {
        const QString letterMessage
            = QStringLiteral("You didn't enter every three letters or the entered letters are forbidden.");
        // Each letter entry gets the same message and bounds and differs only in key, default and
        // configuration field (3, 4 and 5 for the three letters).
        auto letter = [&](const QString& key, const char* defaultLetter, int field) {
            SettingSpec s;
            s.key = key;
            s.type = SettingType::Letter;
            s.defaultValue = QString::fromLatin1(defaultLetter);
            s.min = 65; // "A" .. "z", the six characters between "Z" and "a" included
            s.max = 122;
            s.letterMessage = letterMessage;
            s.configField = field;
            return s;
        };

        SettingSpec dauer = StandardDurationSetting(abq_keys::Dauer);

        SettingSpec abstand;
        abstand.key = abq_keys::Abstand;
        abstand.defaultValue = QStringLiteral("14");
        // The minimum of 4 is why the message says the distance must be bigger than 3.
        abstand.min = 4;
        abstand.max = AbqMaxDistance;
        abstand.belowMessage
            = QStringLiteral("The distance between two appropriate characters must be bigger than 3.");
        abstand.aboveMessage = QStringLiteral("The distance between two appropriate characters must not be "
                                              "bigger than 1680, the number of characters on the sheet.");
        abstand.configField = 2;

        SettingSpec zeit;
        zeit.key = abq_keys::ZeitAnzeigen;
        zeit.type = SettingType::Flag; // no default: a fresh section leaves it as it is
        zeit.configField = 1;

        // List order and configuration position are independent: the clock flag comes last here
        // but is field 1, because configField sets the position.
        return SettingsTable(QStringLiteral("ABQ"),
            { dauer, abstand, letter(abq_keys::Buchstabe1, "a", 3), letter(abq_keys::Buchstabe2, "b", 4),
                letter(abq_keys::Buchstabe3, "q", 5), zeit });
    }();
    return table;
}

} // namespace cv
