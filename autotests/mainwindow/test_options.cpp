/*
 * Tests the options dialog and the checks behind it. CheckOptions and ApplyOptions validate edit
 * values and copy them into settings without any widgets. The fixture drives a real frmOptions
 * against the program-wide settings, add-on list, test table and result store, all redirected to a
 * temporary folder. A recording prompts object stands in for message boxes, lambdas that log their
 * names stand in for the main-window refresh hooks, and a fake joystick backend answers for
 * joysticks 2 and 5. Dialog tests call open() before touching controls, and TearDown restores the
 * saved paths, store folder, backend and settings so the next test starts from defaults.
 */
#include "mainwindow/frmOptions.h"

#include "MessageBoxCapture.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/StartupWindows.h"
#include "joystick/FakeJoystickBackend.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

// The rows fix both the verdicts and their order. An unparsable factor is reported even when the
// joystick rule would also fail (the empty factor with the joystick on). Both '.' and ',' are
// accepted as the decimal separator. The connection text must be a whole number that the check
// accepts: "x", "1.5" and "256" are refused, while " 3 " passes with its spaces ignored.
TEST(OptionsChecks, FactorRangeAndJoystickConnectionInTheirOrder)
{
    // One row is one set of dialog edits plus the verdict CheckOptions must return for it.
    struct Case {
        const char* factor;
        int16 smoothing;
        bool joystickOn;
        const char* connection;
        OptionsCheck expected;
    } cases[] = {
        { "0.5", 1, false, "", OptionsCheck::Ok },
        { "1", 1, false, "", OptionsCheck::Ok },
        { "0,75", 1, false, "", OptionsCheck::Ok },
        { "0.49", 1, false, "", OptionsCheck::SmoothingFactorOutOfRange },
        { "1.01", 1, false, "", OptionsCheck::SmoothingFactorOutOfRange },
        { "", 0, false, "", OptionsCheck::InvalidSmoothingFactor },
        { "abc", 0, false, "", OptionsCheck::InvalidSmoothingFactor },
        { "", 0, true, "", OptionsCheck::InvalidSmoothingFactor },
        { "0.5", 0, true, "", OptionsCheck::JoystickWithoutConnection },
        { "0.5", 0, true, "x", OptionsCheck::JoystickWithoutConnection },
        { "0.5", 0, true, "256", OptionsCheck::JoystickWithoutConnection },
        { "0.5", 0, true, "1.5", OptionsCheck::JoystickWithoutConnection },
        { "0.5", 0, true, " 3 ", OptionsCheck::Ok },
    };
    // Each row gets a fresh OptionsEdits, so no field carries over from the row before; a failure
    // prints the factor and connection to show which row broke.
    for (const Case& c : cases) {
        OptionsEdits e;
        e.smoothingFactorText = QLatin1String(c.factor);
        e.smoothing = c.smoothing;
        e.joystickOn = c.joystickOn;
        e.joystickIdText = QLatin1String(c.connection);
        EXPECT_EQ(CheckOptions(e), c.expected) << c.factor << " / " << c.connection;
    }
    // Pins the user-visible wording of two of the verdicts.
    EXPECT_EQ(OptionsCheckMessage(OptionsCheck::InvalidSmoothingFactor),
        QStringLiteral("Invalid smoothing factor."));
    EXPECT_EQ(OptionsCheckMessage(OptionsCheck::JoystickWithoutConnection),
        QStringLiteral("If the joystick is activated, a connection must be selected."));
}

// With the joystick unchecked and no connection typed, ApplyOptions keeps the stored JoystickID
// (4). A typed number (9) is still written, even though JoystickOn stays false.
TEST(OptionsChecks, UncheckedJoystickKeepsItsNumberUnlessOneIsTyped)
{
    MainSettings s;
    s.JoystickID = 4;
    OptionsEdits e;
    e.smoothingFactorText = QStringLiteral("0.5");
    ApplyOptions(e, s);
    EXPECT_EQ(s.JoystickID, 4);
    EXPECT_FALSE(s.JoystickOn);
    e.joystickIdText = QStringLiteral("9");
    ApplyOptions(e, s);
    EXPECT_EQ(s.JoystickID, 9);
}

namespace {

// Stands in for message boxes. Each call is recorded as "kind: text" in call order, so a test can
// compare the whole sequence of boxes in one check.
struct RecordingPrompts : OptionsPrompts {
    QStringList shown;
    bool answerYes = false;
    void warning(const QString& text) override { shown.append(QStringLiteral("warning: ") + text); }
    void information(const QString& text) override { shown.append(QStringLiteral("information: ") + text); }
    void message(const QString& text) override { shown.append(QStringLiteral("message: ") + text); }
    // Caption and text are joined with " / ", and the answer is whatever answerYes holds at that
    // moment, so a test can refuse first and confirm later.
    bool question(const QString& caption, const QString& text) override
    {
        shown.append(QStringLiteral("question: ") + caption + QStringLiteral(" / ") + text);
        return answerYes;
    }
    // Declines every input request.
    std::optional<QString> input(const QString&) override { return std::nullopt; }
};

// The dialog on the program's own settings, add-on list, test table and result store,
// pointed at a temporary folder; two joysticks (2 and 5) answer.
struct OptionsDialogTest : ::testing::Test {
    // Holds settings.ini, the result store and any module files; a new folder is used for each
    // test.
    QTemporaryDir dir;
    FakeJoystickBackend joysticks;
    // The backend that was installed before SetUp, put back in TearDown.
    JoystickBackend* previousBackend = nullptr;
    // Snapshot of the global paths taken before SetUp overwrites them.
    ProgramPaths previousPaths;
    QString previousStoreFolder;
    RecordingPrompts prompts;
    // Names of the main-window hooks in the order the dialog called them.
    QStringList hookCalls;
    // Value returned by the testPageVisible hook; a test sets it to false to act as if another
    // main-window page is showing.
    bool testPage = true;
    // Counts emissions of frmOptions::closed.
    int closedCount = 0;
    // Owned here so open() can replace it and TearDown can destroy it before the globals are
    // restored.
    std::unique_ptr<frmOptions> dialog;

    void SetUp() override
    {
        // The snapshots are taken first, because the following lines overwrite the same globals.
        previousPaths = program().paths;
        previousStoreFolder = resultStore().folder();
        // Points the settings file into the temporary folder; the refused-input test relies on
        // this file not existing until OK succeeds.
        program().paths.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
        // Emptied so the refill done by OK shows up as a count of 5.
        program().paths.VoicePaths.clear();
        resultStore().setFolder(dir.path());
        // 21 aptitude tests: ids 0 to 19 plus the add-on at id 20, matching the count given to
        // InitTestNames below.
        resultStore().setTestCount(21);
        resultStore().ResetStatistics();

        MainSettings s;
        // The dialog should check 12, 14 and 17 in its list. Joystick 7 is not plugged into the
        // fake, and the stored voice is 1.
        s.setCurrentTests({ 17, 12, 14 });
        s.JoystickID = 7;
        s.StatisticsSmoothingFactor = 0.5f;
        s.VoiceID = 1;
        mainSettings() = s;

        // One aptitude add-on that bears a built-in test's name.
        AddonList a;
        // A single aptitude add-on (type 0) with test id 20. Its title matches a built-in test's
        // name, so the list must tell them apart by id, not by text.
        a.UpgradePaths = { dir.filePath(QStringLiteral("triangle")) };
        a.UpgradeTitles = { QStringLiteral("Triangle Test") };
        a.UpgradeDescriptions = { QString() };
        a.UpgradeSections = { QString() };
        a.UpgradeTypes = { 0 };
        a.UpgradeTestIDs = { 20 };
        addons() = a;
        // Names for 21 aptitude and 4 knowledge tests, including the add-on's.
        testTable().InitTestNames(a, 21, 4);

        joysticks.plug(2);
        joysticks.plug(5);
        // Installs the fake and keeps the returned previous backend for TearDown.
        previousBackend = setDefaultJoystickBackend(&joysticks);
    }

    void TearDown() override
    {
        // The dialog goes first, before the globals it was built from are restored.
        dialog.reset();
        setDefaultJoystickBackend(previousBackend);
        setExitProgramHandler({});
        program().paths = previousPaths;
        resultStore().setFolder(previousStoreFolder);
        resultStore().setTestCount(-1);
        resultStore().ResetStatistics();
        mainSettings() = MainSettings();
        addons() = AddonList();
        // Back to the 20 built-in aptitude names with no add-on.
        testTable().InitTestNames(AddonList(), 20, 4);
    }

    // Each call builds a new dialog and destroys the previous one. Prompts and hooks are attached
    // before the test sees it, and every closed signal increments closedCount.
    frmOptions& open()
    {
        dialog = std::make_unique<frmOptions>();
        dialog->setPrompts(&prompts);
        OptionsMainWindowHooks hooks;
        hooks.testPageVisible = [this] { return testPage; };
        hooks.AlignTestLinks = [this] { hookCalls.append(QStringLiteral("AlignTestLinks")); };
        hooks.ShowTestResults = [this] { hookCalls.append(QStringLiteral("ShowTestResults")); };
        hooks.DrawStatisticsChart = [this] { hookCalls.append(QStringLiteral("DrawStatisticsChart")); };
        hooks.ClearStatisticsChart = [this] { hookCalls.append(QStringLiteral("ClearStatisticsChart")); };
        dialog->setMainWindowHooks(hooks);
        QObject::connect(dialog.get(), &frmOptions::closed, [this] { ++closedCount; });
        return *dialog;
    }

    // Reads one key from the MainSettings section of the settings file, i.e. what the dialog
    // actually wrote to disk.
    QString saved(const QString& key) const
    {
        return IniFile(program().paths.SettingsFile).read(QStringLiteral("MainSettings"), key);
    }

    // Checks exactly the list entries at `rows`.
    static void checkRows(QListWidget* list, std::initializer_list<int> rows)
    {
        // Unchecking every row first means that afterwards only the listed rows are checked.
        for (int r = 0; r < list->count(); ++r)
            list->item(r)->setCheckState(Qt::Unchecked);
        for (int r : rows)
            list->item(r)->setCheckState(Qt::Checked);
    }
    // Finds a row by the test id stored under Qt::UserRole, since rows are sorted by name; returns
    // -1 if no row has that id.
    static int rowOf(QListWidget* list, int16 id)
    {
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->data(Qt::UserRole).toInt() == id)
                return r;
        return -1;
    }
};

} // namespace

// Opens on page 0. The stored joystick 7 does not answer, so the combo lists 2 and 5 and selects
// the first. The smoothing factor edit is disabled while the first overall-result option is set,
// and shows 0.5 with the locale's decimal point.
TEST_F(OptionsDialogTest, LoadsTheSettingsIntoItsControls)
{
    frmOptions& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(d.size(), QSize(529, 369));
    EXPECT_EQ(d.currentPage(), 0);
    EXPECT_EQ(d.lblTitle->text(), QStringLiteral("Input devices"));

    ASSERT_EQ(d.cmbJoystickID->count(), 2);
    EXPECT_EQ(d.cmbJoystickID->itemText(1), QStringLiteral("5"));
    EXPECT_EQ(d.cmbJoystickID->currentText(), QStringLiteral("2")) << "stored joystick 7 does not answer";
    EXPECT_FALSE(d.chkJoystickOn->isChecked());

    EXPECT_TRUE(d.optVoice[0]->isChecked()) << "the dialog offers the female voice only";
    EXPECT_TRUE(d.optVoice[1]->isHidden());
    EXPECT_TRUE(d.optScreenMode[0]->isChecked());
    EXPECT_TRUE(d.optGesamtbewertung[0]->isChecked());
    EXPECT_FALSE(d.txtGlaettungsfaktor->isEnabled());
    EXPECT_EQ(
        d.txtGlaettungsfaktor->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_TRUE(d.cmdUpgradeEntfernen->isEnabled()) << "an add-on is installed";

    // Every aptitude test, the add-on included, alphabetically; the current ones checked.
    QListWidget* list = d.lstCurrentTests;
    // Every aptitude test appears, add-on included: 20 built-ins plus id 20 makes 21 rows.
    ASSERT_EQ(list->count(), 21);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a/b/q Test"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Acoustical Memory Test"));
    std::vector<int> checked;
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->checkState() == Qt::Checked)
            checked.push_back(list->item(r)->data(Qt::UserRole).toInt());
    // Sorted because the rows follow name order, not the stored order 17, 12, 14.
    std::sort(checked.begin(), checked.end());
    EXPECT_EQ(checked, (std::vector<int> { 12, 14, 17 }));

    // Switching pages changes the title and shows only the chosen page panel.
    d.optOptions_Click(1);
    EXPECT_EQ(d.lblTitle->text(), QStringLiteral("Graphics"));
    EXPECT_TRUE(d.picTab[1]->isVisibleTo(&d));
    EXPECT_FALSE(d.picTab[0]->isVisibleTo(&d));
}

// Changes one value on several pages and presses OK. Only the screen-mode change produces a box.
// The dialog closes once. With the test page visible, the hooks run AlignTestLinks and then
// ShowTestResults.
TEST_F(OptionsDialogTest, OkStoresWritesRefreshesAndCloses)
{
    frmOptions& d = open();
    d.chkJoystickOn->setChecked(true);
    d.optScreenMode[1]->setChecked(true);
    d.optGesamtbewertung[1]->click();
    EXPECT_TRUE(d.txtGlaettungsfaktor->isEnabled());
    // A comma factor is accepted and written back as "0.8".
    d.txtGlaettungsfaktor->setText(QStringLiteral("0,8"));
    d.optStatistics[1]->setChecked(true);
    // Character Tracking (2), Character Memory (17) and the add-on that shares the
    // Triangle Test's name (20).
    QListWidget* list = d.lstCurrentTests;
    // Rows are looked up by id, because the add-on (20) and a built-in share a display name.
    checkRows(list, { rowOf(list, 2), rowOf(list, 17), rowOf(list, 20) });

    d.cmdOK->click();

    EXPECT_EQ(
        prompts.shown, QStringList { QStringLiteral("information: ") + options_texts::ScreenModeChanged() });
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(
        hookCalls, (QStringList { QStringLiteral("AlignTestLinks"), QStringLiteral("ShowTestResults") }));
    // OK rebuilds the voice folder list that SetUp emptied.
    EXPECT_EQ(program().paths.VoicePaths.size(), 5) << "voice folders set again";

    const MainSettings& s = mainSettings();
    EXPECT_EQ(s.currentTestIds(), (std::vector<int16> { 17, 2, 20 })) << "alphabetical order of the names";
    // The saved list is each id followed by a semicolon, in the same name order as in memory.
    EXPECT_EQ(saved(QStringLiteral("CurrentTests")), QStringLiteral("17;2;20;"));
    EXPECT_EQ(saved(QStringLiteral("JoystickOn")), QStringLiteral("1"));
    // Joystick 2, the combo's first entry, is stored because the stored 7 was not offered.
    EXPECT_EQ(saved(QStringLiteral("JoystickID")), QStringLiteral("2"));
    EXPECT_EQ(saved(QStringLiteral("ScreenMode")), QStringLiteral("1"));
    EXPECT_EQ(saved(QStringLiteral("StatisticsHorAxis")), QStringLiteral("1"));
    EXPECT_EQ(saved(QStringLiteral("StatisticsSmoothing")), QStringLiteral("1"));
    EXPECT_EQ(saved(QStringLiteral("StatisticsSmoothingFactor")), QStringLiteral("0.8"));
    EXPECT_EQ(saved(QStringLiteral("VoiceID")), QStringLiteral("0"));
    // The add-on path is written under the Upgrades section, at key "0".
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("Upgrades"), QStringLiteral("0")),
        dir.filePath(QStringLiteral("triangle")));
}

// With the test page hidden, OK calls DrawStatisticsChart instead of AlignTestLinks. An empty
// selection of current tests is accepted and stored as count 0 with an empty key.
TEST_F(OptionsDialogTest, OkOnAnotherPageRedrawsTheChartAndNoCurrentTestIsAllowed)
{
    testPage = false;
    frmOptions& d = open();
    checkRows(d.lstCurrentTests, {});
    d.cmdOK->click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << "screen mode unchanged: no box";
    EXPECT_EQ(hookCalls,
        (QStringList { QStringLiteral("ShowTestResults"), QStringLiteral("DrawStatisticsChart") }));
    EXPECT_EQ(mainSettings().CurrentTestCount, 0);
    EXPECT_EQ(saved(QStringLiteral("CurrentTests")), QString());
}

// Each refused input gives exactly one warning. The dialog stays open, mainSettings keeps
// JoystickOn false, and the settings file is never created.
TEST_F(OptionsDialogTest, RefusedInputsKeepTheDialogOpenAndStoreNothing)
{
    struct Case {
        const char* name;
        const char* factor;
        bool joystickOn;
        bool unplugAll;
        QString warning;
    } cases[] = {
        { "empty factor under average", "", false, false, options_texts::InvalidSmoothingFactor() },
        { "factor too small", "0.49", false, false, options_texts::SmoothingFactorOutOfRange() },
        { "joystick without connection", "0.5", true, true, options_texts::JoystickWithoutConnection() },
    };
    for (const Case& c : cases) {
        // With both joysticks unplugged the combo stays empty, so a checked joystick has no
        // connection. They are not plugged back in; this is the last row.
        if (c.unplugAll) {
            joysticks.unplug(2);
            joysticks.unplug(5);
        }
        frmOptions& d = open();
        // Cleared because prompts is shared across iterations and would otherwise still hold the
        // previous row's warning.
        prompts.shown.clear();
        d.txtGlaettungsfaktor->setText(QLatin1String(c.factor));
        d.chkJoystickOn->setChecked(c.joystickOn);
        d.cmdOK->click();
        EXPECT_EQ(prompts.shown, QStringList { QStringLiteral("warning: ") + c.warning }) << c.name;
        EXPECT_EQ(closedCount, 0) << c.name;
        EXPECT_FALSE(mainSettings().JoystickOn) << c.name;
    }
    // Checks the dialog from the last row.
    EXPECT_TRUE(dialog->cmbJoystickID->currentText().isEmpty()) << "no joystick answers";
    EXPECT_FALSE(QFile::exists(program().paths.SettingsFile));
}

// A stored run for test 3 survives a No. A Yes empties the store in memory and on disk and calls
// only ClearStatisticsChart. Closing through the close box emits closed but stores nothing.
TEST_F(OptionsDialogTest, StatisticsResetAsksFirst)
{
    // One run for test 3: 60 seconds, 70 percent.
    ASSERT_TRUE(resultStore().AddTestResult(3, 60, 70.0f));
    frmOptions& d = open();

    prompts.answerYes = false;
    d.cmdStatisticsReset->click();
    EXPECT_EQ(prompts.shown,
        QStringList { QStringLiteral("question: Delete statistics / ")
            + QStringLiteral("Are you sure to delete the statistics of all tests?") });
    EXPECT_EQ(resultStore().StatRunCount(3), 1);
    EXPECT_TRUE(hookCalls.isEmpty());

    prompts.answerYes = true;
    d.cmdStatisticsReset->click();
    EXPECT_EQ(resultStore().StatRunCount(3), 0);
    EXPECT_EQ(hookCalls, QStringList { QStringLiteral("ClearStatisticsChart") });
    // A second store reading the same folder shows that the reset was saved, not only applied in
    // memory.
    ResultStore onDisk;
    onDisk.setFolder(dir.path());
    onDisk.setTestCount(21);
    onDisk.LoadStatistics();
    EXPECT_EQ(onDisk.StatRunCount(3), 0) << "the emptied store is on disk";
    d.close();
    EXPECT_EQ(closedCount, 1);
    EXPECT_TRUE(mainSettings().currentTestIds() == (std::vector<int16> { 17, 12, 14 }))
        << "close box stores nothing";
}

// No setPrompts here, so the dialog shows real QMessageBox boxes. The rows run in order on one
// dialog. The first leaves "x" in the factor edit, so the third puts the original text back before
// flipping the screen mode.
TEST_F(OptionsDialogTest, ItsOwnBoxesShowTheirIcons)
{
    // The dialog as the program opens it, with its own message boxes.
    dialog = std::make_unique<frmOptions>();
    frmOptions& d = *dialog;
    const QString factor = d.txtGlaettungsfaktor->text();
    struct Case {
        const char* name;
        std::function<void()> act;
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton preset;
    } cases[] = {
        { "refused factor",
            [&] {
                d.txtGlaettungsfaktor->setText(QStringLiteral("x"));
                d.cmdOK->click();
            },
            QMessageBox::Warning, applicationTitle(), options_texts::InvalidSmoothingFactor(),
            QMessageBox::Ok, QMessageBox::NoButton },
        { "statistics reset", [&] { d.cmdStatisticsReset->click(); }, QMessageBox::Question,
            options_texts::DeleteStatisticsCaption(), options_texts::DeleteStatisticsQuestion(),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No },
        { "screen mode changed",
            [&] {
                d.txtGlaettungsfaktor->setText(factor);
                // Selects whichever screen mode is not the stored one, so OK sees a change.
                d.optScreenMode[mainSettings().ScreenMode == 1 ? 0 : 1]->setChecked(true);
                d.cmdOK->click();
            },
            QMessageBox::Information, applicationTitle(), options_texts::ScreenModeChanged(), QMessageBox::Ok,
            QMessageBox::NoButton },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the action, records the box that appears and answers No; for the reset question
        // this keeps the statistics.
        const test::SeenBox box = test::captureMessageBox(c.act, QMessageBox::No);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.buttons, c.buttons);
        // Only the question row expects a default button (No); the other rows skip this check.
        if (c.preset != QMessageBox::NoButton)
            EXPECT_EQ(box.defaultButton, c.preset);
    }
}

// On the update page the folder holds an executable "radar", "notes.txt" and a subfolder, yet the
// file list has one entry, and the subfolder is the last directory row. Pressing the button with
// nothing selected only informs. With the file selected, it runs the file with GenerateDatFile,
// adds it as the second add-on, writes numUpgrades 2 and calls the exit handler once.
TEST_F(OptionsDialogTest, UpdatePageInstallsTheChosenProgramFile)
{
    int exits = 0;
    // The exit handler is replaced by a counter; TearDown clears it.
    setExitProgramHandler([&] { ++exits; });
    QStringList launched;
    const QString folder = dir.filePath(QStringLiteral("modules"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    const QString module = folder + QStringLiteral("/radar");
    test::writeAll(module, "#!/bin/sh\n");
    // Only the owner's read, write and execute bits are set on the module.
    QFile::setPermissions(module, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::writeAll(folder + QStringLiteral("/notes.txt"), "x");

    frmOptions& d = open();
    // Records the program and its arguments instead of starting anything.
    d.setAddonLauncher([&](const QString& program, const QStringList& args) {
        launched.append(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
    });
    d.optOptions_Click(3);
    d.setUpgradeFolder(folder);
    ASSERT_EQ(d.filUpgrade->count(), 1);
    EXPECT_EQ(d.dirUpgrade->item(d.dirUpgrade->count() - 1)->data(Qt::UserRole).toString(),
        folder + QStringLiteral("/sub"));

    d.cmdUpgrade->click();
    EXPECT_EQ(prompts.shown, QStringList { QStringLiteral("information: ") + addon_texts::NoFileSelected() });

    prompts.shown.clear();
    d.filUpgrade->setCurrentRow(0);
    d.cmdUpgrade->click();
    EXPECT_EQ(launched, QStringList { module + QStringLiteral(" GenerateDatFile") });
    EXPECT_EQ(addons().UpgradePaths.value(1), module);
    EXPECT_EQ(
        IniFile(program().paths.SettingsFile).read(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")),
        QStringLiteral("2"));
    EXPECT_EQ(exits, 1);
}

// While the dialog is open the parent window is disabled and the dialog is not. A second call
// returns the same instance. Closing re-enables the parent, and the test deletes the returned
// dialog itself.
TEST_F(OptionsDialogTest, MainWindowIsDisabledWhileTheDialogIsOpen)
{
    QWidget mainWindow;
    mainWindow.show();
    frmOptions* d = ShowOptionsDialog(&mainWindow);
    ASSERT_NE(d, nullptr);
    d->setPrompts(&prompts);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(ShowOptionsDialog(&mainWindow), d) << "one instance";
    d->close();
    EXPECT_TRUE(mainWindow.isEnabled());
    delete d;
}

// Saves a picture of each of the five pages to the screenshots folder; each save must succeed.
TEST_F(OptionsDialogTest, Screenshots)
{
    frmOptions& d = open();
    d.setUpgradeFolder(dir.path());
    for (int page = 0; page < 5; ++page) {
        d.optOptions_Click(page);
        const QString path = QDir(test::shotsDir()).filePath(QStringLiteral("options_page%1.png").arg(page));
        EXPECT_TRUE(d.grab().save(path)) << page;
    }
}
