/*
 * Holds the plan table and the selection indexes and carries out the edits of the training-plan
 * tab, reaching the disk through m_file, the user through m_prompts and the tab's display through
 * m_view. m_view may be null, and then refreshes are skipped; without m_prompts, save failures go
 * unreported and EmptyPlan does nothing. Most operations leave CurrentPlanIndex and
 * CurrentPlanTestIndex on a usable row after the table changes, and each save writes the whole
 * table. The due-test and date questions at the end pass the selected plan and now() to the free
 * functions of the same names.
 */
#include "PlanModel.h"

#include "core/Random.h"
#include "registry/TestTable.h"
#include "registry/TimeStamps.h"
#include "training/NextPlanTest.h"
#include "training/PlanRecords.h"
#include "training/Schedule.h"

#include <algorithm>
#include <utility>

namespace cv {

PlanModel& planModel()
{
    // Built on the first call, on the program's test table, and shared from then on.
    static PlanModel model(testTable());
    return model;
}

PlanModel::PlanModel(const TestTable& tests)
    : m_tests(tests)
{
}

QDateTime PlanModel::now() const
{
    // A clock given with setClock replaces timeSource(), so the date logic can be run at a fixed
    // moment.
    return (m_clock ? *m_clock : timeSource()).currentDateTime();
}

TrainingPlan* PlanModel::selectedPlan()
{
    // Any index outside the table, including the 0 left after the last plan is deleted, yields
    // null, so callers check the pointer and not the index.
    return CurrentPlanIndex >= 0 && CurrentPlanIndex < int(TrainingPlans.size())
        ? &TrainingPlans[CurrentPlanIndex]
        : nullptr;
}

const TrainingPlan* PlanModel::selectedPlan() const
{
    // The cast only shares the bounds check; the non-const version changes nothing.
    return const_cast<PlanModel*>(this)->selectedPlan();
}

PlanTest* PlanModel::selectedPlanTest()
{
    TrainingPlan* plan = selectedPlan();
    return plan && plan->hasTest(CurrentPlanTestIndex) ? &plan->Tests[CurrentPlanTestIndex] : nullptr;
}

void PlanModel::NewPlan(const QString& name)
{
    TrainingPlan plan;
    plan.PlanID = NewPlanID();
    plan.Name = name;
    plan.RandomOrder = false;
    plan.PassesRequired = DefaultPassesRequired;
    plan.RepeatMinutes = DefaultRepeatMinutes;
    // A CyclePosition of -1 makes the in-order scan start at the first test and makes restartCycle
    // leave the plan alone.
    plan.CyclePosition = -1;
    plan.NextDateIndex = -1;
    TrainingPlans.push_back(std::move(plan));
    CurrentPlanIndex = int16(TrainingPlans.size() - 1);
    CurrentPlanTestIndex = 0;
}

void PlanModel::CopyPlan(const QString& name)
{
    const TrainingPlan* source = selectedPlan();
    if (!source)
        return;
    // The copy keeps the tests with their PassesLeft, run times and DoneInCycle flags.
    TrainingPlan copy = *source;
    // The new id must differ from the source's as well, which is still in the table.
    copy.PlanID = NewPlanID();
    copy.Name = name;
    TrainingPlans.push_back(std::move(copy));
    CurrentPlanIndex = int16(TrainingPlans.size() - 1);
    CurrentPlanTestIndex = 0;
}

void PlanModel::DeletePlan(int index)
{
    if (index < 0 || index >= int(TrainingPlans.size()))
        return;
    TrainingPlans.erase(TrainingPlans.begin() + index);
    // Deleting plan 2 of 5 selects the plan that moved into slot 2; deleting the last one selects
    // 0, which selectedPlan turns into null once the table is empty.
    CurrentPlanIndex = index < int(TrainingPlans.size()) ? int16(index) : int16(0);
    CurrentPlanTestIndex = 0;
    if (m_view) {
        m_view->ShowPlanList(false);
        m_view->ShowPlanTests();
        m_view->ShowPlanProperties();
    }
    SaveTrainingPlans();
}

bool PlanModel::EmptyPlan(int index)
{
    if (index < 0 || index >= int(TrainingPlans.size()))
        return false;
    TrainingPlan& plan = TrainingPlans[std::size_t(index)];
    const QString question
        = QStringLiteral("Are you sure to empty the training plan '") + plan.Name + QStringLiteral("'?");
    // Without a prompt object nothing is asked and nothing is reset.
    if (!m_prompts || !m_prompts->askYesNo(question, QStringLiteral("empty training plan"), false))
        return false;
    // A fresh id separates the emptied plan from the runs booked under its old id.
    plan.PlanID = NewPlanID();
    plan.CyclePosition = -1;
    plan.LastTrainingTime.clear();
    plan.NextDateIndex = -1;
    for (PlanTest& t : plan.Tests) {
        // Each test starts again with the full PassesRequired, so IsPlanTestDue finds it due at
        // once when that is above 0.
        t.PassesLeft = plan.PassesRequired;
        t.DoneInCycle = false;
        t.LastDateIndex = -1;
        t.LastRunTime.clear();
    }
    m_prompts->showMessage(
        QStringLiteral("Training plan and tests were resetted."), QString(), PlanPrompts::Icon::Information);
    return true;
}

void PlanModel::restartCycle(TrainingPlan& plan)
{
    // Only an open cycle (position 0 or more) restarts; NextDateIndex then steps back by one,
    // except at -32768, the int16 minimum, where it stays so it cannot wrap.
    if (plan.CyclePosition < 0)
        return;
    plan.CyclePosition = -1;
    if (plan.NextDateIndex > -32768)
        --plan.NextDateIndex;
}

void PlanModel::removeTest(int planIndex, int testIndex)
{
    TrainingPlan& plan = TrainingPlans[std::size_t(planIndex)];
    if (!plan.hasTest(testIndex))
        return;
    plan.Tests.erase(plan.Tests.begin() + testIndex);
    // The test that moved into the removed slot becomes the selected one; removing the last test
    // selects 0.
    CurrentPlanTestIndex = plan.hasTest(testIndex) ? int16(testIndex) : int16(0);
    restartCycle(plan);
}

void PlanModel::RemovePlanTest(int testIndex)
{
    TrainingPlan* plan = selectedPlan();
    if (!plan || !plan->hasTest(testIndex))
        return;
    removeTest(CurrentPlanIndex, testIndex);
    if (m_view)
        m_view->ShowPlanTests();
    // The refresh selects a row of its own; the test that moved into the removed one's
    // place is the selected test.
    CurrentPlanTestIndex = plan->hasTest(testIndex) ? int16(testIndex) : int16(0);
    SaveTrainingPlans();
}

QString PlanModel::NewPlanID() const
{
    for (;;) {
        // Each half is written without leading zeros, so 12 and 345 give "12345", as do 1 and
        // 2345; the loop draws again until the text matches no plan in the table.
        const int16 first = RandomInteger(0, 9999);
        const int16 second = RandomInteger(0, 9999);
        const QString id = QString::number(first) + QString::number(second);
        const bool used = std::any_of(TrainingPlans.begin(), TrainingPlans.end(),
            [&](const TrainingPlan& p) { return p.PlanID == id; });
        if (!used)
            return id;
    }
}

PlanNameCheck PlanModel::CheckPlanName(const QString& name, int skipIndex) const
{
    // The duplicate check comes first, so a taken name that also holds a quote reports Exists;
    // skipIndex lets a renamed plan keep its own name.
    for (int i = 0; i < int(TrainingPlans.size()); ++i)
        if (i != skipIndex && TrainingPlans[std::size_t(i)].Name == name)
            return PlanNameCheck::Exists;
    if (name.contains(QLatin1Char('"')))
        return PlanNameCheck::HasDoubleQuote;
    return PlanNameCheck::Ok;
}

QString PlanModel::PlanNameMessage(PlanNameCheck check)
{
    switch (check) {
    case PlanNameCheck::Exists:
        return QStringLiteral("This name already exists!");
    case PlanNameCheck::HasDoubleQuote:
        return QStringLiteral("A name must not contain a double quote (\")!");
    case PlanNameCheck::Ok:
        break;
    }
    return QString();
}

void PlanModel::MovePlanTest(int a, int b)
{
    TrainingPlan* plan = selectedPlan();
    if (!plan)
        return;
    // Out-of-range indexes leave the order as it is, yet the list is still refreshed and the table
    // saved.
    if (plan->hasTest(a) && plan->hasTest(b))
        std::swap(plan->Tests[std::size_t(a)], plan->Tests[std::size_t(b)]);
    if (m_view)
        m_view->ShowPlanTests();
    SaveTrainingPlans();
}

QStringList PlanModel::AddableTestNames() const
{
    QStringList names;
    const TrainingPlan* plan = selectedPlan();
    const QString external = m_tests.name(int16(m_tests.TestCount() + 3));
    for (int i = 0; i < m_tests.size(); ++i) {
        const QString& name = m_tests.TestNames[i];
        // Held means the plan has a test with the id looked up for this name, so the comparison
        // goes by id, not by the stored TestName.
        const int16 id = m_tests.GetTestIdByName(name);
        const bool held = plan && std::any_of(plan->Tests.begin(), plan->Tests.end(), [&](const PlanTest& t) {
            return t.TestID == id;
        });
        if (held || name == external)
            continue;
        names.append(name);
    }
    return names;
}

void PlanModel::AddPlanTests(const QStringList& names)
{
    TrainingPlan* plan = selectedPlan();
    if (!plan)
        return;
    for (const QString& name : names) {
        const int16 id = m_tests.GetTestIdByName(name);
        // Names the table does not know are passed over; names the plan already holds are not
        // filtered here, only AddableTestNames leaves them out.
        if (id < 0)
            continue;
        PlanTest t;
        t.TestID = id;
        t.PassesLeft = plan->PassesRequired;
        // Knowledge tests get a goal of 0, all others DefaultAptitudeTarget.
        t.Target = m_tests.isKnowledge(id) ? 0.0f : DefaultAptitudeTarget;
        t.LastDateIndex = -1;
        t.TestName = m_tests.name(id);
        plan->Tests.push_back(std::move(t));
    }
    restartCycle(*plan);
}

void PlanModel::ChangePassesRequired(int16 passes)
{
    TrainingPlan* plan = selectedPlan();
    if (!plan)
        return;
    // Raising 3 to 5 turns 1 left into 3; lowering 5 to 3 turns 1 left into 0, not -1; a result
    // above 32767 leaves that test unchanged.
    const int difference = int(passes) - int(plan->PassesRequired);
    plan->PassesRequired = passes;
    for (PlanTest& t : plan->Tests) {
        const int left = std::max(0, int(t.PassesLeft) + difference);
        if (left <= 32767)
            t.PassesLeft = int16(left);
    }
}

bool PlanModel::applyInstalledTests(int planIndex)
{
    // Ids move when add-ons come and go; the names say which test is meant.
    for (PlanTest& t : TrainingPlans[std::size_t(planIndex)].Tests) {
        // The search runs from the end, so with two equal names the higher index wins; a name not
        // found keeps the TestID as read.
        for (int i = m_tests.size() - 1; i >= 0; --i) {
            if (m_tests.TestNames[i] == t.TestName) {
                t.TestID = int16(i);
                break;
            }
        }
    }
    bool removed = false;
    for (int i = 0; i < int(TrainingPlans[std::size_t(planIndex)].Tests.size());) {
        // i advances only when nothing was removed, because the next test slides into slot i;
        // after a removal CurrentPlanIndex ends at 0.
        if (m_tests.IsUnknownTestName(TrainingPlans[std::size_t(planIndex)].Tests[std::size_t(i)].TestName)) {
            CurrentPlanIndex = int16(planIndex);
            removeTest(planIndex, i);
            CurrentPlanIndex = 0;
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

PlanFileLoad PlanModel::LoadTrainingPlans()
{
    PlanFileLoad result = m_file.load();
    // The table is replaced whatever the outcome, so a KeptAside or Unreadable result leaves no
    // plans in memory.
    TrainingPlans = std::move(result.plans);
    result.plans.clear();

    bool removed = false;
    // applyInstalledTests stands before ||, so every plan is processed even once removed is true.
    for (int p = 0; p < int(TrainingPlans.size()); ++p)
        removed = applyInstalledTests(p) || removed;
    // One save for all removals, so the backup keeps the file as it was before the load.
    if (removed)
        SaveTrainingPlans();
    return result;
}

bool PlanModel::SaveTrainingPlans()
{
    if (m_file.save(TrainingPlans))
        return true;
    // The plans stay in memory; the user must know that they did not reach the disk.
    if (m_prompts) {
        // lastError() is the reason from the PlanFile, including the refusal after an unreadable
        // file.
        m_prompts->showMessage(QStringLiteral("The training plans could not be saved (%1). Your changes are kept "
                                              "until the program ends and saved with the next change that can be "
                                              "written.")
                                   .arg(m_file.lastError()),
            QString(), PlanPrompts::Icon::Exclamation);
    }
    return false;
}

int PlanModel::ImportPlan(const QString& path)
{
    auto read = readPlanFile(path);
    if (!read || read->plans.empty())
        return 0;
    // A value read without quotes may hold a double quote, which the plan file cannot
    // hold. It becomes an apostrophe now, so that the name check below sees the names
    // as they will be written and two plans never come out with one name.
    for (TrainingPlan& plan : read->plans)
        CleanPlanTexts(plan);
    // A plan id already in use here would share its booked runs with the other plan:
    // such plans come in under new ids.
    GiveImportedPlansFreeIds(read->plans, TrainingPlans, [this] { return NewPlanID(); });
    // The index of the first imported plan, used to visit just the new ones and to count them.
    const std::size_t first = TrainingPlans.size();
    TrainingPlans.insert(TrainingPlans.end(), read->plans.begin(), read->plans.end());
    // The ids in the file belong to the installation that wrote it: take them from the
    // names now, so that a run of the imported plan starts the test its name says.
    const int16 planIndex = CurrentPlanIndex;
    const int16 testIndex = CurrentPlanTestIndex;
    for (std::size_t k = first; k < TrainingPlans.size(); ++k)
        applyInstalledTests(int(k));
    // applyInstalledTests moves the selection to plan 0 whenever it drops a test; the selection
    // from before the import is put back.
    CurrentPlanIndex = planIndex;
    CurrentPlanTestIndex = testIndex;
    for (std::size_t k = first; k < TrainingPlans.size(); ++k) {
        QString& name = TrainingPlans[k].Name;
        // Each imported name gains " - imp." until no other plan, old or imported, has it: next to
        // an existing "A" and "A - imp.", an imported "A" becomes "A - imp. - imp.".
        for (;;) {
            bool clash = false;
            for (std::size_t i = 0; i < TrainingPlans.size() && !clash; ++i)
                clash = i != k && TrainingPlans[i].Name == name;
            if (!clash)
                break;
            name += QStringLiteral(" - imp.");
        }
    }
    SaveTrainingPlans();
    if (m_view)
        m_view->ShowPlanList(false);
    // Every plan read from the file is added, so this is the number of plans in it.
    return int(TrainingPlans.size() - first);
}

bool PlanModel::ExportPlan(int index, const QString& path)
{
    if (index < 0 || index >= int(TrainingPlans.size()))
        return false;
    // The write's error text is not passed on; the caller sees only true or false.
    return writeSinglePlanFile(TrainingPlans[std::size_t(index)], path);
}

int16 PlanModel::GetNextPlanTestInOrder() const
{
    const TrainingPlan* plan = selectedPlan();
    return plan ? cv::GetNextPlanTestInOrder(*plan, now()) : int16(-1);
}

int16 PlanModel::GetRandomPlanTest() const
{
    const TrainingPlan* plan = selectedPlan();
    return plan ? cv::GetRandomPlanTest(*plan, now()) : int16(-1);
}

bool PlanModel::IsTrainingDateReached(int testIndex) const
{
    const TrainingPlan* plan = selectedPlan();
    // Without a selected plan the training date counts as reached.
    return !plan || cv::IsTrainingDateReached(*plan, testIndex, now());
}

int16 PlanModel::GetNextTrainingDateIndex() const
{
    const TrainingPlan* plan = selectedPlan();
    return plan ? cv::GetNextTrainingDateIndex(*plan) : int16(-1);
}

bool PlanModel::IsNowBetweenDates(int day1, int time1, int day2, int time2) const
{
    return cv::IsNowBetweenDates(day1, time1, day2, time2, now());
}

} // namespace cv
