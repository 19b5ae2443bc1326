/*
 * Holds a test family's setting specs for one ini section and converts their values between the
 * ini file, the semicolon-separated configuration string and the dialog boxes' texts.
 * SettingValues keeps one value slot per spec, in the specs' order, and finds a slot by the key of
 * the spec at the same index. checkInputs makes three passes in m_checkOrder: empty number boxes,
 * then ranges and extra checks, then letters. The first problem found ends the check.
 * checkConfigFields turns received fields into box texts and runs the same checks on them.
 */
#include "SettingsTable.h"

#include "NumberText.h"

#include "core/Helpers.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <limits>

namespace cv {

namespace {
const QString kNothingEntered = QStringLiteral("You have to input something.");
const QString kOnlyNumbers = QStringLiteral("There are only numbers allowed for input.");

// Nullopt for a negative index, which marks an entry that is not in the configuration, and for an
// index past the received fields.
std::optional<QString> field(const QStringList& fields, int index)
{
    if (index < 0 || index >= fields.size())
        return std::nullopt;
    return fields.at(index);
}
} // namespace

// The listed keys come first, in their given order. A repeated key keeps its first place, and an
// unknown key is skipped after a debug assertion. The remaining specs then follow in declaration
// order, so specs A, B, C with checkOrder {C, A, C} give indices 2, 0, 1.
SettingsTable::SettingsTable(QString section, std::vector<SettingSpec> specs, const QStringList& checkOrder)
    : m_section(std::move(section))
    , m_specs(std::move(specs))
{
    Q_ASSERT(!m_specs.empty());
    std::vector<bool> placed(m_specs.size(), false);
    for (const QString& key : checkOrder) {
        const auto it = std::find_if(m_specs.begin(), m_specs.end(), [&](const SettingSpec& s) { return s.key == key; });
        Q_ASSERT(it != m_specs.end());
        if (it == m_specs.end())
            continue;
        const auto index = std::size_t(it - m_specs.begin());
        if (!placed[index]) {
            placed[index] = true;
            m_checkOrder.push_back(index);
        }
    }
    for (std::size_t i = 0; i < m_specs.size(); ++i)
        if (!placed[i])
            m_checkOrder.push_back(i);
}

// Linear search; the first spec with the key wins, and null is returned when none has it.
const SettingSpec* SettingsTable::setting(const QString& key) const
{
    for (const SettingSpec& s : m_specs)
        if (s.key == key)
            return &s;
    return nullptr;
}

// The highest configField plus one; entries with -1 add nothing. Fields 0 and 3 give a count of 4,
// and the unused fields 1 and 2 stay empty in the string.
int SettingsTable::configFieldCount() const
{
    int count = 0;
    for (const SettingSpec& s : m_specs)
        count = std::max(count, s.configField + 1);
    return count;
}

namespace {
// The entry's value as the file and the configuration string write it.
QString valueText(const SettingSpec& s, const SettingValues& values)
{
    switch (s.type) {
    case SettingType::Number:
        return QString::number(values.number(s.key));
    case SettingType::Real:
        // With a user decimal separator that is a comma, the text is written with a comma;
        // otherwise it keeps the dot.
        if (s.userDecimalSeparator && !DecimalSeparatorIsNotComma())
            return DotToComma(SingleToText(values.real(s.key)));
        return SingleToText(values.real(s.key));
    case SettingType::Flag:
        // A flag is written as the number BoolToCheck makes of it.
        return QString::number(BoolToCheck(values.flag(s.key)));
    case SettingType::Letter:
    case SettingType::Text:
        return values.text(s.key);
    }
    return {};
}

// Takes a number, real or text from `text`; a number that does not read leaves the
// value as it is. Flags are the callers' own.
void takeValueText(const SettingSpec& s, SettingValues& values, const QString& text)
{
    switch (s.type) {
    case SettingType::Number:
        // Only texts that ToInt16 reads are stored; anything else keeps the old number.
        if (const auto n = ToInt16(text))
            values.setNumber(s.key, *n);
        break;
    case SettingType::Real:
        if (const auto r = ToSingle(text))
            values.setReal(s.key, *r);
        break;
    case SettingType::Flag:
        break;
    case SettingType::Letter:
    case SettingType::Text:
        values.setText(s.key, text);
        break;
    }
}

void applyDefault(const SettingSpec& s, SettingValues& values)
{
    if (!s.defaultValue)
        return;
    // A flag's default counts as true only when it is exactly "1".
    if (s.type == SettingType::Flag)
        values.setFlag(s.key, *s.defaultValue == QLatin1String("1"));
    else
        takeValueText(s, values, *s.defaultValue);
}
} // namespace

void SettingsTable::applyDefaults(SettingValues& values) const
{
    for (const SettingSpec& s : m_specs)
        applyDefault(s, values);
}

void SettingsTable::load(const IniFile& ini, SettingValues& values) const
{
    // When the probe key reads empty, every entry takes its default and nothing else is read from
    // the file.
    if (ini.read(m_section, probeKey()).isEmpty()) {
        applyDefaults(values);
        return;
    }
    for (const SettingSpec& s : m_specs) {
        if (!s.inFile) {
            // Entries kept out of the file keep their value unless they are marked to reset on
            // every load.
            if (s.resetOnEveryLoad)
                applyDefault(s, values);
            continue;
        }
        const QString value = ini.read(m_section, s.key);
        if (s.type != SettingType::Flag)
            takeValueText(s, values, value);
        else if (s.flagFromFile)
            values.setFlag(s.key, s.flagFromFile(value));
        // A value that is no number counts as true, as a failed comparison would.
        else if (const auto n = ToInt16(value))
            values.setFlag(s.key, *n == 1);
        else
            values.setFlag(s.key, true);
    }
}

bool SettingsTable::save(IniFile& ini, const SettingValues& values) const
{
    {
        // The writes are grouped in an inner scope, so the batch has ended before the save's
        // result is asked for.
        IniFile::Batch batch(ini);
        for (const SettingSpec& s : m_specs)
            if (s.inFile)
                ini.write(m_section, s.key, valueText(s, values));
    }
    return ini.lastSaveSucceeded();
}

QString SettingsTable::configString(const SettingValues& values) const
{
    // Fields are placed by configField, and each one, the last included, is followed by ';'. Three
    // fields "480", "1" and "" give "480;1;;".
    QStringList fields(configFieldCount());
    for (const SettingSpec& s : m_specs)
        if (s.configField >= 0)
            fields[s.configField] = valueText(s, values);
    QString text;
    for (const QString& f : fields)
        text += f + QLatin1Char(';');
    return text;
}

void SettingsTable::applyConfigFields(const QStringList& fields, SettingValues& values) const
{
    for (const SettingSpec& s : m_specs) {
        const auto f = field(fields, s.configField);
        if (!f)
            continue;
        if (s.type != SettingType::Flag)
            takeValueText(s, values, *f);
        else if (const auto n = ToInt16(*f))
            values.setFlag(s.key, CheckToBool(*n));
    }
}

std::optional<InputProblem> SettingsTable::checkInputs(const DialogInputs& inputs) const
{
    // First pass: an empty Number or Real box fails before any range is looked at. It is skipped
    // for entries marked emptyFailsRange and for those whose checkedWhen rejects the inputs. A key
    // absent from the inputs passes.
    for (const std::size_t index : m_checkOrder) {
        const SettingSpec& s = m_specs[index];
        const bool typed = s.type == SettingType::Number || s.type == SettingType::Real;
        if (!typed || s.emptyFailsRange || (s.checkedWhen && !s.checkedWhen(inputs)))
            continue;
        const auto it = inputs.find(s.key);
        if (it != inputs.end() && it->second.isEmpty())
            return InputProblem { s.emptyMessage.isEmpty() ? kNothingEntered : s.emptyMessage, s.key, false, true };
    }
    // Second pass: a Number box that does not read, or reads below min, gets belowMessage; above
    // max it gets aboveMessage, or belowMessage when that is empty. The box number itself is
    // compared, so a duration with scale 60 is checked as 1..100 minutes. Real boxes are
    // range-checked only by an extra check.
    for (const std::size_t index : m_checkOrder) {
        const SettingSpec& s = m_specs[index];
        if (s.checkedWhen && !s.checkedWhen(inputs))
            continue;
        if (s.type == SettingType::Number) {
            const auto it = inputs.find(s.key);
            if (it != inputs.end()) {
                const auto n = BoxNumber(it->second);
                if (!n || *n < s.min)
                    return InputProblem { s.belowMessage, s.key, true, true, s.rangeIcon };
                if (*n > s.max)
                    return InputProblem { s.aboveMessage.isEmpty() ? s.belowMessage : s.aboveMessage, s.key,
                        true, true, s.rangeIcon };
            }
        }
        // An extra check runs for an entry of any type, once its number range has passed. A
        // problem it returns without an icon takes the entry's range icon.
        if (s.extraCheck)
            if (auto problem = s.extraCheck(inputs)) {
                if (!problem->icon)
                    problem->icon = s.rangeIcon;
                return problem;
            }
    }
    // Third pass: a Letter box must hold exactly one character whose code lies between min and
    // max.
    for (const std::size_t index : m_checkOrder) {
        const SettingSpec& s = m_specs[index];
        if (s.type != SettingType::Letter)
            continue;
        const auto it = inputs.find(s.key);
        if (it == inputs.end())
            continue;
        const QString& letter = it->second;
        if (letter.size() != 1 || letter.at(0).unicode() < s.min || letter.at(0).unicode() > s.max)
            return InputProblem { s.letterMessage, s.key, false, false };
    }
    return std::nullopt;
}

QString SettingsTable::boxTextOfNumber(const SettingSpec& setting, int32 stored)
{
    // The stored number is divided by the scale, which is never less than 1, and rounded. A
    // duration of 480 seconds with scale 60 shows as 8.
    const double shown = RoundHalfEven(double(stored) / double(std::max(1, setting.scale)));
    return QString::number(qint64(shown));
}

QString SettingsTable::boxText(const SettingSpec& setting, const SettingValues& values) const
{
    switch (setting.type) {
    case SettingType::Number:
        return boxTextOfNumber(setting, values.number(setting.key));
    case SettingType::Real:
        return StandardNumberText(values.real(setting.key));
    case SettingType::Flag:
    case SettingType::Letter:
    case SettingType::Text:
        return valueText(setting, values);
    }
    return {};
}

// The texts a dialog would show for received fields. A missing field is skipped only for an
// optional entry; otherwise the entry is listed as unreadable. Flags are never listed: a missing
// flag is left out, and one that does not read counts as 0.
DialogInputs SettingsTable::inputsOfConfig(const QStringList& fields, std::vector<QString>* unreadable) const
{
    DialogInputs inputs;
    for (const SettingSpec& s : m_specs) {
        if (s.configField < 0)
            continue;
        const auto f = field(fields, s.configField);
        if (!f && s.optionalField)
            continue;
        bool readable = f.has_value();
        switch (s.type) {
        case SettingType::Flag:
            if (f)
                inputs[s.key] = CheckToBool(ToInt16(*f).value_or(0)) ? QStringLiteral("1") : QStringLiteral("0");
            continue;
        case SettingType::Number:
            // Read with ToInt32 and then scaled the same way the boxes show stored numbers.
            if (const auto n = f ? ToInt32(*f) : std::nullopt)
                inputs[s.key] = boxTextOfNumber(s, *n);
            else
                readable = false;
            break;
        case SettingType::Real:
            if (const auto r = f ? ToSingle(*f) : std::nullopt)
                inputs[s.key] = StandardNumberText(*r);
            else
                readable = false;
            break;
        case SettingType::Letter:
        case SettingType::Text:
            if (f)
                inputs[s.key] = *f;
            break;
        }
        if (!readable && unreadable)
            unreadable->push_back(s.key);
    }
    return inputs;
}

QString SettingsTable::checkConfigFields(const QStringList& fields) const
{
    std::vector<QString> unreadable;
    const DialogInputs inputs = inputsOfConfig(fields, &unreadable);
    // Only the first unreadable key is named; an empty result means every field read and every
    // check passed.
    if (!unreadable.empty())
        return QStringLiteral("The configuration has no valid value for \"%1\".").arg(unreadable.front());
    if (const auto problem = checkInputs(inputs))
        return problem->message;
    return {};
}

// ---------------------------------------------------------------------------------------

SettingValues::SettingValues(const SettingsTable& table)
    : m_table(&table)
    , m_values(table.specs().size())
{
}

// Linear search over the specs. An unknown key asserts in debug builds and gives null, so getters
// then return 0 or an empty text and setters do nothing.
const SettingValues::Value* SettingValues::find(const QString& key) const
{
    const auto& specs = m_table->specs();
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (specs[i].key == key)
            return &m_values[i];
    Q_ASSERT_X(false, "SettingValues", "unknown key");
    return nullptr;
}

SettingValues::Value* SettingValues::find(const QString& key)
{
    // Reuses the const lookup, so both overloads find the same slot.
    return const_cast<Value*>(std::as_const(*this).find(key));
}

int32 SettingValues::number(const QString& key) const
{
    const Value* v = find(key);
    return v ? v->number : 0;
}

float SettingValues::real(const QString& key) const
{
    const Value* v = find(key);
    return v ? v->real : 0;
}

void SettingValues::setReal(const QString& key, float value)
{
    if (Value* v = find(key))
        v->real = value;
}

bool SettingValues::flag(const QString& key) const
{
    // A flag lives in the number slot, and any nonzero number counts as true.
    return number(key) != 0;
}

QString SettingValues::text(const QString& key) const
{
    const Value* v = find(key);
    return v ? v->text : QString();
}

void SettingValues::setNumber(const QString& key, int32 value)
{
    if (Value* v = find(key))
        v->number = value;
}

void SettingValues::setFlag(const QString& key, bool value)
{
    setNumber(key, value ? 1 : 0);
}

void SettingValues::setText(const QString& key, const QString& value)
{
    if (Value* v = find(key))
        v->text = value;
}

void SettingValues::zero()
{
    const auto& specs = m_table->specs();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        m_values[i].number = 0;
        m_values[i].real = 0;
        // A Letter entry's text becomes "0", and every other text becomes empty.
        m_values[i].text = specs[i].type == SettingType::Letter ? QStringLiteral("0") : QString();
    }
}

SettingSpec StandardDurationSetting(const QString& key)
{
    SettingSpec duration;
    duration.key = key;
    // Default 480 seconds, shown as 8 minutes, and always carried in configuration field 0.
    duration.defaultValue = QStringLiteral("480");
    duration.scale = 60;
    duration.min = 1;
    duration.max = 100;
    duration.belowMessage = QStringLiteral("The test must take at least 1 minute.");
    duration.aboveMessage = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    duration.configField = 0;
    return duration;
}

SettingSpec SeminarMinutesSetting(const QString& key, int configField)
{
    SettingSpec duration;
    duration.key = key;
    // Default 300 seconds, shown as 5 minutes. It is not stored in the file, so it comes only from
    // the default, the box or a received configuration.
    duration.defaultValue = QStringLiteral("300");
    duration.scale = 60;
    duration.min = 1;
    duration.max = SeminarMaxMinutes;
    duration.belowMessage = QStringLiteral("The test must take at least 1 minute.");
    duration.aboveMessage = QStringLiteral("The test must take at most %1 minutes.").arg(SeminarMaxMinutes);
    // The box takes decimals and is checked on its own (SecondsOfMinutesText); a received
    // configuration is checked as whole minutes.
    duration.emptyFailsRange = true;
    duration.inFile = false;
    duration.configField = configField;
    return duration;
}

std::variant<int32, InputProblem> SecondsOfMinutesText(const SettingSpec& setting, const QString& text)
{
    // Decimals are accepted and rounded to whole minutes, so "1.4" becomes 1 minute. The minutes
    // are multiplied by the scale: 45 minutes give 2700 seconds.
    const auto minutes = ToDouble(text);
    if (!minutes)
        return InputProblem { kOnlyNumbers, setting.key, false, true };
    const double whole = RoundHalfEven(*minutes);
    // Rounded values below min, or above the int16 maximum, both get belowMessage; values above
    // max get aboveMessage.
    if (whole < setting.min || whole > std::numeric_limits<int16>::max())
        return InputProblem { setting.belowMessage, setting.key, false, true };
    if (whole > setting.max)
        return InputProblem { setting.aboveMessage, setting.key, false, true };
    return int32(whole) * std::max(1, setting.scale);
}

} // namespace cv
