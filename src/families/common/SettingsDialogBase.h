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
// A family's dialog builds its controls, binds every box to its settings-table key and
// sets its English texts; loading, filling, restoring defaults, the digit check of
// number boxes, the checks on OK (all from the table) and the close box are here.
#include "SettingsTable.h"

#include "registry/TestFamily.h"

#include <QSet>
#include <QWidget>

class QLabel;
class QLineEdit;

#include <map>

class QCheckBox;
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
    // A number or letter box, or a flag's check box, shows the entry `key`.
    void bindBox(const QString& key, QLineEdit* box);
    void bindCheck(const QString& key, QCheckBox* box);
    // In view-only mode the box of `key` is disabled instead of read-only. Check boxes are
    // always disabled there.
    void disableWhenViewing(const QString& key);
    virtual void setEnglishTexts() = 0;
    // The seconds of the run the OK starts; by default the duration box times its scale.
    virtual int runSeconds() const;

    // Building blocks of the dialogs' layouts: the small filled circle that marks a group,
    // a top-left aligned label and a number or letter box (25 x 19 unless given).
    QWidget* addBullet(int left, int top);
    QLabel* addLabel(int left, int top, int width, int height, bool wordWrap = false);
    QLineEdit* addBox(int left, int top, int width = 25, int height = 19);

    TestModuleBase& module() { return m_module; }
    // Fonts of the dialogs: MS Sans Serif 8.25 (11 px), optionally bold.
    static QFont dialogFont(bool bold = false);

    void closeEvent(QCloseEvent* event) override;

private:
    void fillControls();
    void storeInputs();
    void numberBoxChanged(QLineEdit* box);
    // The program's unload at the end of OK (every road).
    void unloadByProgram();

    TestModuleBase& m_module;
    std::map<QString, QLineEdit*> m_boxes;
    std::map<QString, QCheckBox*> m_checks;
    QSet<QString> m_disabledWhenViewing;
    bool m_unloading = false;
};

} // namespace cv
