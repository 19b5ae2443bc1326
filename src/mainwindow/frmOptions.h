#pragma once
// The options dialog: joystick, screen mode and current tests, voice, add-on modules
// and statistics, on five pages chosen with a column of page buttons.
//
// Contract: the edits are taken over only by OK, which checks them, stores them in
// mainSettings(), writes the settings file, refreshes the main window and closes the
// dialog; the close box discards them. The statistics reset, the joystick settings
// window and the add-on actions act at once. The dialog is not modal: the main window
// is disabled while it is open (ShowOptionsDialog does that) and `closed` is emitted
// when it closes, whichever way.
//
// The first half of this header is the dialog's logic, which needs no window.
#include "core/Addons.h"
#include "core/Types.h"
#include "mainwindow/AddonInstall.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace cv {

class PelJoystick;
class TestTable;
struct MainSettings;

// ---- Logic ----

// What the dialog's controls hold when OK is pressed.
struct OptionsEdits {
    bool joystickOn = false;
    QString joystickIdText; // the connection box's text
    int16 screenMode = 0;
    int16 statisticsHorAxis = 0;
    int16 smoothing = 0;
    QString smoothingFactorText;
    int16 voice = 0;
    std::vector<int16> checkedTests; // test ids of the checked entries, top to bottom
};

enum class OptionsCheck {
    Ok,
    InvalidSmoothingFactor,
    SmoothingFactorOutOfRange,
    JoystickWithoutConnection,
};

namespace options_texts {
inline QString InvalidSmoothingFactor()
{
    return QStringLiteral("Invalid smoothing factor.");
}
inline QString SmoothingFactorOutOfRange()
{
    return QStringLiteral("The smoothing factor must be between 0.5 and 1.");
}
inline QString JoystickWithoutConnection()
{
    return QStringLiteral("If the joystick is activated, a connection must be selected.");
}
inline QString ScreenModeChanged()
{
    return QStringLiteral("The display settings will be applied if the program is started next time.");
}
inline QString DeleteStatisticsCaption()
{
    return QStringLiteral("Delete statistics");
}
inline QString DeleteStatisticsQuestion()
{
    return QStringLiteral("Are you sure to delete the statistics of all tests?");
}
inline QString StatisticsNotSaved()
{
    return QStringLiteral("The emptied statistics could not be written to the result file.");
}
} // namespace options_texts

// Joystick numbers the dialog looks for.
inline constexpr int16 JoystickProbeCount = 256;

// The checks of OK, in their order; the first that fails counts. They run whatever
// overall-result option is selected.
OptionsCheck CheckOptions(const OptionsEdits& edits);
// The warning for a failed check; empty for Ok.
QString OptionsCheckMessage(OptionsCheck check);
// The joystick number a connection text names: a whole number from 0 to 255.
std::optional<int16> JoystickNumber(const QString& text);
// The numbers from 0 to 255 for which `answers` is true, ascending.
std::vector<int16> ProbeJoysticks(const std::function<bool(int16)>& answers);
// The connection box's text: the stored number when it answers, else the lowest that
// does; empty when none does.
QString JoystickBoxText(const std::vector<int16>& answering, int16 storedId);
// The smoothing factor as the box shows it, with `decimalPoint` as the separator.
QString SmoothingFactorText(float factor, const QString& decimalPoint);

// One entry of the current-tests list: every aptitude test (ids 0 to TestCount - 1),
// sorted by name; checked when it is a current test.
struct CurrentTestEntry {
    QString name;
    int16 id = 0;
    bool checked = false;
};
std::vector<CurrentTestEntry> CurrentTestEntries(const TestTable& tests, const MainSettings& settings);

// The controls' start values from the settings (the connection box is left empty).
// The dialog always offers the female voice only.
OptionsEdits EditsFromSettings(const MainSettings& settings);

// Takes checked edits over into `settings` (OK steps 4 to 8, without the voice folders
// and the save). Returns true when the screen mode changed.
bool ApplyOptions(const OptionsEdits& edits, MainSettings& settings);

// ---- Window ----

// What the dialog asks of the main window after OK and after a statistics reset. An
// empty hook does nothing.
struct OptionsMainWindowHooks {
    // The aptitude-test or knowledge-test page is the visible page.
    std::function<bool()> testPageVisible;
    std::function<void()> AlignTestLinks;
    std::function<void()> ShowTestResults;
    // Draws the last drawn progress chart again with the arguments of its last drawing.
    std::function<void()> DrawStatisticsChart;
    // Clears the last drawn progress chart.
    std::function<void()> ClearStatisticsChart;
};

class frmOptions : public QWidget {
    Q_OBJECT
public:
    // Loads the dialog from mainSettings(), addons() and testTable(); probes the
    // joysticks on the default joystick backend.
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    // Message boxes go to `prompts` (not owned) instead of real boxes; nullptr puts
    // the real boxes back.
    void setPrompts(OptionsPrompts* prompts);
    void setMainWindowHooks(OptionsMainWindowHooks hooks) { m_hooks = std::move(hooks); }
    void setAddonLauncher(AddonLauncher launcher) { m_launcher = std::move(launcher); }
    // Opens the joystick settings window on a joystick number (ShowJoystickSetupWindow).
    void setJoystickSetupOpener(std::function<void(int16)> opener)
    {
        m_openJoystickSetup = std::move(opener);
    }

    // The controls' current state.
    OptionsEdits edits() const;
    int currentPage() const { return m_page; }

    // Page selector: shows page `index` with its title.
    void optOptions_Click(int index);
    void optGesamtbewertung_Click(int index);
    void cmdCalibrate_Click();
    void cmdStatisticsReset_Click();
    void cmdOK_Click();
    // Add-on page.
    void drvUpgrade_Change();
    void dirUpgrade_Change();
    void cmdUpgrade_Click();
    void cmdUpgradeEntfernen_Click();

    // The folder the file list shows, and the selected program file (empty if none).
    QString upgradeFolder() const { return m_upgradeFolder; }
    void setUpgradeFolder(const QString& folder);
    QString selectedUpgradeFile() const;

    static QString pageTitle(int index);

    // Controls (names as the dialog's designer gave them).
    QFrame* picOptions = nullptr;
    std::vector<QPushButton*> optOptions; // by page index
    QLabel* lblTitle = nullptr;
    QFrame* Line1 = nullptr;
    std::vector<QWidget*> picTab; // by page index
    QPushButton* cmdOK = nullptr;

    QLabel* lblTxtJoystick = nullptr;
    QCheckBox* chkJoystickOn = nullptr;
    QLabel* lblTxtJoystickID = nullptr;
    QComboBox* cmbJoystickID = nullptr;
    QPushButton* cmdCalibrate = nullptr;
    PelJoystick* joyJoystick = nullptr;

    QLabel* lblTxtScreen = nullptr;
    std::vector<QRadioButton*> optScreenMode;
    QLabel* lblTxtCurrentTests = nullptr;
    QListWidget* lstCurrentTests = nullptr;

    QLabel* lblTxtStimme = nullptr;
    std::vector<QRadioButton*> optVoice;

    QLabel* lblTxtNeuesModulInfo = nullptr;
    QLabel* lblTextNeuesModul = nullptr;
    QComboBox* drvUpgrade = nullptr;
    QListWidget* dirUpgrade = nullptr;
    QListWidget* filUpgrade = nullptr;
    QPushButton* cmdUpgrade = nullptr;
    QPushButton* cmdUpgradeEntfernen = nullptr;

    QLabel* lblTxtBerechnung = nullptr;
    QWidget* picGesamtbewertung = nullptr;
    std::vector<QRadioButton*> optGesamtbewertung;
    QLabel* lblTxtGlaettungsfaktor = nullptr;
    QLineEdit* txtGlaettungsfaktor = nullptr;
    QLabel* lblTxtGlaettungInfo = nullptr;
    QLabel* lblTxtSkalierung = nullptr;
    std::vector<QRadioButton*> optStatistics;
    QLabel* lblTxtReset = nullptr;
    QPushButton* cmdStatisticsReset = nullptr;

signals:
    // The dialog has closed (OK or close box); the main window enables itself again.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void buildJoystickPage(QWidget* page);
    void buildDisplayPage(QWidget* page);
    void buildSoundPage(QWidget* page);
    void buildUpdatePage(QWidget* page);
    void buildStatisticsPage(QWidget* page);
    void loadFromSettings();
    void fillDrives();
    void fillFolderList();
    AddonInstaller installer();
    OptionsPrompts& prompts();

    int m_page = 0;
    QString m_upgradeFolder;
    OptionsMainWindowHooks m_hooks;
    AddonLauncher m_launcher;
    std::function<void(int16)> m_openJoystickSetup;
    std::unique_ptr<OptionsPrompts> m_boxes;
    OptionsPrompts* m_prompts = nullptr;
    bool m_closedSent = false;
};

// Opens the options dialog for `mainWindow` (or brings the open one to the front):
// the main window is disabled while the dialog is open, and enabled and brought to the
// front when it closes. The dialog deletes itself after closing.
frmOptions* ShowOptionsDialog(QWidget* mainWindow, OptionsMainWindowHooks hooks = {});

} // namespace cv
