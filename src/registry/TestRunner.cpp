/*
 * Routes a test id to whatever runs it and keeps the run flags consistent on every road that ends
 * a run. kindOf splits the id space using the program's TestCount and KnowledgeTestCount.
 * StartTest uses that split to open a family, launch an add-on, or run the external knowledge
 * program through the hooks. Every run ends in TestFinished or RunEndedWithoutResult. For add-ons,
 * the description file is read before and after the run, and only a result that changed is parsed
 * and booked into the result store.
 */
#include "TestRunner.h"

#include "core/Addons.h"
#include "core/ExternalPrograms.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "registry/ResultStore.h"
#include "registry/TestFamily.h"
#include "registry/TestTable.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace cv {

TestRunner& testRunner()
{
    static TestRunner runner(program(), familyTable(), addons(), resultStore());
    return runner;
}

TestRunner::TestRunner(ProgramState& state, FamilyTable& families, const AddonList& addons, ResultStore& store)
    : m_state(state)
    , m_families(families)
    , m_addons(addons)
    , m_store(store)
{
    hooks.runAddon = [](const QString& program, const QStringList& arguments) {
        ShellAndWait(program, arguments, false, false, false);
    };
    hooks.runExternalKnowledge = [](const QString& program) { RunExternalModule(program); };
}

// Worked example with TestCount 25 and KnowledgeTestCount 8. Ids below BuiltInAptitudeCount are
// built-in aptitude tests, and ids from there up to 24 are aptitude add-ons. Ids 25 to 27 are
// built-in knowledge tests and 28 is the external knowledge program. Ids 29 to 32 are knowledge
// add-ons, and anything else is None.
TestKind TestRunner::kindOf(int16 id) const
{
    const int testCount = m_state.TestCount;
    const int knowledgeCount = m_state.KnowledgeTestCount;
    if (id >= 0 && id < test_ids::BuiltInAptitudeCount)
        return TestKind::BuiltInAptitude;
    if (id >= test_ids::BuiltInAptitudeCount && id < testCount)
        return TestKind::AptitudeAddon;
    if (id >= testCount && id <= testCount + 2)
        return TestKind::BuiltInKnowledge;
    if (id == testCount + 3)
        return TestKind::ExternalKnowledge;
    if (id >= testCount + 4 && id < testCount + knowledgeCount)
        return TestKind::KnowledgeAddon;
    return TestKind::None;
}

int16 TestRunner::fixedIdOf(int16 id) const
{
    switch (kindOf(id)) {
    case TestKind::BuiltInAptitude:
        return id;
    case TestKind::BuiltInKnowledge:
    case TestKind::ExternalKnowledge:
        // Knowledge ids are shifted back into the fixed id space by counting from KRe. With
        // TestCount 25, id 28 maps to KRe + 3, whatever the number of aptitude add-ons.
        return static_cast<int16>(id - m_state.TestCount + test_ids::KRe);
    default:
        return -1;
    }
}

QString TestRunner::externalKnowledgeProgram() const
{
    return m_state.paths.resolve(QStringLiteral("/wissen"));
}

void TestRunner::StartTest(int16 id)
{
    // The flag is set before the dispatch, because OpenTest relies on TestRunning already being
    // true.
    m_state.flags.TestRunning = true;
    switch (kindOf(id)) {
    case TestKind::BuiltInAptitude:
    case TestKind::BuiltInKnowledge:
        if (TestFamily* family = m_families.family(fixedIdOf(id)))
            family->OpenTest();
        else
            RunEndedWithoutResult(); // a family that is not part of this build
        break;
    case TestKind::AptitudeAddon:
    case TestKind::KnowledgeAddon:
        RunUpgradeTest(id);
        break;
    case TestKind::ExternalKnowledge:
        if (hooks.runExternalKnowledge)
            hooks.runExternalKnowledge(externalKnowledgeProgram());
        // The program reports nothing: the run ends here, and a plan asks whether it counts.
        TestFinished();
        break;
    case TestKind::None:
        break;
    }
}

void TestRunner::AbortTest(int16 fixedId)
{
    m_state.flags.TestRunning = false;
    // Ids past WisGetriebe have no family with run windows, so they only clear the flag. For a
    // family, its timers are stopped before CloseTest so that none fires while the windows are
    // being torn down.
    if (fixedId < 0 || fixedId > test_ids::WisGetriebe)
        return;
    if (TestFamily* family = m_families.family(fixedId)) {
        family->stopRunTimers();
        family->CloseTest();
    }
}

void TestRunner::TestFinished()
{
    m_state.flags.TestRunning = false;
    if (!m_state.flags.PlanRunActive)
        return;
    if (hooks.HandlePlanTestResult)
        hooks.HandlePlanTestResult();
    // The plan receives each run once, whatever its handler did.
    m_state.flags.PlanRunActive = false;
}

// When booking fails, the notice shows both the store's file path and lastError(). The caller gets
// false either way.
bool TestRunner::BookResult(int16 id, int16 seconds, float percent)
{
    if (m_store.AddTestResult(id, seconds, percent))
        return true;
    if (hooks.notice) {
        hooks.notice(QStringLiteral("The result of this run could not be saved to the file \"%1\" (%2). It is kept "
                                    "until the program ends and saved with the next run that can be written.")
                         .arg(m_store.filePath(), m_store.lastError()));
    }
    return false;
}

void TestRunner::RunEndedWithoutResult()
{
    m_state.flags.endRun();
    if (hooks.RunEndedWithoutResult)
        hooks.RunEndedWithoutResult();
}

// Worked examples: "85,5;12.5" gives percent 85.5 and seconds 12, because nearbyint rounds half to
// even. "90;40000" and "90;-3" keep percent 90 but get seconds 0, since the rounded value is
// outside 0..32767. "70" has no second field, so seconds is 0. Blank or whitespace-only input
// returns false and leaves result untouched.
bool ParseAddonResult(const QString& value, AddonResult& result)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QStringList fields = trimmed.split(QLatin1Char(';'));
    result.percent = ToSingle(fields.value(0)).value_or(0.0f);
    const float seconds = ToSingle(fields.value(1)).value_or(0.0f);
    const double rounded = std::nearbyint(double(seconds));
    result.seconds = (rounded >= 0 && rounded <= std::numeric_limits<int16>::max()) ? int16(rounded) : int16(0);
    return true;
}

namespace {
struct DatSnapshot {
    bool exists = false;
    QDateTime modified;
    QString result;
};

// A missing path or a directory gives exists false with an empty result. Otherwise the file's
// modification time and the trimmed "Result" entry are recorded, so a later snapshot can be
// compared with this one.
DatSnapshot snapshot(const QString& dat)
{
    DatSnapshot s;
    const QFileInfo info(dat);
    if (!info.exists() || info.isDir())
        return s;
    s.exists = true;
    s.modified = info.lastModified();
    const auto items = ReadDescriptionFile(dat, { QStringLiteral("Result") });
    if (const auto it = items.find(QStringLiteral("Result")); it != items.end())
        s.result = it->second.trimmed();
    return s;
}
} // namespace

void TestRunner::RunUpgradeTest(int16 id)
{
    int index = -1;
    // The first add-on whose UpgradeTestIDs entry equals id is chosen. Its index then selects the
    // matching entries in UpgradePaths and UpgradeTypes.
    for (int i = 0; i < m_addons.size(); ++i) {
        if (m_addons.UpgradeTestIDs[i] == id) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        RunEndedWithoutResult();
        return;
    }
    const QString path = m_addons.UpgradePaths[index];
    const QString dat = DatFileName(path);
    const DatSnapshot before = snapshot(dat);

    // runAddon returns only after the add-on has ended, so TestRunning is true exactly for the
    // add-on's lifetime.
    m_state.flags.TestRunning = true;
    if (hooks.runAddon)
        hooks.runAddon(path, {});
    m_state.flags.TestRunning = false;

    // Only a result the add-on wrote during this run counts; a result left from an
    // earlier run is never booked twice.
    const DatSnapshot after = FileExists(path) ? snapshot(dat) : DatSnapshot();
    const bool fresh = after.exists && (after.modified != before.modified || after.result != before.result);
    AddonResult result;
    if (!fresh || !ParseAddonResult(after.result, result)) {
        RunEndedWithoutResult();
        return;
    }
    // Add-ons of type 1 have no result booked. Their run still refreshes the details and goes
    // through TestFinished, so a plan still counts it.
    if (m_addons.UpgradeTypes[index] != 1)
        BookResult(id, result.seconds, result.percent);
    if (hooks.UpdateTestDetails)
        hooks.UpdateTestDetails();
    TestFinished();
}

} // namespace cv
