#pragma once
// A family's settings, declared once: key, type, default, allowed range and position in
// the seminar configuration string. Loading with the probe key, saving in order,
// restoring defaults, the settings dialog's checks and the participant's check of a
// received configuration all read the table; no other copy of a default exists.
//
// Values live in SettingValues, one per family (the family's settings globals). Numbers
// are stored as the file holds them (durations in seconds); a dialog box shows them
// divided by the entry's `scale` (minutes for a scale of 60) and its range is in the
// box's unit. Real numbers are singles (written in their shortest text), free text is
// taken as it stands ("" is a value of its own, e.g. "random").
#include "core/BoxIcon.h"

#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace cv {

class IniFile;

enum class SettingType { Number, Real, Flag, Letter, Text };

// What a failed check tells the user, and which box it names.
struct InputProblem {
    QString message;
    QString key; // the offending entry; empty when no box is named
    bool clearBox = false; // empty the box (and focus it)
    bool focusBox = false;
    // The box's icon where this check shows its own; otherwise the dialog's.
    std::optional<BoxIcon> icon = std::nullopt;
};

// The texts of a settings dialog's boxes by key (numbers in the box's unit).
using DialogInputs = std::map<QString, QString>;

struct SettingSpec {
    QString key;
    SettingType type = SettingType::Number;
    // The default as the file holds it; none: a load with the probe key missing leaves
    // the value as it is, and "Restore defaults" does not touch it.
    std::optional<QString> defaultValue;
    // Number: the box shows value / scale; min and max bound the box's value.
    int scale = 1;
    int32 min = 0;
    int32 max = 0;
    QString belowMessage;
    // The icon of this entry's range and extra checks' boxes; none: the dialog's.
    std::optional<BoxIcon> rangeIcon = std::nullopt;
    QString aboveMessage;
    // Number: an empty box fails this entry's lower range check (belowMessage) instead
    // of the "nothing entered" check that runs before every range.
    bool emptyFailsRange = false;
    // The "nothing entered" message for this entry's box; empty: the English standard.
    QString emptyMessage;
    // Flag: how a value read from the settings file becomes the flag. Empty: true for
    // the number 1, false for any other number, true for a value that is no number.
    std::function<bool(const QString& value)> flagFromFile;
    // Letter: exactly one character whose code lies in min..max.
    QString letterMessage;
    // Text: the dialog's box takes digits only (an empty box passes).
    bool digitsOnly = false;
    // Real: the settings file and the configuration string write it with the user's
    // decimal separator (a comma where the user's number format has one).
    bool userDecimalSeparator = false;
    // False: the entry has no key in the settings file. It is neither read nor written;
    // a load that applies the defaults sets it, and with `resetOnEveryLoad` a load that
    // reads the keys sets it to its default as well.
    bool inFile = true;
    bool resetOnEveryLoad = false;
    // Field index in the configuration string; -1: not part of it.
    int configField = -1;
    // The field may be missing from a received configuration (a trailing field added
    // later): its value or control then stays as it is and no check fails for it.
    bool optionalField = false;
    // When set, the entry's empty, range and extra checks run only while it says so
    // (a box that matters only with some option selected).
    std::function<bool(const DialogInputs&)> checkedWhen;
    // A family's own check that runs right after this entry's range check.
    std::function<std::optional<InputProblem>(const DialogInputs&)> extraCheck;
};

// The usual run length of a test: stored in seconds (default 480), shown in minutes,
// 1 to 100 minutes, the first field of the configuration string.
SettingSpec StandardDurationSetting(const QString& key);

// The seminar run length of the knowledge tests: seconds without a settings-file key (300
// until a dialog sets it), field `configField` of the configuration string. The
// instructor types minutes, decimals allowed, rounded to the nearest whole minute (a half
// to the even one): 1 to 546, the most whole minutes the 16-bit seconds hold.
SettingSpec SeminarMinutesSetting(const QString& key, int configField);
inline constexpr int SeminarMaxMinutes = 546;

// The seconds that a minutes box gives for `setting` (SeminarMinutesSetting), or why it
// gives none: no number, fewer whole minutes than the minimum (a number too large for
// 16 bits as well) or more than the maximum.
std::variant<int32, InputProblem> SecondsOfMinutesText(const SettingSpec& setting, const QString& text);

class SettingValues;

class SettingsTable {
public:
    // `checkOrder` names the keys in the order the dialog checks them, where that differs
    // from the order of the settings file (the table's order); keys it leaves out are
    // checked after those it names, in table order.
    SettingsTable(QString section, std::vector<SettingSpec> specs, const QStringList& checkOrder = {});

    const QString& section() const { return m_section; }
    const std::vector<SettingSpec>& specs() const { return m_specs; }
    const SettingSpec* setting(const QString& key) const;
    // The first entry is the probe key.
    const QString& probeKey() const { return m_specs.front().key; }
    int configFieldCount() const;

    // LoadConfig: the probe key missing or empty applies every default and reads
    // nothing else; otherwise each key is read in order. A number that does not read
    // stays as it is; a flag is true for the number 1, false for any other number and
    // true when it is no number; a letter or text is taken as it stands.
    void load(const IniFile& ini, SettingValues& values) const;
    // SaveConfig: every key in table order, flags as "1"/"0". False when the file could
    // not be written.
    bool save(IniFile& ini, const SettingValues& values) const;
    void applyDefaults(SettingValues& values) const;

    // The configuration string: each field followed by ";".
    QString configString(const SettingValues& values) const;
    // Takes the fields of a received configuration string: a number that does not read
    // and a missing field leave the value as it is; a flag is true only for 1.
    void applyConfigFields(const QStringList& fields, SettingValues& values) const;

    // The dialog's checks on OK, in check order: every number box empty, then each
    // entry's range (and its extra check), then the letters.
    std::optional<InputProblem> checkInputs(const DialogInputs& inputs) const;
    // The same checks on a received configuration, as the dialog would see it; a
    // missing or unreadable number or letter field is a problem as well. Empty: valid.
    QString checkConfigFields(const QStringList& fields) const;

    // The box text of a value (number / scale, a half to the even neighbour).
    QString boxText(const SettingSpec& setting, const SettingValues& values) const;
    static QString boxTextOfNumber(const SettingSpec& setting, int32 stored);
    // The dialog inputs a configuration string gives; a flag field gives "1" when it
    // reads as 1, else "0" (a missing flag field gives nothing).
    DialogInputs inputsOfConfig(const QStringList& fields, std::vector<QString>* unreadable = nullptr) const;

private:
    QString m_section;
    std::vector<SettingSpec> m_specs;
    std::vector<std::size_t> m_checkOrder; // indices into m_specs
};

// The values of one table: numbers, flags and letters by key.
class SettingValues {
public:
    explicit SettingValues(const SettingsTable& table);

    const SettingsTable& table() const { return *m_table; }

    int32 number(const QString& key) const;
    float real(const QString& key) const;
    bool flag(const QString& key) const;
    QString text(const QString& key) const;
    void setNumber(const QString& key, int32 value);
    void setReal(const QString& key, float value);
    void setFlag(const QString& key, bool value);
    void setText(const QString& key, const QString& value);

    // Every number 0, every letter "0", every text empty, every flag false (the a/b/q
    // ResetConfig).
    void zero();

private:
    struct Value {
        int32 number = 0;
        float real = 0;
        QString text;
    };
    const Value* find(const QString& key) const;
    Value* find(const QString& key);

    const SettingsTable* m_table;
    std::vector<Value> m_values;
};

} // namespace cv
