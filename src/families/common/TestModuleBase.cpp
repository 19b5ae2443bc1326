#include "TestModuleBase.h"

#include "PictureContext.h"
#include "ResultWindowBase.h"
#include "RunWindowBase.h"
#include "SettingsDialogBase.h"

#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/WindowWaits.h"
#include "core/ui/frmTools.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"
#include "seminar/TestRun.h"

#include <QScopeGuard>

#include <memory>
#include <utility>

namespace cv {

void UnloadWindow(QWidget* window)
{
    // A box the window has open is closed first; its handler returns before the window
    // goes.
    UnloadWhenFree(window, OpenBoxes::Close);
}

namespace {

// The windows of earlier runs, of any family, that still wait for a box they opened (a
// participant's run whose clock ran out under its feedback box). Such a box is
// application-modal and would take every click meant for the next run, hidden behind its
// window: it is closed, and its window goes once the handler has returned from it.
void unloadEndedRunWindows()
{
    for (QWidget* window : WindowWait::waitingWindows()) {
        auto* run = qobject_cast<RunWindowBase*>(window);
        if (run && run->runEnded())
            UnloadWindow(run);
    }
}

} // namespace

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

QPixmap TestModuleBase::detailsPicture()
{
    // The pictures show an eight-minute run before its first clock step. The window is
    // built, staged and gone on a context of its own: the picture has no side effects.
    constexpr int pictureSeconds = 480;
    PictureContext pictureContext(context());
    RunContext* const running = std::exchange(m_context, &pictureContext.context());
    const auto restore = qScopeGuard([this, running] { m_context = running; });
    std::unique_ptr<RunWindowBase> window(createRunWindow());
    const QPixmap picture = window->renderPicture(pictureSeconds);
    window.reset();
    if (picture.isNull())
        return {};
    return picture.scaled(DetailsPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    return m_table.checkConfigFields(SplitACConfig(context().seminar.receivedConfig()));
}

void TestModuleBase::registerWith(FamilyTable& families, ConfigValidators& validators, RunContext& context)
{
    m_context = &context;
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
    unloadEndedRunWindows();

    const bool participant = context().mode() == RunMode::Participant;
    if (participant) {
        // A configuration from the instructor passes the dialog's checks first.
        const QString problem = participantConfigProblem();
        if (!problem.isEmpty()) {
            context().showMessage(nullptr, BoxIcon::Warning,
                QStringLiteral("The test cannot start because its settings are not valid: ") + problem);
            context().runEndedWithoutResult();
            return;
        }
    }

    beforeOpen();
    if (m_startForm) // loaded for the instructor and never shown: start afresh
        UnloadWindow(m_startForm);
    m_startForm = nullptr;
    if (m_knowledgeRoad) {
        if (m_runWindow)
            UnloadWindow(m_runWindow); // an ended participant run waiting for its unload
        m_runWindow = createRunWindow();
        if (!m_runWindow->openForSettings()) {
            UnloadWindow(m_runWindow);
            m_runWindow = nullptr;
            return;
        }
        m_runWindow->show();
        if (participant)
            loadStartForm()->cmdOK_Click();
        else
            openSettingsOverRunWindow();
        return;
    }
    SettingsDialogBase* dialog = loadStartForm();
    if (participant) {
        dialog->cmdOK_Click();
        return;
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TestModuleBase::openSettingsOverRunWindow()
{
    if (!m_runWindow)
        return;
    m_runWindow->setInputBlocked(true);
    SettingsDialogBase* dialog = loadStartForm();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TestModuleBase::startFormClosedByUser()
{
    if (m_knowledgeRoad && m_runWindow) {
        m_runWindow->stopAllTimers();
        UnloadWindow(m_runWindow);
        m_runWindow = nullptr;
    }
}

RunWindowBase* TestModuleBase::startRun(int seconds)
{
    if (m_knowledgeRoad) {
        if (!m_runWindow)
            return nullptr;
        m_runWindow->startWithoutCountdown(seconds);
        return m_runWindow;
    }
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
    RunContext& c = context();
    if (c.mode() == RunMode::Participant) {
        const int16 received = c.seminar.receivedTestNr ? c.seminar.receivedTestNr() : int16(-1);
        c.sendResult(ParticipantResultMessage(received >= 0 ? received : m_identity.fixedId, outcome));
        c.unloadLater(window);
        // The participant's road ends here; nothing is booked and no plan is involved.
        c.flags().endRun();
        return;
    }

    if (m_resultPlace == ResultPlace::ResultWindow) {
        ResultWindowBase* result = loadResultWindow();
        result->showOutcome(outcome);
        result->show();
        result->raise();
        result->activateWindow();
        window->setInputBlocked(true);
    } else if (m_resultPlace == ResultPlace::RunWindow) {
        window->showOutcome(outcome);
    }
    if (outcome.book)
        c.book(c.selectedTest(), outcome.bookedSeconds, float(outcome.percent));
    if (outcome.refreshDetails)
        c.refreshDetails();
    if (m_resultPlace == ResultPlace::None)
        CloseTest();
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
        // A handler still waiting in the window (a box) finds the run over when it returns.
        m_runWindow->abandonRun();
        UnloadWindow(m_runWindow);
        m_runWindow = nullptr;
    }
    if (m_resultWindow) {
        m_resultWindow->markUnloading();
        UnloadWindow(m_resultWindow);
        m_resultWindow = nullptr;
    }
    const RunFlags& flags = context().flags();
    if (m_startForm && !flags.ACServerMode && !flags.ACConfigViewMode) {
        UnloadWindow(m_startForm); // an abort while the dialog was still open
        m_startForm = nullptr;
    }
    context().activateMainWindow();
    m_closing = false;
    context().testFinished();
}

} // namespace cv
