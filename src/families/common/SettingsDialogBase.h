#pragma once
// The settings dialog of a test family (frm<Code>Start) in its four modes:
// - normal: checks the inputs on OK, stores and saves them, starts the run;
// - participant (ACClientMode): never shown; OK starts the run from the received
//   configuration without checks and without saving;
// - instructor (ACServerMode): OK checks, hands the configuration string to the
//   instructor window and starts nothing;
// - view-only (ACConfigViewMode, set by SetACConfig): the boxes are locked (read-only or,
//   where the family says so, disabled) and OK only closes the dialog.
//
// A family's dialog builds its controls, binds each to its settings-table key (the order
// of binding is the order in which loading and "Restore defaults" set the controls) and
// sets its English texts; loading, filling, restoring defaults, the digit check of
// number boxes, the checks on OK (all from the table) and the close box are here, each
// one walk over the bindings (SettingBindings). The family connects each control's rule
// to its change signal; the walks change the controls with signals on, so the rules run.
#include "SettingBindings.h"
#include "SettingsTable.h"

#include "registry/TestFamily.h"

#include <QWidget>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv {

class TestModuleBase;

class SettingsDialogBase : public QWidget, public TestSettingsDialog {
    Q_OBJECT
public:
    SettingsDialogBase(TestModuleBase& module, QSize clientSize);

    QWidget* window() override { return this; }

    // Form_Load: English texts, view mode cleared, the values from the received
    // configuration (participant) or the settings file, then into the boxes.
    void load();
    void cmdOK_Click() override;
    void SetACConfig(const QStringList& configs, bool onlyViewConfig = false) override;
    // "Restore defaults": the table's defaults into the boxes; entries without a default
    // and the settings values stay as they are.
    void cmdPreSet_Click();

    // The boxes' texts by key, as the checks read them.
    DialogInputs inputs() const;
    QLineEdit* box(const QString& key) const;
    QCheckBox* check(const QString& key) const;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdPreSet = nullptr;

    static QString onlyNumbersMessage();

protected:
    // The control that shows the entry `key`, appended to the bindings. A number box (and
    // a text box of a digits-only entry) takes digits only.
    void bind(const QString& key, std::unique_ptr<SettingControl> control);
    // A text box; in view-only mode it is read-only, or disabled when the family says so.
    void bindBox(const QString& key, QLineEdit* box,
        TextBoxControl::ViewLock lock = TextBoxControl::ViewLock::ReadOnly);
    void bindCheck(const QString& key, QCheckBox* box);
    // A number as the index of the selected option.
    void bindOptions(const QString& key, QList<QAbstractButton*> options);
    // A flag as one option button's selected state.
    void bindOption(const QString& key, QAbstractButton* option);
    // A number or real as a slider's or scroll bar's position.
    void bindSlider(const QString& key, QAbstractSlider* slider);
    SettingBindings& bindings() { return m_bindings; }
    virtual void setEnglishTexts() = 0;
    // The seconds of the run the OK starts; by default the stored duration entry.
    virtual int runSeconds() const;
    // The knowledge tests' seminar duration on OK, the entry `key` bound to a
    // MinutesDurationControl: with its panel shown (instructor), the box's seconds into
    // the settings, or false once a box with `icon` has told why not; with the panel
    // hidden, 0 seconds and the box "0".
    bool takeSeminarDuration(const QString& key, BoxIcon icon);
    // The family's last word on OK after every check has passed (a question to the
    // user); false ends the OK with nothing stored.
    virtual bool confirmInputs() { return true; }
    // What a number box says when something else than a digit is typed into it.
    virtual QString digitsOnlyMessage() const { return onlyNumbersMessage(); }
    // The icon of the input checks' boxes (none unless the family's dialog shows one).
    virtual BoxIcon checkIcon() const { return BoxIcon::None; }

    // Building blocks of the dialogs' layouts: the small filled circle that marks a group,
    // a top-left aligned label and a number or letter box (25 x 19 unless given).
    QWidget* addBullet(int left, int top);
    QLabel* addLabel(int left, int top, int width, int height, bool wordWrap = false);
    QLineEdit* addBox(int left, int top, int width = 25, int height = 19);

    TestModuleBase& module() { return m_module; }
    // Fonts of the dialogs: the program's dialog font (MS Sans Serif 8.25), optionally bold.
    static QFont dialogFont(bool bold = false);

    void closeEvent(QCloseEvent* event) override;

private:
    void fillControls();
    void storeInputs();
    // Digits only, and `separator` when it is given.
    void numberBoxChanged(QLineEdit* box, QChar separator = QChar());
    // The program's unload at the end of OK (every road).
    void unloadByProgram();

    TestModuleBase& m_module;
    SettingBindings m_bindings;
    bool m_unloading = false;
};

} // namespace cv
