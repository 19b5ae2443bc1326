/*
 * Implements the control adapters and the ordered bindings list declared in SettingBindings.h.
 * Each adapter has four jobs: it moves an entry's value into its widget (show), moves widget state
 * back into the entry (store), applies one configuration field (takeField), and reports the text
 * the dialog's checks read (input). SettingBindings walks its bindings in bind order for show,
 * showDefaults, store, inputs and lockForViewing, and in configuration-field order for takeConfig.
 * Scaled numbers go through ScaledBoxValue, which remembers the text it put in a box and the exact
 * stored value; while the box still shows that text, the exact value wins over the rounded text.
 */
#include "SettingBindings.h"

#include "NumberText.h"

#include "core/Helpers.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cv {

namespace {
// A box's value in the stored unit; the checks keep it far inside 32 bits.
int32 storedNumber(const QString& boxText, int scale)
{
    // The 64-bit product cannot overflow before the clip; unreadable text counts as 0 and a scale
    // below 1 as 1, so "2" at scale 60 gives 120.
    const qint64 value = qint64(BoxNumber(boxText).value_or(0)) * std::max(1, scale);
    return int32(std::min<qint64>(value, std::numeric_limits<int32>::max()));
}

QString checkText(bool on)
{
    // The form the dialog's checks read a flag in.
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// ---------------------------------------------------------------------------------------

TextBoxControl::TextBoxControl(QLineEdit* box, ViewLock lock)
    : m_box(box)
    , m_lock(lock)
{
}

void ScaledBoxValue::show(QLineEdit* box, const SettingSpec& setting, int32 stored)
{
    // A zero or negative scale is read as 1, so there is never a division by zero; 31 stored at
    // scale 60 shows as 31/60 in the standard number text.
    const int scale = std::max(1, setting.scale);
    show(box, StandardNumberText(double(stored) / double(scale)), stored, scale);
}

void ScaledBoxValue::show(QLineEdit* box, const QString& text, double stored, int scale)
{
    // The remembered text is what untouched() compares against; a user who types the same text
    // back still counts as untouched.
    m_text = text;
    m_stored = stored;
    m_scale = std::max(1, scale);
    box->setText(m_text);
}

bool ScaledBoxValue::untouched(const QLineEdit* box) const
{
    // False before any show(), since m_stored is then empty; this is why an unscaled
    // TextBoxControl never reports a given value.
    return m_stored && box->text() == m_text;
}

std::optional<int32> ScaledBoxValue::exact(const QLineEdit* box) const
{
    // Only a whole 16-bit value is given back as it is.
    if (!untouched(box) || *m_stored != std::floor(*m_stored) || *m_stored < std::numeric_limits<int16>::min()
        || *m_stored > std::numeric_limits<int16>::max())
        return std::nullopt;
    // Stored 31 comes back as 31; 31.5 or 40000 gives nothing, and the caller falls back to
    // checkedText().
    return int32(*m_stored);
}

std::optional<QString> ScaledBoxValue::checkedText(const QLineEdit* box) const
{
    if (!untouched(box))
        return std::nullopt;
    // At scale 60, 31 s gives 0.517 and reads as 1, 30 s gives 0.5 and reads as 0 (a half goes to
    // the even one), and 90 s gives 1.5 and reads as 2.
    const double whole = RoundHalfEven(*m_stored / double(m_scale));
    // A value the qint64 cast cannot hold reads as "0".
    if (!std::isfinite(whole) || std::fabs(whole) > 1e15)
        return QStringLiteral("0");
    return QString::number(qint64(whole));
}

// ---------------------------------------------------------------------------------------

void TextBoxControl::show(const SettingSpec& setting, const SettingValues& values)
{
    // Only scaled numbers go through m_scaled; every other entry shows the table's own box text
    // and keeps nothing.
    if (setting.type == SettingType::Number && setting.scale != 1) {
        m_scaled.show(m_box, setting, values.number(setting.key));
        return;
    }
    m_box->setText(values.table().boxText(setting, values));
}

void TextBoxControl::store(const SettingSpec& setting, SettingValues& values) const
{
    const QString text = m_box->text();
    switch (setting.type) {
    case SettingType::Number:
        // Three cases are tried in order. First, the exact kept value. Second, an untouched box
        // whose value is out of 16-bit range, stored as whole units rescaled: 40000 s at scale 60
        // becomes 667 and is stored as 40020. Third, the typed text.
        if (const auto exact = setting.scale != 1 ? m_scaled.exact(m_box) : std::nullopt)
            values.setNumber(setting.key, *exact);
        else if (const auto whole = setting.scale != 1 ? m_scaled.checkedText(m_box) : std::nullopt)
            values.setNumber(setting.key, storedNumber(*whole, setting.scale));
        else
            values.setNumber(setting.key, storedNumber(text, setting.scale));
        break;
    case SettingType::Real:
        // Text that does not read as a real stores 0.
        values.setReal(setting.key, ToSingle(text).value_or(0));
        break;
    case SettingType::Flag:
        // Only text reading exactly as 1 sets the flag; "0", "2" or empty text clear it.
        values.setFlag(setting.key, ToInt16(text) == std::optional<int16>(1));
        break;
    case SettingType::Letter:
    case SettingType::Text:
        values.setText(setting.key, text);
        break;
    }
}

void TextBoxControl::takeField(const SettingSpec& setting, const QString& field)
{
    if (setting.type == SettingType::Number && setting.scale != 1) {
        // Stored seconds, shown in the box's unit; not a number: unchanged.
        if (const auto n = ToInt32(field))
            m_scaled.show(m_box, setting, *n);
        // An unreadable scaled field leaves both the box and its kept value as they were.
        return;
    }
    // Shown raw, unchecked; the dialog's checks judge it later through input().
    m_box->setText(field);
}

std::optional<QString> TextBoxControl::input() const
{
    // Answers only for a scaled box nobody has edited; any other box is read as typed.
    if (const auto whole = m_scaled.checkedText(m_box))
        return whole;
    return m_box->text();
}

bool TextBoxControl::showsGivenValue() const { return m_scaled.untouched(m_box); }

void TextBoxControl::lockForViewing()
{
    // The constructor's ViewLock chooses whether the box is greyed out or only made read-only.
    if (m_lock == ViewLock::Disable)
        m_box->setEnabled(false);
    else
        m_box->setReadOnly(true);
}

QWidget* TextBoxControl::widget() const { return m_box; }

// ---------------------------------------------------------------------------------------

CheckBoxControl::CheckBoxControl(QCheckBox* box)
    : m_box(box)
{
}

void CheckBoxControl::show(const SettingSpec& setting, const SettingValues& values)
{
    // Only clear or ticked; the greyed state comes only from a configuration field.
    m_box->setCheckState(values.flag(setting.key) ? Qt::Checked : Qt::Unchecked);
}

void CheckBoxControl::store(const SettingSpec& setting, SettingValues& values) const
{
    // A greyed box is not Checked, so it stores false.
    values.setFlag(setting.key, m_box->checkState() == Qt::Checked);
}

void CheckBoxControl::takeField(const SettingSpec&, const QString& field)
{
    const auto value = ToInt16(field);
    // An unreadable or out-of-range field leaves the box as it is.
    if (!value || *value < 0 || *value > 2)
        return;
    // Tristate is turned on before the state is set, so the box can hold the greyed state.
    if (*value == 2)
        m_box->setTristate(true);
    m_box->setCheckState(*value == 0 ? Qt::Unchecked : *value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    // A user's click never greys the box again.
    if (*value != 2)
        m_box->setTristate(false);
}

std::optional<QString> CheckBoxControl::input() const { return checkText(m_box->checkState() == Qt::Checked); }

void CheckBoxControl::lockForViewing() { m_box->setEnabled(false); }

QWidget* CheckBoxControl::widget() const { return m_box; }

// ---------------------------------------------------------------------------------------

OptionGroupControl::OptionGroupControl(QList<QAbstractButton*> options)
    : m_options(std::move(options))
{
    // widget() returns the first option, so the group needs at least one.
    Q_ASSERT(!m_options.isEmpty());
}

int OptionGroupControl::selected() const
{
    // The first checked button wins; -1 means none is selected.
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options.at(i)->isChecked())
            return i;
    return -1;
}

void OptionGroupControl::select(int index)
{
    // An index without a button is ignored: value 5 on a three-button group keeps the current
    // selection.
    if (index >= 0 && index < m_options.size())
        m_options.at(index)->setChecked(true);
}

void OptionGroupControl::show(const SettingSpec& setting, const SettingValues& values)
{
    select(values.number(setting.key));
}

void OptionGroupControl::store(const SettingSpec& setting, SettingValues& values) const
{
    // With nothing selected, the entry keeps its earlier value.
    if (const int index = selected(); index >= 0)
        values.setNumber(setting.key, index);
}

void OptionGroupControl::takeField(const SettingSpec&, const QString& field)
{
    // An unreadable field is ignored; a readable one out of range is dropped by select().
    if (const auto n = ToInt16(field))
        select(*n);
}

std::optional<QString> OptionGroupControl::input() const
{
    const int index = selected();
    // Nothing to report when nothing is selected, so the checks skip the group.
    if (index < 0)
        return std::nullopt;
    return QString::number(index);
}

void OptionGroupControl::lockForViewing()
{
    for (QAbstractButton* option : m_options)
        option->setEnabled(false);
}

// The first button stands for the whole group when a problem names it.
QWidget* OptionGroupControl::widget() const { return m_options.front(); }

// ---------------------------------------------------------------------------------------

OptionButtonControl::OptionButtonControl(QAbstractButton* option)
    : m_option(option)
{
}

void OptionButtonControl::setSelected(bool selected)
{
    // Returning early raises no change signal for a button already in that state.
    if (m_option->isChecked() == selected)
        return;
    // An exclusive button refuses to be cleared by itself; code may leave a group empty.
    const bool exclusive = m_option->autoExclusive();
    m_option->setAutoExclusive(false);
    m_option->setChecked(selected);
    // Exclusivity is restored so that user clicks still switch within the group.
    m_option->setAutoExclusive(exclusive);
}

void OptionButtonControl::show(const SettingSpec& setting, const SettingValues& values)
{
    // True goes through setChecked, which in an exclusive group clears the other buttons; false
    // clears this one without selecting another.
    if (values.flag(setting.key))
        m_option->setChecked(true);
    else
        setSelected(false);
}

void OptionButtonControl::store(const SettingSpec& setting, SettingValues& values) const
{
    values.setFlag(setting.key, m_option->isChecked());
}

void OptionButtonControl::takeField(const SettingSpec&, const QString& field)
{
    const auto n = ToInt16(field);
    if (!n)
        return;
    // Any nonzero number selects the button, "2" or "-1" as well as "1".
    if (*n != 0)
        m_option->setChecked(true);
    else
        setSelected(false);
}

std::optional<QString> OptionButtonControl::input() const { return checkText(m_option->isChecked()); }

void OptionButtonControl::lockForViewing() { m_option->setEnabled(false); }

QWidget* OptionButtonControl::widget() const { return m_option; }

// ---------------------------------------------------------------------------------------

SliderControl::SliderControl(QAbstractSlider* slider)
    : m_slider(slider)
{
}

void SliderControl::moveTo(double position)
{
    // 2.5 rounds to 2 and 3.5 to 4; the range is compared on the double, so a value that does not
    // fit never reaches the int cast.
    const double whole = RoundHalfEven(position);
    if (whole < m_slider->minimum() || whole > m_slider->maximum())
        return;
    m_slider->setValue(int(whole));
}

void SliderControl::show(const SettingSpec& setting, const SettingValues& values)
{
    moveTo(setting.type == SettingType::Real ? double(values.real(setting.key)) : double(values.number(setting.key)));
}

void SliderControl::store(const SettingSpec& setting, SettingValues& values) const
{
    if (setting.type == SettingType::Real)
        values.setReal(setting.key, float(m_slider->value()));
    else
        values.setNumber(setting.key, m_slider->value());
}

void SliderControl::takeField(const SettingSpec&, const QString& field)
{
    // Read as a double so that a fractional field is rounded by moveTo().
    if (const auto n = ToDouble(field))
        moveTo(*n);
}

// A slider always has a position, so it is always checked.
std::optional<QString> SliderControl::input() const { return QString::number(m_slider->value()); }

void SliderControl::lockForViewing() { m_slider->setEnabled(false); }

QWidget* SliderControl::widget() const { return m_slider; }

// ---------------------------------------------------------------------------------------

SettingBindings::SettingBindings(const SettingsTable& table)
    : m_table(table)
{
}

SettingControl& SettingBindings::bind(const QString& key, std::unique_ptr<SettingControl> control)
{
    const SettingSpec* setting = m_table.setting(key);
    // The key must name an entry of the table.
    Q_ASSERT_X(setting, "SettingBindings::bind", "unknown key");
    m_bindings.push_back({ setting, std::move(control) });
    // The vector may reallocate, but the control lives on the heap, so the returned reference
    // stays valid.
    return *m_bindings.back().control;
}

SettingControl* SettingBindings::control(const QString& key) const
{
    // A linear search; the first binding for the key wins, and an unbound key gives nullptr.
    for (const Binding& b : m_bindings)
        if (b.setting->key == key)
            return b.control.get();
    return nullptr;
}

void SettingBindings::show(const SettingValues& values)
{
    for (Binding& b : m_bindings)
        b.control->show(*b.setting, values);
}

void SettingBindings::showDefaults()
{
    // A fresh set of values is filled with the table's defaults; only entries that have a default
    // are shown from it.
    SettingValues defaults(m_table);
    m_table.applyDefaults(defaults);
    for (Binding& b : m_bindings)
        if (b.setting->defaultValue)
            b.control->show(*b.setting, defaults);
}

void SettingBindings::store(SettingValues& values) const
{
    for (const Binding& b : m_bindings)
        b.control->store(*b.setting, values);
}

void SettingBindings::takeConfig(const QStringList& fields)
{
    // Entries with a negative field number, or a field beyond the list, take no part.
    std::vector<Binding*> inFieldOrder;
    for (Binding& b : m_bindings)
        if (b.setting->configField >= 0 && b.setting->configField < fields.size())
            inFieldOrder.push_back(&b);
    // The stable sort keeps bind order among bindings of the same field.
    std::stable_sort(inFieldOrder.begin(), inFieldOrder.end(),
        [](const Binding* a, const Binding* b) { return a->setting->configField < b->setting->configField; });
    for (Binding* b : inFieldOrder)
        b->control->takeField(*b->setting, fields.at(b->setting->configField));
}

DialogInputs SettingBindings::inputs() const
{
    DialogInputs result;
    // Controls without input leave their key out; when two bindings share a key, the later one
    // wins.
    for (const Binding& b : m_bindings)
        if (const auto text = b.control->input())
            result[b.setting->key] = *text;
    return result;
}

void SettingBindings::lockForViewing()
{
    for (Binding& b : m_bindings)
        b.control->lockForViewing();
}

MinutesDurationControl::MinutesDurationControl(QLineEdit* box, QWidget* container)
    : m_box(box)
    , m_container(container)
{
}

void MinutesDurationControl::show(const SettingSpec& setting, const SettingValues& values)
{
    m_scaled.show(m_box, setting, values.number(setting.key));
}

// Stores nothing; the dialog's OK reads seconds() instead.
void MinutesDurationControl::store(const SettingSpec&, SettingValues&) const { }

void MinutesDurationControl::takeField(const SettingSpec& setting, const QString& field)
{
    const int scale = std::max(1, setting.scale);
    // The seconds are kept as a double: "31" at scale 60 shows 0.516666666666667, and exact()
    // returns 31 only while it is a whole 16-bit value.
    if (const auto seconds = ToDouble(field))
        m_scaled.show(m_box, StandardNumberText(*seconds / double(scale)), *seconds, scale);
}

std::variant<int32, InputProblem> MinutesDurationControl::seconds(const SettingSpec& setting) const
{
    // The entry's rule is checked first; the kept seconds replace only a passing result, so an
    // untouched box can still report a problem.
    auto result = SecondsOfMinutesText(setting, m_box->text());
    if (const auto exact = m_scaled.exact(m_box); exact && std::holds_alternative<int32>(result))
        result = *exact;
    return result;
}

std::optional<QString> MinutesDurationControl::input() const
{
    // The duration is never offered to the table's checks.
    return std::nullopt;
}

void MinutesDurationControl::lockForViewing()
{
    // Always read-only, whatever a TextBoxControl's ViewLock would choose.
    m_box->setReadOnly(true);
}

QWidget* MinutesDurationControl::widget() const
{
    // Problems name the seminar panel rather than the box.
    return m_container;
}

} // namespace cv
