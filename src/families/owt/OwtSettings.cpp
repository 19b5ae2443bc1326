/*
 * Defines the optical perception test's settings table and turns a display-time position into
 * milliseconds and a comma-decimal text. The table lists each key with its default, range and
 * field number in a received configuration, and all flags share one rule for reading their value
 * from a file.
 */
#include "OwtSettings.h"

#include "core/Helpers.h"

namespace cv {

int OwtDisplayMs(int position)
{
    // Position 0 is 500 ms and each step adds 250 ms; position 5 is 1750 ms.
    return 500 + 250 * position;
}

QString OwtDisplayText(int position)
{
    const int ms = OwtDisplayMs(position);
    // Whole seconds, a comma, then two-digit hundredths: 1750 ms gives "1,75" and 500 ms gives
    // "0,50".
    return QString::number(ms / 1000) + QLatin1Char(',')
        + QStringLiteral("%1").arg((ms % 1000) / 10, 2, 10, QLatin1Char('0'));
}

const SettingsTable& owtSettingsTable()
{
    // The table is built once, on the first call, by the immediately invoked lambda.
    static const SettingsTable table = [] {
        // A flag is on only for the number 1; "2", "-1", "yes" or a missing key turn it off.
        auto flag = [](const QString& key, const char* def, int field) {
            SettingSpec s;
            s.key = key;
            s.type = SettingType::Flag;
            s.defaultValue = QString::fromLatin1(def);
            s.configField = field;
            s.flagFromFile = [](const QString& value) { return ToInt16(value) == std::optional<int16>(1); };
            return s;
        };

        SettingSpec duration = StandardDurationSetting(owt_keys::Duration);
        // The standard duration setting is kept except for its default, which becomes 240.
        duration.defaultValue = QStringLiteral("240");

        SettingSpec show;
        show.key = owt_keys::ShowDuration;
        show.type = SettingType::Real;
        show.defaultValue = QStringLiteral("5");
        show.min = 0;
        show.max = 10;
        show.configField = 1;

        SettingSpec digits;
        digits.key = owt_keys::NumDigits;
        digits.defaultValue = QStringLiteral("3");
        digits.min = 1;
        digits.max = 8;
        // Only a received configuration can break the scroll bar's range.
        digits.belowMessage = QStringLiteral("The number of visible digits must be between 1 and 8.");
        digits.configField = 10;

        SettingSpec notSame = flag(owt_keys::TwoTargetInstrumentsNotSame, "0", 13);
        // Of the flags, only the not-same flag is marked optionalField.
        notSame.optionalField = true;

        // The listed order is the table's order; the configuration field numbers do not follow it,
        // e.g. ShapeAndColor's field 12 comes between fields 6 and 7.
        return SettingsTable(QStringLiteral("OWT"),
            { duration, show, flag(owt_keys::ShapeRounded, "0", 2), flag(owt_keys::ShapeCornered, "0", 3),
                flag(owt_keys::ShapeBoth, "1", 4), flag(owt_keys::OnlyShape, "0", 5),
                flag(owt_keys::OnlyColor, "0", 6), flag(owt_keys::ShapeAndColor, "1", 12),
                flag(owt_keys::DigitPrev, "0", 7), flag(owt_keys::DigitPast, "0", 8),
                flag(owt_keys::DigitAdditional, "0", 9), digits, flag(owt_keys::FreezeZero, "1", 11),
                notSame });
    }();
    return table;
}

} // namespace cv
