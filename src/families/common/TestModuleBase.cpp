#include "TestModuleBase.h"

#include "ResultWindowBase.h"
#include "RunRoad.h"
#include "RunWindowBase.h"
#include "SettingsDialogBase.h"

#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/frmTools.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"
#include "seminar/TestRun.h"

namespace cv {

void UnloadWindow(QWidget* window)
{
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

TestModuleBase::Identity TestModuleBase::identityOf(int16 fixedId, const QString& durationKey)
{
    const BuiltInTest& row = builtInTests().at(std::size_t(fixedId));
    return { fixedId, QString::fromLatin1(row.code), row.windowNumber, row.helpPage, durationKey };
}

TestModuleBase::TestModuleBase(int16 fixedId, const QString& durationKey, const SettingsTable& table)
    : m_identity(identityOf(fixedId, durationKey))
    , m_table(table)
    , m_settings(table)
{
}

TestModuleBase::~TestModuleBase() = default;

SettingsDialogBase* TestModuleBase::startForm() const
{
    return m_startForm;
}

RunWindowBase* TestModuleBase::runWindow() const
{
    return m_runWindow;
}

ResultWindowBase* TestModuleBase::resultWindow() const
{
    return m_resultWindow;
}

void TestModuleBase::LoadConfig()
{
    m_table.load(settingsFile(), m_settings);
}

void TestModuleBase::SaveConfig()
{
    m_table.save(settingsFile(), m_settings);
}

QString TestModuleBase::participantConfigProblem() const
{
    const auto& hooks = externalProgramHooks();
    const QString config = hooks.participantTestConfig ? hooks.participantTestConfig() : QString();
    return m_table.checkConfigFields(SplitACConfig(config));
}

void TestModuleBase::registerWith(FamilyTable& families, ConfigValidators& validators)
{
    families.registerFamily(m_identity.fixedId, this);
    validators.registerValidator(m_identity.fixedId,
        [table = &m_table](const QStringList& fields) { return table->checkConfigFields(fields); });
}

SettingsDialogBase* TestModuleBase::loadStartForm()
{
    if (!m_startForm) {
        m_startForm = createStartForm();
        m_startForm->load();
    }
    return m_startForm;
}

ResultWindowBase* TestModuleBase::loadResultWindow()
{
    if (!m_resultWindow)
        m_resultWindow = createResultWindow();
    return m_resultWindow;
}

TestSettingsDialog* TestModuleBase::GetStartForm()
{
    return loadStartForm();
}

TestResultWindow* TestModuleBase::GetResultForm()
{
    return loadResultWindow();
}

void TestModuleBase::OpenTest()
{
    // A run under way, or one whose result is still shown, is left alone.
    if (m_runWindow && !m_runWindow->runEnded())
        return;
    if (m_resultWindow && m_resultWindow->isVisible())
        return;
    if (m_startForm && m_startForm->isVisible()) {
        m_startForm->raise();
        m_startForm->activateWindow();
        return;
    }

    const bool participant = program().flags.ACClientMode;
    if (participant) {
        // A configuration from the instructor passes the dialog's checks first.
        const QString problem = participantConfigProblem();
        if (!problem.isEmpty()) {
            ShowRoadMessage(nullptr,
                QStringLiteral("The test cannot start because its settings are not valid: ") + problem);
            testRunner().RunEndedWithoutResult();
            return;
        }
    }

    beforeOpen();
    if (m_startForm) // loaded for the instructor and never shown: start afresh
        UnloadWindow(m_startForm);
    m_startForm = nullptr;
    SettingsDialogBase* dialog = loadStartForm();
    if (participant) {
        dialog->cmdOK_Click();
        return;
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

RunWindowBase* TestModuleBase::startRun(int seconds)
{
    if (m_runWindow)
        UnloadWindow(m_runWindow); // an ended participant run waiting for its unload
    m_runWindow = createRunWindow();
    if (!m_runWindow->beginRun(seconds)) {
        // No run under way (it was ended meanwhile): the window builds nothing and goes.
        UnloadWindow(m_runWindow);
        m_runWindow = nullptr;
        return nullptr;
    }
    m_runWindow->show();
    m_runWindow->raise();
    m_runWindow->activateWindow();
    return m_runWindow;
}

void TestModuleBase::deliverOutcome(RunWindowBase* window, const RunOutcome& outcome)
{
    ProgramState& state = program();
    if (state.flags.ACClientMode) {
        const auto& hooks = externalProgramHooks();
        if (hooks.participantConnected && hooks.participantConnected() && hooks.sendToInstructor) {
            const int16 testNr = hooks.participantTestNr ? hooks.participantTestNr() : m_identity.fixedId;
            hooks.sendToInstructor(ParticipantResultMessage(testNr, outcome));
        }
        frmTools::instance().unloadLater(window);
        // The participant's road ends here; nothing is booked and no plan is involved.
        state.flags.endRun();
        return;
    }

    ResultWindowBase* result = loadResultWindow();
    result->showOutcome(outcome);
    result->show();
    result->raise();
    result->activateWindow();
    window->setInputBlocked(true);
    if (outcome.book)
        testRunner().BookResult(state.SelectedTest, outcome.bookedSeconds, float(outcome.percent));
    if (testRunner().hooks.UpdateTestDetails)
        testRunner().hooks.UpdateTestDetails();
}

void TestModuleBase::stopRunTimers()
{
    if (m_runWindow)
        m_runWindow->stopAllTimers();
}

void TestModuleBase::CloseTest()
{
    // The result window's unload calls back into here while we unload it.
    if (m_closing)
        return;
    m_closing = true;
    if (m_runWindow) {
        m_runWindow->stopAllTimers();
        UnloadWindow(m_runWindow);
        m_runWindow = nullptr;
    }
    if (m_resultWindow) {
        m_resultWindow->markUnloading();
        UnloadWindow(m_resultWindow);
        m_resultWindow = nullptr;
    }
    const RunFlags& flags = program().flags;
    if (m_startForm && !flags.ACServerMode && !flags.ACConfigViewMode) {
        UnloadWindow(m_startForm); // an abort while the dialog was still open
        m_startForm = nullptr;
    }
    ActivateMainWindow();
    m_closing = false;
    testRunner().TestFinished();
}

} // namespace cv
