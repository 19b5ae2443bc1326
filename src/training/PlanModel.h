#pragma once
// The training plans in memory, the selection that the training-plan tab and the plan
// runs share, and the operations on plans.
//
// The table is read from the plan file each time the tab opens and written whole after
// every change. Operations that the tab refreshes and saves for itself leave that to
// their caller; DeletePlan, RemovePlanTest, MovePlanTest and ImportPlan save and refresh
// themselves. Everything runs on the UI thread.
#include "core/ProgramState.h"
#include "core/Types.h"
#include "training/PlanFile.h"
#include "training/PlanServices.h"
#include "training/PlanTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

class TestTable;
class TimeSource;

enum class PlanNameCheck {
    Ok,
    Exists, // another plan has this name (exact comparison)
    HasDoubleQuote, // the plan file could not hold it
};

class PlanModel {
public:
    // Works with the given test table (names and kinds of the installed tests).
    explicit PlanModel(const TestTable& tests);

    std::vector<TrainingPlan> TrainingPlans;
    int16 CurrentPlanIndex = 0; // the selected plan
    int16 CurrentPlanTestIndex = 0; // the selected test of the selected plan
    int16 PlanRunTestIndex = 0; // the test a plan run has started; -1 once handled
    int16 PlanRunDateIndex = 0; // NextDateIndex of the plan at the latest plan run
    // The program-wide plan id that every booked run carries; the main window's tab
    // switch empties it.
    QString& CurrentPlanID = program().CurrentPlanID;

    void setPrompts(PlanPrompts* prompts) { m_prompts = prompts; }
    void setView(PlanView* view) { m_view = view; }
    void setClock(const TimeSource* clock) { m_clock = clock; } // null: the program-wide one
    PlanPrompts* prompts() const { return m_prompts; }
    PlanView* view() const { return m_view; }
    QDateTime now() const;
    const TestTable& tests() const { return m_tests; }
    PlanFile& file() { return m_file; }

    // The plan at CurrentPlanIndex and its test at CurrentPlanTestIndex; null when there
    // is none.
    TrainingPlan* selectedPlan();
    const TrainingPlan* selectedPlan() const;
    PlanTest* selectedPlanTest();

    // Appends a plan with the defaults and a new id, and selects it.
    void NewPlan(const QString& name);
    // Appends a full copy of the selected plan (progress included) under a new id and
    // the given name, and selects it. Nothing happens without plans.
    void CopyPlan(const QString& name);
    // Removes the plan; selects the plan that followed it, or the first. Refreshes, saves.
    void DeletePlan(int index);
    // After the user's Yes: a new id and the progress of the plan and its tests reset.
    // Returns false when nothing changed (No, or no such plan).
    bool EmptyPlan(int index);
    // Removes a test of the selected plan; an open cycle restarts. Refreshes, saves.
    void RemovePlanTest(int testIndex);
    // Two random numbers 0..9999 joined, unused by any plan.
    QString NewPlanID() const;

    // The check of a new name for the plan at skipIndex (-1 for a new plan or a copy).
    PlanNameCheck CheckPlanName(const QString& name, int skipIndex = -1) const;
    static QString PlanNameMessage(PlanNameCheck check);

    // Swaps two tests of the selected plan. Refreshes, saves.
    void MovePlanTest(int a, int b);
    // Names of the tests the selected plan can take: every installed test it does not
    // hold yet, except the external knowledge program; in id order.
    QStringList AddableTestNames() const;
    // Appends the named tests (in the given order) with their default goal and passes,
    // and restarts an open cycle. Neither saves nor refreshes.
    void AddPlanTests(const QStringList& names);
    // Sets PassesRequired and moves every test's PassesLeft by the difference (not below
    // 0). Neither saves nor refreshes.
    void ChangePassesRequired(int16 passes);

    // Replaces the table by the plan file's content, sets the test ids from the names and
    // drops the tests whose test is no longer installed (saving once if it dropped any).
    PlanFileLoad LoadTrainingPlans();
    bool SaveTrainingPlans();
    // Appends the plans of a single-plan file (stray tests before its first plan are
    // dropped), sets their test ids from the names as a load does, gives each plan a name
    // no other plan has, saves and refills the plan list.
    // Returns the number of plans added; nothing happens when the file cannot be read.
    int ImportPlan(const QString& path);
    // Writes the plan at index to a single-plan file.
    bool ExportPlan(int index, const QString& path);

    // The date and choice logic on the selected plan at the present moment.
    int16 GetNextPlanTestInOrder() const;
    int16 GetRandomPlanTest() const;
    bool IsTrainingDateReached(int testIndex) const;
    int16 GetNextTrainingDateIndex() const;
    bool IsNowBetweenDates(int day1, int time1, int day2, int time2) const;

private:
    // Removes a test of a plan and restarts an open cycle, without save or refresh.
    void removeTest(int planIndex, int testIndex);
    void restartCycle(TrainingPlan& plan);
    // Sets the test ids of a plan from the test names and removes the tests that are not
    // installed. True when it removed any.
    bool applyInstalledTests(int planIndex);

    const TestTable& m_tests;
    PlanFile m_file;
    PlanPrompts* m_prompts = nullptr;
    PlanView* m_view = nullptr;
    const TimeSource* m_clock = nullptr;
};

// The program's plans, on the program's test table.
PlanModel& planModel();

// The plans of a single-plan file with the ids that clash with `existing` or with each
// other replaced by fresh ones from `newId` (called until it gives an unused id).
// Returns true when any id changed.
template <typename NewId>
bool GiveImportedPlansFreeIds(std::vector<TrainingPlan>& imported, const std::vector<TrainingPlan>& existing,
    NewId newId)
{
    bool changed = false;
    auto used = [&](const QString& id, std::size_t self) {
        for (const TrainingPlan& p : existing)
            if (p.PlanID == id)
                return true;
        for (std::size_t i = 0; i < imported.size(); ++i)
            if (i != self && imported[i].PlanID == id)
                return true;
        return false;
    };
    for (std::size_t k = 0; k < imported.size(); ++k) {
        // Only a later plan of the file gives way to an earlier one with the same id.
        bool clash = false;
        for (const TrainingPlan& p : existing)
            clash = clash || p.PlanID == imported[k].PlanID;
        for (std::size_t i = 0; i < k; ++i)
            clash = clash || imported[i].PlanID == imported[k].PlanID;
        if (!clash)
            continue;
        QString id;
        do
            id = newId();
        while (used(id, k));
        imported[k].PlanID = id;
        changed = true;
    }
    return changed;
}

} // namespace cv
