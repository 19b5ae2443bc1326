#include "SadSettings.h"

#include "core/Helpers.h"

namespace cv {

const SettingsTable& sadSettingsTable()
{
    static const SettingsTable table = [] {
        SettingSpec dauer = StandardDurationSetting(sad_keys::Dauer);

        // The search box needs that many different pictures of a set of 20, and at least
        // nine for its digits; an empty box reads as too few.
        SettingSpec symbole;
        symbole.key = sad_keys::Symbole;
        symbole.defaultValue = QStringLiteral("16");
        symbole.min = SadMinSymbols;
        symbole.max = SadMaxSymbols;
        symbole.emptyFailsRange = true;
        symbole.belowMessage = QStringLiteral("The number of the symbols must be at least 9.");
        symbole.aboveMessage = QStringLiteral("The number of the symbols must be at most 20.");
        symbole.configField = 1;

        // Chosen by option buttons in the dialog; only a received configuration can
        // name another set.
        SettingSpec satz;
        satz.key = sad_keys::Symbolsatz;
        satz.defaultValue = QStringLiteral("1");
        satz.min = 0;
        satz.max = SadSymbolSets - 1;
        satz.belowMessage = QStringLiteral("The symbol set must be 0, 1 or 2.");
        satz.configField = 2;

        SettingSpec neu;
        neu.key = sad_keys::NeuAnordnen;
        neu.type = SettingType::Flag;
        neu.defaultValue = QStringLiteral("1");
        neu.configField = 3;
        // Any whole number but 0 turns rearranging on; a value that is no number, off.
        neu.flagFromFile = [](const QString& value) { return ToInt16(value).value_or(0) != 0; };

        return SettingsTable(QStringLiteral("SAd"), { dauer, symbole, satz, neu });
    }();
    return table;
}

} // namespace cv
