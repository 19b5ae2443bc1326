/*
 * Tests AddonInstaller's install and remove actions against a temporary folder, a real IniFile and
 * a ResultStore. The fixture builds a fresh installer for each call. Its launcher only records the
 * command line, and the exit-program handler is swapped for a counter. This lets a test check that
 * a successful action ends the program once, while a refused or failed one leaves it running.
 * Settings are read back through a second IniFile to see what actually reached the disk. One test
 * keeps the default launcher, so a real shell script runs and the test waits for the marker file
 * it writes.
 */
#include "mainwindow/AddonInstall.h"

#include "core/MainSettings.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "registry/ResultStore.h"
#include "testsupport.h"

#include "corvana_test_helpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <deque>

using namespace cv;

namespace {

// Records every box and answers the input box from a queue (nothing = Cancel).
struct RecordingPrompts : OptionsPrompts {
    // Each entry carries its box kind as a prefix, so a test compares the whole sequence of boxes,
    // kinds included, in one check.
    QStringList shown; // "<kind>: <text>"
    // Recorded even when no answer is queued, so the listing text shown to the user can be checked
    // after a cancelled input.
    QStringList inputPrompts;
    // One answer is used per input call, front first. An empty queue and a queued nullopt both
    // come back as nullopt, which the installer treats as Cancel.
    std::deque<std::optional<QString>> answers;

    void warning(const QString& text) override { shown.append(QStringLiteral("warning: ") + text); }
    void information(const QString& text) override { shown.append(QStringLiteral("information: ") + text); }
    void message(const QString& text) override { shown.append(QStringLiteral("message: ") + text); }
    // Every question is recorded and then declined by returning false.
    bool question(const QString&, const QString& text) override
    {
        shown.append(QStringLiteral("question: ") + text);
        return false;
    }
    std::optional<QString> input(const QString& prompt) override
    {
        inputPrompts.append(prompt);
        if (answers.empty())
            return std::nullopt;
        // Copied before pop_front, because a reference to the front element would dangle once it
        // is removed.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Builds the expected entry for an information box in the same form that RecordingPrompts records
// it.
QString info(const QString& text)
{
    return QStringLiteral("information: ") + text;
}

struct AddonInstallTest : ::testing::Test {
    QTemporaryDir dir;
    AddonList addons;
    MainSettings settings;
    ResultStore store;
    RecordingPrompts prompts;
    // Incremented by the exit-program handler set in SetUp, so a count of 1 means one action asked
    // the program to end.
    int exits = 0;
    // Each entry is the program path followed by its arguments joined with spaces, for example
    // "<dir>/other/radar GenerateDatFile".
    QStringList launched;
    // Held by pointer so a test can replace it before calling installer(), as the
    // unwritable-settings test does with a path inside a missing folder.
    std::unique_ptr<IniFile> ini;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = std::make_unique<IniFile>(dir.filePath(QStringLiteral("settings.ini")));
        // The baseline list that the install test expects to find written back as "17;12;".
        settings.setCurrentTests({ 17, 12 });
        store.setFolder(dir.path());
        // Keeps install and remove from ending the test binary. TearDown hands over an empty
        // handler to clear it again.
        setExitProgramHandler([this] { ++exits; });
    }
    void TearDown() override { setExitProgramHandler({}); }

    AddonInstaller installer()
    {
        // A new installer per call picks up whatever *ini currently points to.
        AddonInstaller installer(addons, settings, *ini, store, prompts);
        installer.setLauncher([this](const QString& program, const QStringList& args) {
            launched.append(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
        });
        return installer;
    }

    // Creates the parent folders, a one-line shell script and the owner-execute bit, then returns
    // the absolute path.
    QString program(const QString& relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        test::writeAll(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    QString saved(const QString& section, const QString& key) const
    {
        // A fresh IniFile on the same path reads what was written to disk, not anything held in
        // the fixture's own object.
        return IniFile(ini->path()).read(section, key);
    }

    // Two installed modules as the start-up would have loaded them.
    void installTwo(int16 firstId, int16 firstType, int16 secondId, int16 secondType)
    {
        // The four lists run in parallel. Index i of each describes the same module, so they are
        // always set together.
        addons.UpgradePaths = { program(QStringLiteral("m/alpha")), program(QStringLiteral("m/beta")) };
        addons.UpgradeTitles = { QStringLiteral("Alpha"), QStringLiteral("Beta") };
        addons.UpgradeTypes = { firstType, secondType };
        addons.UpgradeTestIDs = { firstId, secondId };
    }
};

} // namespace

TEST_F(AddonInstallTest, FakeModuleIsStartedWithGenerateDatFileListedAndTheProgramEnds)
{
    // A module that writes its description file through the helper program.
    const QString module = dir.filePath(QStringLiteral("mods/radar"));
    QDir().mkpath(dir.filePath(QStringLiteral("mods")));
    // The description file the module's script writes. The end of the test polls it.
    const QString dat = DatFileName(module);
    // The script execs the helper with "0", the dat path and its own arguments, so the module's
    // arguments end up in the marker.
    test::writeAll(module,
        QStringLiteral("#!/bin/sh\nexec \"%1\" 0 \"%2\" \"$@\"\n")
            .arg(QStringLiteral(CORVANA_HELPER_EXIT_AFTER), dat)
            .toUtf8());
    QFile::setPermissions(module, QFile::permissions(module) | QFile::ExeOwner);

    // Uses the default launcher rather than installer(), so the script really starts.
    AddonInstaller real(addons, settings, *ini, store, prompts); // the default launcher, no shell
    // The "mods/../mods" spelling checks that the path is stored in normalised form, equal to
    // module.
    EXPECT_EQ(real.install(dir.filePath(QStringLiteral("mods/../mods/radar"))), AddonActionResult::Done);

    EXPECT_EQ(addons.UpgradePaths, QStringList { module }) << "stored as a whole, clean path";
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")), QStringLiteral("1"));
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("0")), module);
    EXPECT_EQ(
        saved(QStringLiteral("MainSettings"), QStringLiteral("CurrentTests")), QStringLiteral("17;12;"));
    // The only box on success is the restart notice, which comes just before the exit handler
    // runs.
    EXPECT_EQ(prompts.shown, QStringList { info(addon_texts::Restart()) });
    EXPECT_EQ(exits, 1);

    // The module is a real program, started without waiting for it: its marker (a few
    // lines, written in one go as it ends) is read once it is all there.
    QElapsedTimer clock;
    clock.start();
    QByteArray marker;
    // Polls every 20 ms for at most 30 s. A read taken while the file is being written does not
    // yet end with a newline, so the loop goes on.
    while (!(marker = test::readAll(dat)).endsWith('\n') && clock.elapsed() < 30000)
        QThread::msleep(20);
    // SkipEmptyParts drops the empty piece after the final newline, so three written lines give
    // three entries.
    const QStringList args = QString::fromUtf8(marker).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(args.value(2), QStringLiteral("GenerateDatFile")) << "the module's one argument";
    EXPECT_EQ(args.size(), 3) << "no other argument reached the module";
}

TEST_F(AddonInstallTest, SameProgramIsRefusedByWholePathNotByNameEnding)
{
    const QString installed = program(QStringLiteral("m/xradar"));
    addons.UpgradePaths = { installed };
    // A symbolic link whose target is the installed program, so installing it must be recognised
    // as the same file.
    QFile::link(installed, dir.filePath(QStringLiteral("link")));

    struct Case {
        const char* name;
        QString path;
        QString box;
    } refused[] = {
        { "nothing selected", QString(), addon_texts::NoFileSelected() },
        { "same file", installed, addon_texts::AlreadyIntegrated() },
        { "same file, other spelling", dir.filePath(QStringLiteral("m/./../m/xradar")),
            addon_texts::AlreadyIntegrated() },
        { "link to the same file", dir.filePath(QStringLiteral("link")), addon_texts::AlreadyIntegrated() },
    };
    for (const Case& c : refused) {
        // Cleared each round, so each case sees only its own box.
        prompts.shown.clear();
        EXPECT_EQ(installer().install(c.path), AddonActionResult::Refused) << c.name;
        EXPECT_EQ(prompts.shown, QStringList { info(c.box) }) << c.name;
    }
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_EQ(exits, 0);
    // Refusals return before anything is saved, so the settings file is never even created.
    EXPECT_FALSE(QFile::exists(ini->path())) << "nothing written";
    EXPECT_EQ(addons.UpgradePaths, QStringList { installed });

    // Whose name is the end of the installed path, and the same name in another folder.
    const QString endingOfInstalled = program(QStringLiteral("other/radar"));
    EXPECT_EQ(installer().install(endingOfInstalled), AddonActionResult::Done);
    const QString sameName = program(QStringLiteral("n/xradar"));
    EXPECT_EQ(installer().install(sameName), AddonActionResult::Done);
    EXPECT_EQ(addons.UpgradePaths, (QStringList { installed, endingOfInstalled, sameName }));
    EXPECT_EQ(launched,
        (QStringList { endingOfInstalled + QStringLiteral(" GenerateDatFile"),
            sameName + QStringLiteral(" GenerateDatFile") }));
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")), QStringLiteral("3"));
    // Each of the two accepted installs ends the program once.
    EXPECT_EQ(exits, 2);
}

TEST_F(AddonInstallTest, UnwritableSettingsUndoTheInstallationAndKeepTheProgramRunning)
{
    // The parent folder does not exist, so writing the settings fails.
    ini = std::make_unique<IniFile>(dir.filePath(QStringLiteral("missing/folder/settings.ini")));
    const QString module = program(QStringLiteral("m/radar"));
    EXPECT_EQ(installer().install(module), AddonActionResult::Failed);
    // The in-memory list is rolled back along with the failed save.
    EXPECT_TRUE(addons.UpgradePaths.isEmpty());
    EXPECT_EQ(prompts.shown, QStringList { QStringLiteral("warning: ") + addon_texts::InstallNotSaved() });
    EXPECT_EQ(exits, 0);
}

TEST_F(AddonInstallTest, InvalidOrNoRemovalAnswerChangesNothing)
{
    // Two aptitude modules (type 0) with test ids 20 and 21, listed as 1 Alpha and 2 Beta.
    installTwo(20, 0, 21, 0);
    const QStringList before = addons.UpgradePaths;
    struct Case {
        std::optional<QString> answer;
        AddonActionResult result;
    } cases[] = {
        { std::nullopt, AddonActionResult::Cancelled },
        { QStringLiteral("   "), AddonActionResult::Cancelled },
        { QStringLiteral("0"), AddonActionResult::Refused },
        { QStringLiteral("3"), AddonActionResult::Refused },
        { QStringLiteral("1.5"), AddonActionResult::Refused },
        { QStringLiteral("-1"), AddonActionResult::Refused },
        { QStringLiteral("two"), AddonActionResult::Refused },
    };
    for (const Case& c : cases) {
        prompts.shown.clear();
        prompts.answers = { c.answer };
        EXPECT_EQ(installer().remove(), c.result)
            << c.answer.value_or(QStringLiteral("<cancel>")).toStdString();
        const QStringList expected = c.result == AddonActionResult::Refused
            ? QStringList { QStringLiteral("message: Invalid input!") }
            : QStringList();
        EXPECT_EQ(prompts.shown, expected) << c.answer.value_or(QStringLiteral("<cancel>")).toStdString();
    }
    EXPECT_EQ(addons.UpgradePaths, before);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(QFile::exists(ini->path()));
    // Titles are numbered from 1, after the question and a blank line.
    EXPECT_EQ(prompts.inputPrompts.value(0),
        QStringLiteral("Insert the number of the test which has to be removed:\n\n1  -  Alpha\n2  -  Beta"));
}

TEST_F(AddonInstallTest, RemovingAnAptitudeModuleRenumbersCurrentTestsAndDropsItsResults)
{
    // Removing Alpha (id 20) renumbers the later test: 21 becomes 20, so {20,21,3} becomes {20,3}.
    // The store shrinks from 22 slots to 21, and slot 21's two runs move into slot 20.
    installTwo(20, 0, 21, 0);
    settings.setCurrentTests({ 20, 21, 3 });
    store.setTestCount(22);
    store.ResetStatistics();
    ASSERT_TRUE(store.AddTestResult(20, 60, 50.0f));
    ASSERT_TRUE(store.AddTestResult(21, 90, 75.0f));
    ASSERT_TRUE(store.AddTestResult(21, 90, 80.0f));

    // The surrounding spaces are accepted, so the answer is trimmed before it is parsed.
    prompts.answers = { QStringLiteral(" 1 ") };
    EXPECT_EQ(installer().remove(), AddonActionResult::Done);

    EXPECT_EQ(settings.currentTestIds(), (std::vector<int16> { 20, 3 }));
    EXPECT_EQ(saved(QStringLiteral("MainSettings"), QStringLiteral("CurrentTests")), QStringLiteral("20;3;"));
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")), QStringLiteral("1"));
    // The remaining module is saved at index 0.
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("0")), dir.filePath(QStringLiteral("m/beta")));

    EXPECT_EQ(store.testSlotCount(), 21);
    EXPECT_EQ(store.StatRunCount(20), 2) << "the former test 21 moved into slot 20";
    EXPECT_FLOAT_EQ(store.StatRunResult(20, 1), 80.0f);
    // A second store loaded from the same folder shows that the rewritten result file on disk has
    // 21 slots.
    ResultStore reloaded;
    reloaded.setFolder(dir.path());
    reloaded.setTestCount(21);
    reloaded.LoadStatistics();
    EXPECT_EQ(reloaded.testSlotCount(), 21);
    EXPECT_EQ(reloaded.StatRunCount(20), 2);

    EXPECT_EQ(prompts.shown, QStringList { info(addon_texts::Restart()) });
    EXPECT_EQ(exits, 1);
}

TEST_F(AddonInstallTest, RemovingAKnowledgeOrUnloadedModuleKeepsCurrentTestsAndResults)
{
    struct Case {
        const char* name;
        int16 id;
        int16 type;
    } cases[] = { { "knowledge module", 25, 1 }, { "entry not loaded at start-up", -1, 0 } };
    for (const Case& c : cases) {
        // Resets all four lists each round, so every case starts from the same two modules.
        installTwo(c.id, c.type, 20, 0);
        settings.setCurrentTests({ 20, 3 });
        store.setTestCount(21);
        store.ResetStatistics();
        ASSERT_TRUE(store.AddTestResult(20, 60, 50.0f));
        prompts.answers = { QStringLiteral("1") };
        EXPECT_EQ(installer().remove(), AddonActionResult::Done) << c.name;
        EXPECT_EQ(settings.currentTestIds(), (std::vector<int16> { 20, 3 })) << c.name;
        EXPECT_EQ(store.testSlotCount(), 21) << c.name;
        EXPECT_EQ(store.StatRunCount(20), 1) << c.name;
        EXPECT_EQ(addons.UpgradePaths, QStringList { dir.filePath(QStringLiteral("m/beta")) }) << c.name;
    }
    // One exit per successful removal.
    EXPECT_EQ(exits, 2);
}

TEST_F(AddonInstallTest, RemovingTheOnlyModuleWritesNoModules)
{
    addons.UpgradePaths = { program(QStringLiteral("m/alpha")) };
    addons.UpgradeTitles = { QStringLiteral("Alpha") };
    addons.UpgradeTypes = { 0 };
    addons.UpgradeTestIDs = { 20 };
    settings.setCurrentTests({ 20 });
    store.setTestCount(21);
    store.ResetStatistics();
    prompts.answers = { QStringLiteral("1") };
    EXPECT_EQ(installer().remove(), AddonActionResult::Done);
    // Removing the last module leaves all four lists empty, and the saved CurrentTests value is an
    // empty string.
    EXPECT_TRUE(addons.isEmpty());
    EXPECT_EQ(settings.CurrentTestCount, 0);
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")), QStringLiteral("0"));
    EXPECT_EQ(saved(QStringLiteral("MainSettings"), QStringLiteral("CurrentTests")), QString());
    // The store goes from 21 slots to 20, the same as it does when other modules remain.
    EXPECT_EQ(store.testSlotCount(), 20);
}

TEST_F(AddonInstallTest, ResultFileThatCannotBeWrittenUndoesTheRemoval)
{
    installTwo(20, 0, 21, 0);
    settings.setCurrentTests({ 20, 21, 3 });
    store.setTestCount(22);
    store.ResetStatistics();
    ASSERT_TRUE(store.AddTestResult(21, 90, 75.0f));
    // Snapshot of the result file taken before the failed removal, for the byte comparison at the
    // end.
    const QByteArray storeFile = test::readAll(store.filePath());
    // The disk refuses the new result file.
    struct FullDisk : FileOps {
        // Every write through this FileOps fails with a disk-full message.
        bool writeFile(const QString&, const FileContents&, QString* error) override
        {
            *error = QStringLiteral("No space left on device");
            return false;
        }
    } fullDisk;
    // From here on the store writes through fullDisk.
    store.setFileOps(&fullDisk);

    prompts.answers = { QStringLiteral("1") };
    EXPECT_EQ(installer().remove(), AddonActionResult::Failed);

    EXPECT_EQ(prompts.shown, QStringList { QStringLiteral("warning: ") + addon_texts::ResultsNotRemoved() });
    EXPECT_EQ(exits, 0);
    // The failed result write leaves the module list, the current tests, the settings on disk and
    // the results as they were.
    EXPECT_EQ(addons.size(), 2);
    EXPECT_EQ(settings.currentTestIds(), (std::vector<int16> { 20, 21, 3 }));
    EXPECT_EQ(saved(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")), QStringLiteral("2"));
    EXPECT_EQ(
        saved(QStringLiteral("MainSettings"), QStringLiteral("CurrentTests")), QStringLiteral("20;21;3;"));
    EXPECT_EQ(store.testSlotCount(), 22);
    EXPECT_EQ(store.StatRunCount(21), 1);
    // The result file is byte-for-byte unchanged.
    EXPECT_EQ(test::readAll(store.filePath()), storeFile);
}

TEST(AddonProgramFiles, OnlyExecutableFilesAreOffered)
{
    QTemporaryDir dir;
    test::writeAll(dir.filePath(QStringLiteral("run")), "x");
    QFile::setPermissions(dir.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::ExeOwner);
    test::writeAll(dir.filePath(QStringLiteral("readme.txt")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub.exe"));
    // Only "run" is listed. readme.txt has no execute permission, and sub.exe is a folder despite
    // its name.
    EXPECT_EQ(ProgramFilesIn(dir.path()), QStringList { QStringLiteral("run") });
}
