#pragma once
// The module of a test family (mod<Code>) and the road of a run through its windows:
//
//   OpenTest -> settings dialog (OK: checks, store, save) -> run window (countdown,
//   clock, tasks) -> evaluation -> RunOutcome -> result window + booking, or in
//   participant mode the result message -> result window closed -> CloseTest ->
//   TestFinished.
//
// The knowledge road (setKnowledgeRoad()) differs: OpenTest loads the run window first,
// which opens the settings dialog over itself; the dialog's OK starts the run in that
// window without countdown or Pause; the result is shown in the run window, whose own
// close button ends the road with CloseTest, and the dialog's close box unloads the run
// window as well.
//
// A family derives from this class, names its settings table and creates its three
// windows; everything else of the road is here. The module holds the family's settings
// values (its settings globals) and the single instances of its windows.
//
// A new run starts clear of earlier ones: OpenTest first closes the boxes that run windows
// of ended runs, of any family, still have open, and those windows go.
//
// OpenTest and CloseTest are safe to call twice: OpenTest leaves a run under way alone,
// CloseTest ignores a nested call (the result window's unload during CloseTest) and,
// called again afterwards, only enables the main window and clears the run flags again.
#include "RunContext.h"
#include "RunOutcome.h"
#include "SettingsTable.h"

#include "registry/TestFamily.h"

#include <QPixmap>
#include <QPointer>

namespace cv {

class ConfigValidators;
class ResultWindowBase;
class RunWindowBase;
class SettingsDialogBase;

class TestModuleBase : public TestFamily {
public:
    // Where a run's result is shown: the result window, the run window itself (its
    // review layout; the family ends the road with CloseTest), or nowhere (the road ends
    // right after the booking).
    enum class ResultPlace { ResultWindow, RunWindow, None };

    // Taken from the test table's row for the id, so each fact lives there only.
    struct Identity {
        int16 fixedId = 0; // test id without add-ons
        QString code; // "ABQ"; also the settings section
        int16 windowNumber = 0; // drawn button ids n * 100 + 1 and + 2
        int16 helpPage = 0;
        QString durationKey; // the table entry that gives the run's seconds
    };
    static Identity identityOf(int16 fixedId, const QString& durationKey);

    // The family of test `fixedId`; `durationKey` names the table entry of the run's
    // seconds.
    TestModuleBase(int16 fixedId, const QString& durationKey, const SettingsTable& table);
    ~TestModuleBase() override;

    QString code() const override { return m_identity.code; }
    int16 fixedId() const { return m_identity.fixedId; }
    int16 windowNumber() const { return m_identity.windowNumber; }
    int16 helpPage() const { return m_identity.helpPage; }
    const QString& durationKey() const { return m_identity.durationKey; }
    const SettingsTable& settingsTable() const { return m_table; }
    SettingValues& settings() { return m_settings; }
    const SettingValues& settings() const { return m_settings; }

    void OpenTest() override;
    void CloseTest() override;
    void LoadConfig() override;
    void SaveConfig() override;
    // Loads the settings dialog (for the instructor, who fills and shows it).
    TestSettingsDialog* GetStartForm() override;
    // Loads the result window (for the instructor's result view).
    TestResultWindow* GetResultForm() override;
    void stopRunTimers() override;

    // The details panel's 200 x 150 picture of the family's run window, rendered from a
    // run window of its own (not the running one); null when the family shows none.
    static constexpr QSize DetailsPictureSize { 200, 150 };
    QPixmap detailsPicture();

    // The family's windows while they are loaded.
    SettingsDialogBase* startForm() const;
    RunWindowBase* runWindow() const;
    ResultWindowBase* resultWindow() const;

    // Step 7 of the dialog's OK: loads the run window for `seconds` and shows it. While
    // TestRunning is clear no run starts: the window is unloaded and null returned. On the
    // knowledge road the run starts in the window that is already open.
    RunWindowBase* startRun(int seconds);
    // Knowledge road: the run window takes no input and the settings dialog opens over
    // it (its loading, and again when the user goes back to the settings after a result).
    void openSettingsOverRunWindow();
    // The settings dialog was closed by the user (not in the instructor's modes).
    void startFormClosedByUser();
    bool knowledgeRoad() const { return m_knowledgeRoad; }
    // The end of an evaluation: the result message in participant mode, otherwise the
    // result window, the booking and the main window's refresh.
    void deliverOutcome(RunWindowBase* window, const RunOutcome& outcome);

    // Why the participant's received configuration cannot run; empty when it can.
    QString participantConfigProblem() const;

    // Puts the family into the program's family table and the participant's checks;
    // its runs use `context` from now on.
    void registerWith(FamilyTable& families, ConfigValidators& validators, RunContext& context);
    RunContext& context() const { return *m_context; }

    ResultPlace resultPlace() const { return m_resultPlace; }

protected:
    void setResultPlace(ResultPlace place) { m_resultPlace = place; }
    // The knowledge road; its results are shown in the run window.
    void setKnowledgeRoad()
    {
        m_knowledgeRoad = true;
        m_resultPlace = ResultPlace::RunWindow;
    }
    // Runs first in OpenTest (the a/b/q module clears its settings here).
    virtual void beforeOpen() { }
    virtual SettingsDialogBase* createStartForm() = 0;
    virtual RunWindowBase* createRunWindow() = 0;
    virtual ResultWindowBase* createResultWindow() = 0;

private:
    SettingsDialogBase* loadStartForm();
    ResultWindowBase* loadResultWindow();

    Identity m_identity;
    const SettingsTable& m_table;
    SettingValues m_settings;
    QPointer<SettingsDialogBase> m_startForm;
    QPointer<RunWindowBase> m_runWindow;
    QPointer<ResultWindowBase> m_resultWindow;
    bool m_closing = false;
    RunContext* m_context = nullptr;
    ResultPlace m_resultPlace = ResultPlace::ResultWindow;
    bool m_knowledgeRoad = false;
};

// Hides a window and deletes it from the event loop (never inside its own handler); a
// window with a box open is freed of the box first and goes once its handler has
// returned from it.
void UnloadWindow(QWidget* window);

} // namespace cv
