/*
 * Builds the instruments test's settings table once, as a function-local static, from five
 * SettingSpec entries: the duration, then the dials, positions, mode and display time with
 * configuration fields 1 to 4. numberSpec fills what the numeric entries share. Each entry then
 * adds icons, a cross-field check or a condition, and modeOne makes the display-time check depend
 * on the display mode box.
 */
#include "InsSettings.h"

#include "families/common/NumberText.h"

namespace cv {

namespace {
SettingSpec numberSpec(const QString& key, const char* defaultValue, int32 min, int32 max, const QString& message,
    int field)
{
    SettingSpec s;
    s.key = key;
    s.defaultValue = QString::fromLatin1(defaultValue);
    s.min = min;
    s.max = max;
    s.belowMessage = message;
    // Every entry built here treats an empty box as failing its range; the duration entry gets the
    // same flag separately.
    s.emptyFailsRange = true;
    s.configField = field;
    return s;
}

bool modeOne(const DialogInputs& inputs)
{
    const auto it = inputs.find(ins_keys::Mode);
    // A missing mode box counts as mode 0, and only the exact text "1" is mode 1; "01" is not.
    return it != inputs.end() && it->second == QStringLiteral("1");
}
} // namespace

const SettingsTable& insSettingsTable()
{
    // The lambda runs on the first call only, and later calls return the same table.
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(ins_keys::Duration);
        duration.defaultValue = QStringLiteral("600");
        duration.emptyFailsRange = true;

        SettingSpec instruments = numberSpec(ins_keys::NumInstruments, "4", 2, InsMaxInstruments,
            QStringLiteral("The number of instruments is invalid!"), 1);
        instruments.rangeIcon = BoxIcon::Information;

        // One of 2, 4, 8, 12, 16, and room for every dial's hand of its own.
        SettingSpec positions = numberSpec(ins_keys::NumbersPerInstrument, "8", 2, 16,
            QStringLiteral("The number of possible hand positions is invalid!"), 2);
        positions.rangeIcon = BoxIcon::Information;
        positions.extraCheck = [](const DialogInputs& inputs) -> std::optional<InputProblem> {
            const auto box = inputs.find(ins_keys::NumbersPerInstrument);
            const auto m = box == inputs.end() ? std::nullopt : BoxNumber(box->second);
            // The range 2 to 16 alone would let values such as 3 through, so the allowed set is
            // checked here; an unreadable box fails as well.
            if (!m || (*m != 2 && *m != 4 && *m != 8 && *m != 12 && *m != 16))
                return InputProblem { QStringLiteral("The number of possible hand positions is invalid!"),
                    ins_keys::NumbersPerInstrument, true, true };
            const auto it = inputs.find(ins_keys::NumInstruments);
            const auto n = it == inputs.end() ? std::nullopt : BoxNumber(it->second);
            // This compares only when the dial count can be read, e.g. 8 dials with 4 positions
            // fails because every hand needs a position of its own.
            if (n && *m < *n)
                return InputProblem { QStringLiteral("The number of possible hand positions must be at least as "
                                                     "big as the number of instruments!"),
                    ins_keys::NumbersPerInstrument, true, true };
            return std::nullopt;
        };

        // The display mode is only 0 or 1.
        SettingSpec mode = numberSpec(ins_keys::Mode, "0", 0, 1, QStringLiteral("The display mode is invalid!"), 3);

        // Checked only when the display is limited; the display timer holds up to 8 s.
        SettingSpec show = numberSpec(ins_keys::ShowDuration, "1", 1, 8, QStringLiteral("The display duration is invalid!"), 4);
        // In mode 0 the display time is not checked at all.
        show.checkedWhen = modeOne;
        show.rangeIcon = BoxIcon::Information;

        return SettingsTable(QStringLiteral("InS"), { duration, instruments, positions, mode, show });
    }();
    return table;
}

} // namespace cv
