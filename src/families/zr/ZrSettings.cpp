/*
 * Builds the gear-train family's settings table, its level presets and the cross-field check of
 * its dialog. Each number entry's own range check is switched off, and its bounds only span int16.
 * The mode entry instead carries zrInputProblem as its extra check, so all real validation lives
 * in one place. Levels 0 to 2 map to presets that overwrite the six chain numbers, while level 3
 * has no preset and is the only level whose typed numbers are checked.
 */
#include "ZrSettings.h"

#include "ZrMaths.h"

#include "core/Helpers.h"
#include "families/common/NumberText.h"

#include <limits>

namespace cv {

namespace {

// Entries with inFile false are not stored and revert to their default on each load.
SettingSpec flagEntry(const QString& key, bool on, int field, bool inFile = true)
{
    SettingSpec s;
    s.key = key;
    s.type = SettingType::Flag;
    s.defaultValue = on ? QStringLiteral("1") : QStringLiteral("0");
    s.configField = field;
    s.inFile = inFile;
    // Loading the keys resets the entries without one (mixing on, type 2 off).
    s.resetOnEveryLoad = !inFile;
    // Only the number 1 is true; anything else, text and a missing key included, is false.
    s.flagFromFile = [](const QString& value) { return ToInt16(value) == std::optional<int16>(1); };
    return s;
}

// A number whose checks are all in zrInputProblem.
SettingSpec numberEntry(const QString& key, const char* def, int field)
{
    SettingSpec s;
    s.key = key;
    s.defaultValue = QString::fromLatin1(def);
    // The full int16 range, together with emptyFailsRange, leaves only an empty box or an
    // out-of-int16 value to fail here.
    s.min = std::numeric_limits<int16>::min();
    s.max = std::numeric_limits<int16>::max();
    s.configField = field;
    s.emptyFailsRange = true;
    // Returning false keeps the table from range-checking this entry itself; zrInputProblem does
    // it.
    s.checkedWhen = [](const DialogInputs&) { return false; };
    return s;
}

bool ticked(const DialogInputs& inputs, const QString& key)
{
    const auto it = inputs.find(key);
    // A missing key counts as unticked, and only the exact text "1" counts as ticked.
    return it != inputs.end() && it->second == QLatin1String("1");
}

QString inputOf(const DialogInputs& inputs, const QString& key)
{
    const auto it = inputs.find(key);
    return it == inputs.end() ? QString() : it->second;
}

} // namespace

const SettingsTable& zrSettingsTable()
{
    using namespace zr_keys;
    static const SettingsTable table = [] {
        SettingSpec modus = numberEntry(Modus, "0", 0);
        // The mode entry keeps the table's check and hangs the whole-dialog check on it.
        modus.checkedWhen = nullptr;
        modus.belowMessage = QStringLiteral("The mode is invalid!");
        modus.extraCheck = zrInputProblem;

        // A level outside the four known ones would skip both the presets and the checks.
        SettingSpec level = numberEntry(Level, "0", 11);
        level.checkedWhen = nullptr;
        level.min = 0;
        level.max = 3;
        level.belowMessage = zr_messages::Level;

        const SettingSpec dauer = SeminarMinutesSetting(Dauer, 18);

        // The field numbers run 0 to 17 across the list, so an entry's position here differs from
        // its field, as with Gemischt (4) and Typ2 (7), which are listed last.
        return SettingsTable(QStringLiteral("ZR"),
            { modus, flagEntry(Element0, true, 1), flagEntry(Element1, true, 2), flagEntry(Element2, true, 3),
                flagEntry(Typ0, true, 5), flagEntry(Typ1, false, 6), flagEntry(Typ3, false, 8),
                flagEntry(Typ4, false, 9), flagEntry(Typ5, false, 10), level, numberEntry(Raeder, "0", 12),
                numberEntry(RaederVar, "0", 13), numberEntry(Radius, "0", 14),
                numberEntry(RadiusVar, "0", 15), numberEntry(Zaehne, "0", 16),
                numberEntry(ZaehneVar, "0", 17), flagEntry(Gemischt, true, 4, false),
                flagEntry(Typ2, false, 7, false), dauer });
    }();
    return table;
}

std::optional<ZrLevelNumbers> zrLevelPreset(int level)
{
    switch (level) {
    case 0:
        // The fields are wheels, wheel variation, radius, radius variation, teeth and teeth
        // variation; level 0 draws 6 wheels with radius 70 ± 50 and 50 teeth.
        return ZrLevelNumbers { 6, 0, 70, 50, 50, 0 };
    case 1:
        return ZrLevelNumbers { 12, 0, 80, 60, 54, 0 };
    case 2:
        return ZrLevelNumbers { 20, 0, 80, 60, 54, 0 };
    default:
        return std::nullopt;
    }
}

void applyZrLevelPresets(SettingValues& values)
{
    const auto preset = zrLevelPreset(values.number(zr_keys::Level));
    // Level 3, or any level without a preset, keeps the numbers typed in the dialog.
    if (!preset)
        return;
    values.setNumber(zr_keys::Raeder, preset->raeder);
    values.setNumber(zr_keys::RaederVar, preset->raederVar);
    values.setNumber(zr_keys::Radius, preset->radius);
    values.setNumber(zr_keys::RadiusVar, preset->radiusVar);
    values.setNumber(zr_keys::Zaehne, preset->zaehne);
    values.setNumber(zr_keys::ZaehneVar, preset->zaehneVar);
}

ZrLevelNumbers zrLevelNumbers(const SettingValues& values)
{
    using namespace zr_keys;
    return { values.number(Raeder), values.number(RaederVar), values.number(Radius), values.number(RadiusVar),
        values.number(Zaehne), values.number(ZaehneVar) };
}

std::optional<InputProblem> zrInputProblem(const DialogInputs& inputs)
{
    using namespace zr_keys;
    if (!ticked(inputs, Element0) && !ticked(inputs, Element1) && !ticked(inputs, Element2))
        return InputProblem { zr_messages::NoKind, Element0, false, false };
    // The hidden type 2 does not count.
    if (!ticked(inputs, Typ0) && !ticked(inputs, Typ1) && !ticked(inputs, Typ3) && !ticked(inputs, Typ4)
        && !ticked(inputs, Typ5))
        return InputProblem { zr_messages::NoType, Typ0, false, false };
    // Below level 3 the presets replace the typed numbers, so only the kind and type ticks matter
    // there.
    if (inputOf(inputs, Level) != QLatin1String("3"))
        return std::nullopt;

    // A minus sign fails this test, so a negative number is reported as non-digits, while an empty
    // box passes it.
    for (const QString& key : Numbers)
        if (!zr::NurZiffern(inputOf(inputs, key)))
            return InputProblem { zr_messages::DigitsOnly, key, false, false };
    struct Row {
        QString value, deviation;
        int low, high;
        QString message;
    };
    const Row rows[] = { { Raeder, RaederVar, 2, 60, zr_messages::Wheels },
        { Radius, RadiusVar, 20, 150, zr_messages::Radius },
        { Zaehne, ZaehneVar, 4, 160, zr_messages::Cogs } };
    for (const Row& row : rows) {
        const auto v = BoxNumber(inputOf(inputs, row.value));
        const auto d = BoxNumber(inputOf(inputs, row.deviation));
        const int32 maxInt16 = std::numeric_limits<int16>::max();
        // The check is value minus variation at least low, and value plus variation at most high;
        // for example, radius 100 with variation 50 reaches 150 and passes, but variation 51
        // reaches 151 and fails.
        if (!v || !d || *v > maxInt16 || *d > maxInt16 || *v - *d < row.low || *v + *d > row.high)
            return InputProblem { row.message, row.value, false, false };
    }
    return std::nullopt;
}

} // namespace cv
