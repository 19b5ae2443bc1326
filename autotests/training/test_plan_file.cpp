/*
 * Checks how PlanModel stores its plans in a folder: saving with a single backup, loading that
 * maps tests by name and drops those the table lacks, setting an unreadable file aside, export and
 * import of plans, the export file extension, and reporting a save that fails. Each fixture test
 * points the model's file at a fresh temporary folder and attaches a FakeView before any call.
 * Expected file contents are built with writePlanRecords or writePlanRecord, so the bytes on disk
 * are compared with the record writer's own output rather than with fixed text.
 */
#include "training/PlanFile.h"
#include "training/PlanModel.h"

#include "PlanTestSupport.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::test;

namespace {

class PlanFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An assertion in SetUp ends the test before the folder is set, so no test body runs
        // without a temporary folder.
        ASSERT_TRUE(m_dir.isValid());
        // Must come before any save or load, since every check looks for the files in this folder
        // only.
        model.file().setFolder(m_dir.path());
        model.setView(&view);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString datPath() const { return path(PlanFile::fileName()); }
    QString bakPath() const { return path(PlanFile::backupFileName()); }
    QStringList folderEntries() const
    {
        // Hidden files are listed too, so any other file left in the folder shows up in the
        // comparison.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Builds a plan as a fresh one looks, with no open cycle and no next date, and an id made from
    // the name, so plans with different names never share an id.
    TrainingPlan plan(const QString& name, std::vector<PlanTest> tests = {})
    {
        TrainingPlan p;
        p.PlanID = name + QStringLiteral("-id");
        p.Name = name;
        p.PassesRequired = 3;
        p.CyclePosition = -1;
        p.NextDateIndex = -1;
        p.Tests = std::move(tests);
        return p;
    }

    // Members are initialized in declaration order, so table must stay above model, which is built
    // from it.
    QTemporaryDir m_dir;
    TestTable table = builtInTestTable();
    PlanModel model { table };
    FakeView view;
};

} // namespace

TEST_F(PlanFileTest, SaveKeepsThePreviousFileAsTheOnlyBackup)
{
    // The old backup is planted first to show that a save with no existing plan file removes it
    // instead of keeping it.
    writeAll(bakPath(), "an old backup");
    model.TrainingPlans = { plan(QStringLiteral("A")) };
    ASSERT_TRUE(model.SaveTrainingPlans());
    // No plan file before this save: the old backup is gone and no new one is made.
    EXPECT_FALSE(QFile::exists(bakPath()));
    const QByteArray first = readAll(datPath());
    EXPECT_EQ(first, writePlanRecords(model.TrainingPlans));

    model.TrainingPlans.push_back(plan(QStringLiteral("B")));
    // The second save finds the first file, so those bytes become the backup.
    ASSERT_TRUE(model.SaveTrainingPlans());
    const QByteArray second = readAll(datPath());
    EXPECT_EQ(readAll(bakPath()), first);

    model.TrainingPlans.clear();
    // An empty plan list still writes a file, empty, and the previous file becomes the backup.
    ASSERT_TRUE(model.SaveTrainingPlans());
    EXPECT_EQ(readAll(bakPath()), second);
    EXPECT_TRUE(readAll(datPath()).isEmpty());
    // Written whole and renamed: nothing but the two files is left in the folder.
    EXPECT_EQ(
        folderEntries(), QStringList({ QStringLiteral("training.dat"), QStringLiteral("training.dat.bak") }));

    // An empty file is a successful load with no plans, unlike a missing one.
    const PlanFileLoad load = model.LoadTrainingPlans();
    EXPECT_EQ(load.kind, PlanFileLoad::Loaded);
    EXPECT_TRUE(model.TrainingPlans.empty());
}

TEST_F(PlanFileTest, MissingFileGivesNoPlans)
{
    // A plan left in memory shows that Missing clears the list rather than keeping it.
    model.TrainingPlans = { plan(QStringLiteral("in memory")) };
    EXPECT_EQ(model.LoadTrainingPlans().kind, PlanFileLoad::Missing);
    EXPECT_TRUE(model.TrainingPlans.empty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(PlanFileTest, LoadTakesIdsFromNamesAndDropsUninstalledTests)
{
    // Names decide over stored ids: Symbol Addition becomes 9 and Mental Arithmetic 20, while the
    // two names absent from the table are dropped, leaving 2 of 4 tests.
    TrainingPlan a = plan(QStringLiteral("A"),
        { planTest(3, QStringLiteral("Symbol Addition"), 3),
            planTest(20, QStringLiteral("Removed Add-on"), 3),
            planTest(21, QStringLiteral("Another Add-on"), 3),
            planTest(24, QStringLiteral("Mental Arithmetic"), 3) });
    a.CyclePosition = 2;
    a.NextDateIndex = 4;
    TrainingPlan b = plan(QStringLiteral("B"), { planTest(12, QStringLiteral("Triangle Test"), 1) });
    TrainingPlan c = plan(QStringLiteral("C"), { planTest(30, QStringLiteral("Gone"), 1) });
    const QByteArray original = writePlanRecords({ a, b, c });
    writeAll(datPath(), original);
    // Set past zero to show that a load moves the selection back to the first plan.
    model.CurrentPlanIndex = 2;

    EXPECT_EQ(model.LoadTrainingPlans().kind, PlanFileLoad::Loaded);
    ASSERT_EQ(model.TrainingPlans.size(), 3u);
    const TrainingPlan& loaded = model.TrainingPlans[0];
    ASSERT_EQ(loaded.Tests.size(), 2u);
    EXPECT_EQ(loaded.Tests[0].TestID, 9);
    EXPECT_EQ(loaded.Tests[1].TestID, 20);
    EXPECT_EQ(loaded.Tests[1].TestName, QStringLiteral("Mental Arithmetic"));
    // The open cycle restarts once, and NextDateIndex steps back once.
    EXPECT_EQ(loaded.CyclePosition, -1);
    // 4 becomes 3 although two tests were dropped: one step for the load, not one per test.
    EXPECT_EQ(loaded.NextDateIndex, 3);
    EXPECT_EQ(model.TrainingPlans[1].Tests.size(), 1u);
    // A plan whose every test was dropped is still kept, empty.
    EXPECT_TRUE(model.TrainingPlans[2].Tests.empty());
    EXPECT_EQ(model.CurrentPlanIndex, 0);

    // Saved without them, in one save: the backup is the file as it was.
    EXPECT_EQ(readAll(datPath()), writePlanRecords(model.TrainingPlans));
    EXPECT_EQ(readAll(bakPath()), original);
}

TEST_F(PlanFileTest, UnreadableFileIsKeptAsideAndNeverOverwritten)
{
    // The length is passed because the data holds a zero byte, where the constructor from a char
    // pointer alone would stop.
    const QByteArray damaged("\x00\x01\xff binary, no plans\r\n\"TEST\"\r\n", 31);
    writeAll(datPath(), damaged);
    const PlanFileLoad load = model.LoadTrainingPlans();
    EXPECT_EQ(load.kind, PlanFileLoad::KeptAside);
    EXPECT_FALSE(load.message.isEmpty());
    EXPECT_TRUE(model.TrainingPlans.empty());
    // KeptAside moves the file out of its place; its bytes are found unchanged at keptAsPath.
    EXPECT_FALSE(QFile::exists(datPath()));
    EXPECT_EQ(readAll(load.keptAsPath), damaged);

    model.NewPlan(QStringLiteral("fresh"));
    // A later save writes a new plan file and leaves the kept copy as it was.
    ASSERT_TRUE(model.SaveTrainingPlans());
    EXPECT_EQ(readAll(load.keptAsPath), damaged);
    EXPECT_EQ(readPlanRecords(readAll(datPath())).plans.size(), 1u);
}

TEST_F(PlanFileTest, ExportWritesOnePlanAndImportAppendsItUnderAFreeName)
{
    model.TrainingPlans = { plan(QStringLiteral("A"), { planTest(9, QStringLiteral("Symbol Addition"), 2) }),
        plan(QStringLiteral("A - imp.")) };
    const QString exported = path(QStringLiteral("a.pln"));
    ASSERT_TRUE(model.ExportPlan(0, exported));
    EXPECT_EQ(readAll(exported), writePlanRecord(model.TrainingPlans[0]));
    // Index 5 is past the two plans, so export fails.
    EXPECT_FALSE(model.ExportPlan(5, path(QStringLiteral("none.pln"))));

    // Import returns how many plans it added; the plan is appended, the file saved, and the view
    // told only to refresh the list.
    EXPECT_EQ(model.ImportPlan(exported), 1);
    ASSERT_EQ(model.TrainingPlans.size(), 3u);
    const TrainingPlan& imported = model.TrainingPlans[2];
    // Both "A" and "A - imp." exist, so the name grows until it is free.
    EXPECT_EQ(imported.Name, QStringLiteral("A - imp. - imp."));
    EXPECT_NE(imported.PlanID, model.TrainingPlans[0].PlanID) << "a used id would share the plan's runs";
    EXPECT_FALSE(imported.PlanID.isEmpty());
    EXPECT_EQ(imported.Tests, model.TrainingPlans[0].Tests);
    EXPECT_EQ(view.calls, QStringList({ QStringLiteral("list") }));
    EXPECT_EQ(readPlanRecords(readAll(datPath())).plans, model.TrainingPlans);
}

TEST_F(PlanFileTest, ImportOfSeveralPlansNamesEachUniquelyAndMapsTestsByName)
{
    const TrainingPlan before = plan(QStringLiteral("X"), { planTest(0, QStringLiteral("a/b/q Test"), 3) });
    model.TrainingPlans = { before };
    const QString file = path(QStringLiteral("many.pln"));
    // A TEST record without a PLAN record before it, then two plans.
    const TrainingPlan holder
        = plan(QStringLiteral("h"), { planTest(1, QStringLiteral("Acoustical Memory Test"), 1) });
    // The PLAN record of "h" is the same with or without tests, so cutting its length off the
    // front of the full record leaves just the TEST record bytes.
    const QByteArray strayTest
        = writePlanRecord(holder).mid(writePlanRecord(plan(QStringLiteral("h"))).size());
    // The second plan was written where the ids differ; one of its tests is not installed here.
    const TrainingPlan foreign = plan(QStringLiteral("X"),
        { planTest(3, QStringLiteral("Symbol Addition"), 2),
            planTest(24, QStringLiteral("Removed Add-on"), 2) });
    writeAll(file, strayTest + writePlanRecords({ plan(QStringLiteral("X")), foreign }));
    model.CurrentPlanIndex = 0;
    model.CurrentPlanTestIndex = 0;

    // Two plans count and the stray test belongs to none. Each imported name is checked against
    // plans added earlier in the same import, so the second X grows a second suffix; Symbol
    // Addition maps from 3 to 9 and the uninstalled test is dropped.
    EXPECT_EQ(model.ImportPlan(file), 2);
    ASSERT_EQ(model.TrainingPlans.size(), 3u);
    EXPECT_EQ(model.TrainingPlans[0], before); // the stray TEST record does not land here
    EXPECT_EQ(model.TrainingPlans[1].Name, QStringLiteral("X - imp."));
    EXPECT_EQ(model.TrainingPlans[2].Name, QStringLiteral("X - imp. - imp."));
    ASSERT_EQ(model.TrainingPlans[2].Tests.size(), 1u);
    EXPECT_EQ(model.TrainingPlans[2].Tests[0].TestID, 9);
    EXPECT_EQ(model.CurrentPlanIndex, 0); // the import leaves the selection alone
    EXPECT_EQ(readPlanRecords(readAll(datPath())).plans, model.TrainingPlans);

    // A file that is not there imports nothing and saves nothing.
    const QByteArray saved = readAll(datPath());
    EXPECT_EQ(model.ImportPlan(path(QStringLiteral("missing.pln"))), 0);
    EXPECT_EQ(model.TrainingPlans.size(), 3u);
    EXPECT_EQ(readAll(datPath()), saved);
}

TEST(PlanFileName, ExportExtension)
{
    // .pln is appended unless the name already ends in lower-case .pln after at least one other
    // character; the check is case-sensitive.
    const struct {
        const char* typed;
        const char* result;
    } cases[] = {
        { "abc", "abc.pln" },
        { "abc.pln", "abc.pln" },
        { "abc.PLN", "abc.PLN.pln" },
        { ".pln", ".pln.pln" },
        { "x.pl", "x.pl.pln" },
        { "a.pln.txt", "a.pln.txt.pln" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithPlanFileExtension(QString::fromLatin1(c.typed)), QString::fromLatin1(c.result))
            << c.typed;
}

TEST_F(PlanFileTest, ASaveThatFailsIsReported)
{
    FakePrompts prompts;
    model.setPrompts(&prompts);
    model.TrainingPlans = { plan(QStringLiteral("A")) };
    // A folder that does not exist makes the write fail.
    model.file().setFolder(m_dir.filePath(QStringLiteral("no/such/folder")));
    EXPECT_FALSE(model.SaveTrainingPlans());
    // The failure is shown once through the prompts.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(model.TrainingPlans.size(), 1u) << "the plans stay in memory";
}
