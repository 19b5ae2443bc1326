/*
 * Builds the settings table of section "Kur" once, with its three entries in the order duration,
 * curves, mode, and supplies the German message for a character other than a digit.
 */
#include "KurSettings.h"

namespace cv {

QString kurDigitsOnlyMessage()
{
    return QStringLiteral("Es darf nichts anderes außer Zahlen eingegeben werden!");
}

const SettingsTable& kurSettingsTable()
{
    // The lambda runs on the first call only; every later call returns the same table, so callers
    // may keep the reference.
    static const SettingsTable table = [] {
        const QString nothingEntered = QStringLiteral("Sie müssen etwas eingeben.");

        // Starts from the shared duration entry and overrides only its default of 300 seconds and
        // its German messages; its range comes from StandardDurationSetting.
        SettingSpec duration = StandardDurationSetting(kur_keys::Duration);
        duration.defaultValue = QStringLiteral("300");
        duration.belowMessage = QStringLiteral("Der Test muss wenigstens 1 Minute dauern.");
        duration.aboveMessage = QStringLiteral("Der Test kann nicht länger als 100 Minuten dauern.");
        duration.emptyMessage = nothingEntered;

        SettingSpec curves;
        curves.key = kur_keys::Curves;
        curves.defaultValue = QStringLiteral("8");
        curves.min = KurMinCurves;
        curves.max = KurMaxCurves;
        curves.belowMessage = QStringLiteral("Es sollte mindestens eine Kurve eingestellt werden!");
        curves.aboveMessage = QStringLiteral("Die Anzahl der Kurven darf höchstens 12 betragen!");
        curves.emptyMessage = nothingEntered;
        // configField is the entry's place in the configuration string: the bends count is field 1
        // and the mode field 2.
        curves.configField = 1;

        // Chosen by option buttons in the dialog; only a received configuration can be
        // outside the three choices.
        SettingSpec mode;
        mode.key = kur_keys::Mode;
        mode.defaultValue = QStringLiteral("2");
        mode.min = 0;
        mode.max = 2;
        mode.belowMessage = QStringLiteral("Ungültige Auswahl, was gezählt werden soll.");
        mode.emptyMessage = nothingEntered;
        mode.configField = 2;

        return SettingsTable(QStringLiteral("Kur"), { duration, curves, mode });
    }();
    return table;
}

} // namespace cv
