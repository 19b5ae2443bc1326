#pragma once
// The bridge between a family's settings table and its dialog's controls: one ordered
// list of bindings, each an entry of the table and a control adapter. Showing the loaded
// values, restoring the defaults, storing on OK and taking a configuration are each one
// walk over that list:
// - show, showDefaults and store walk it in the order of binding (the order in which the
//   dialog sets its controls when it loads);
// - takeConfig walks it in the order of the configuration's fields.
// The adapters set their widgets the way a user would change them, with signals on, so
// each control's own rule handler (connected to its change signal by the family) runs as
// it changes, nested inside the walk; setting a control to the value it already has
// raises nothing.
#include "SettingsTable.h"

#include <QList>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QLineEdit;
class QWidget;

namespace cv {

// One kind of control showing one settings entry.
class SettingControl {
public:
    virtual ~SettingControl() = default;
    // The entry's value into the control (loading, restoring defaults).
    virtual void show(const SettingSpec& setting, const SettingValues& values) = 0;
    // The control's state into the entry (OK).
    virtual void store(const SettingSpec& setting, SettingValues& values) const = 0;
    // One field of a configuration string into the control; a field the control cannot
    // take leaves it as it is.
    virtual void takeField(const SettingSpec& setting, const QString& field) = 0;
    // What the dialog's checks read; none: the control is not checked.
    virtual std::optional<QString> input() const = 0;
    // View-only mode: nothing can be changed.
    virtual void lockForViewing() = 0;
    // The widget a problem names (focus, emptying).
    virtual QWidget* widget() const = 0;
    // True while the control shows a value exactly as the program put it there (not one
    // the user typed): a box's digit check lets it pass.
    virtual bool showsGivenValue() const { return false; }
};

// A number that a box shows in another unit (seconds as minutes): the box shows what the
// number is, 31 seconds as 0.516666666666667 minutes (the standard number text, with the
// user's decimal separator), and while it still shows that text the exact value is given
// back. The checks read it meanwhile as whole box units (31 seconds as 1 minute), a half
// to the even one; once the user has typed over it, the box is read as typed.
class ScaledBoxValue {
public:
    // Shows `stored` in `box` as the entry's box unit gives it and keeps it.
    void show(QLineEdit* box, const SettingSpec& setting, int32 stored);
    // Shows `text` for `stored` (in the box unit x `scale`), which is kept when it is a
    // whole 16-bit number.
    void show(QLineEdit* box, const QString& text, double stored, int scale = 1);
    // True while `box` shows what show() put there.
    bool untouched(const QLineEdit* box) const;
    // The kept value while `box` is untouched.
    std::optional<int32> exact(const QLineEdit* box) const;
    // What the checks read while `box` is untouched: the whole box units of the value.
    std::optional<QString> checkedText(const QLineEdit* box) const;

private:
    std::optional<double> m_stored;
    int m_scale = 1;
    QString m_text;
};

// A one-line text box: a number shown in its box unit, a real, a letter or free text.
class TextBoxControl : public SettingControl {
public:
    // How view-only mode locks the box: read-only (it stays enabled) or disabled.
    enum class ViewLock { ReadOnly, Disable };
    explicit TextBoxControl(QLineEdit* box, ViewLock lock = ViewLock::ReadOnly);
    void show(const SettingSpec& setting, const SettingValues& values) override;
    void store(const SettingSpec& setting, SettingValues& values) const override;
    // A scaled number (seconds shown as minutes) is converted when it reads as a number;
    // every other field is shown as received. While a scaled number's box is untouched,
    // the checks read its whole minutes and OK stores its exact seconds.
    void takeField(const SettingSpec& setting, const QString& field) override;
    std::optional<QString> input() const override;
    void lockForViewing() override;
    QWidget* widget() const override;
    bool showsGivenValue() const override;
    QLineEdit* box() const { return m_box; }

private:
    QLineEdit* m_box;
    ViewLock m_lock;
    // A scaled number: storing keeps the exact value while the box shows it unchanged.
    ScaledBoxValue m_scaled;
};

// The instructor's run length of the knowledge tests (SeminarMinutesSetting): seconds
// shown as minutes (a fraction when they are no whole minutes) on the seminar panel
// `container`. The dialog's OK reads the box through seconds(), so the control stores
// nothing and offers nothing to the table's checks. It names the container, not the box:
// the box takes decimals, and the digit filter of number boxes is attached to the bound
// widget when that is a text box.
class MinutesDurationControl : public SettingControl {
public:
    MinutesDurationControl(QLineEdit* box, QWidget* container);
    void show(const SettingSpec& setting, const SettingValues& values) override;
    void store(const SettingSpec& setting, SettingValues& values) const override;
    void takeField(const SettingSpec& setting, const QString& field) override;
    std::optional<QString> input() const override;
    void lockForViewing() override;
    QWidget* widget() const override;
    QLineEdit* box() const { return m_box; }
    // The box's seconds by the entry's rule, or why it gives none. While the box still
    // shows the seconds it was given, those exact seconds (once the rule passes).
    std::variant<int32, InputProblem> seconds(const SettingSpec& setting) const;

private:
    QLineEdit* m_box;
    QWidget* m_container;
    ScaledBoxValue m_scaled;
};

// A check box for a flag: ticked for true. A configuration field gives its value as a
// whole number, 0 clear, 1 ticked, 2 greyed; a greyed box stores false.
class CheckBoxControl : public SettingControl {
public:
    explicit CheckBoxControl(QCheckBox* box);
    void show(const SettingSpec& setting, const SettingValues& values) override;
    void store(const SettingSpec& setting, SettingValues& values) const override;
    void takeField(const SettingSpec& setting, const QString& field) override;
    std::optional<QString> input() const override;
    void lockForViewing() override;
    QWidget* widget() const override;
    QCheckBox* box() const { return m_box; }

private:
    QCheckBox* m_box;
};

// A group of option buttons for a number: the value is the index of the selected button.
// A value without a button selects nothing new; with none selected, OK stores nothing.
class OptionGroupControl : public SettingControl {
public:
    explicit OptionGroupControl(QList<QAbstractButton*> options);
    void show(const SettingSpec& setting, const SettingValues& values) override;
    void store(const SettingSpec& setting, SettingValues& values) const override;
    void takeField(const SettingSpec& setting, const QString& field) override;
    std::optional<QString> input() const override;
    void lockForViewing() override;
    QWidget* widget() const override;
    int selected() const;

private:
    void select(int index);
    QList<QAbstractButton*> m_options;
};

// One option button of a group for a flag of its own: selected for true. A field
// selects it unless its number is 0; clearing the selected button leaves the group with
// none selected, as code may.
class OptionButtonControl : public SettingControl {
public:
    explicit OptionButtonControl(QAbstractButton* option);
    void show(const SettingSpec& setting, const SettingValues& values) override;
    void store(const SettingSpec& setting, SettingValues& values) const override;
    void takeField(const SettingSpec& setting, const QString& field) override;
    std::optional<QString> input() const override;
    void lockForViewing() override;
    QWidget* widget() const override;

private:
    void setSelected(bool selected);
    QAbstractButton* m_option;
};

// A slider or scroll bar for a number or a real (rounded to a whole position, a half to
// the even one). A value outside its range is refused: the position stays.
class SliderControl : public SettingControl {
public:
    explicit SliderControl(QAbstractSlider* slider);
    void show(const SettingSpec& setting, const SettingValues& values) override;
    void store(const SettingSpec& setting, SettingValues& values) const override;
    void takeField(const SettingSpec& setting, const QString& field) override;
    std::optional<QString> input() const override;
    void lockForViewing() override;
    QWidget* widget() const override;

private:
    void moveTo(double position);
    QAbstractSlider* m_slider;
};

class SettingBindings {
public:
    explicit SettingBindings(const SettingsTable& table);

    // Appends a binding; the order of binding is the order of showing and storing.
    SettingControl& bind(const QString& key, std::unique_ptr<SettingControl> control);
    SettingControl* control(const QString& key) const;

    void show(const SettingValues& values);
    // The table's defaults; entries without one keep their controls as they are.
    void showDefaults();
    void store(SettingValues& values) const;
    // The fields of a configuration, in field order; fields beyond the list leave their
    // controls alone.
    void takeConfig(const QStringList& fields);
    DialogInputs inputs() const;
    void lockForViewing();

private:
    struct Binding {
        const SettingSpec* setting;
        std::unique_ptr<SettingControl> control;
    };
    const SettingsTable& m_table;
    std::vector<Binding> m_bindings;
};

} // namespace cv
