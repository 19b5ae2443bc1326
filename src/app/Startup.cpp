#include "Startup.h"

#include "core/ui/MessageBoxes.h"
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/TestLists.h"
#include "core/ui/StartupWindows.h"
#include "joystick/SdlJoystickBackend.h"
#include "mainwindow/frmMenu.h"
#include "platform/AudioPlayer.h"
#include "platform/Display.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "Wiring.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace cv {

namespace {
ProgramStart* g_program = nullptr;
} // namespace

ProgramStart* currentProgram() { return g_program; }

bool IsNormalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !screen || qRound(screen->logicalDotsPerInchX()) == 96;
}

ProgramStart::ProgramStart(StartOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    g_program = this;
    setExitProgramHandler(ExitProgramNow);
    if (!m_options.clock)
        m_options.clock = std::make_shared<SteadyMonotonicClock>();
    if (!m_options.timers)
        m_options.timers = std::make_shared<QtTimerFactory>(SteadyNowNs);
    m_timer = m_options.timers->create([this] { runDueSteps(); });
}

ProgramStart::~ProgramStart()
{
    if (g_program == this)
        g_program = nullptr;
    delete m_title;
    delete m_icon;
    delete m_menu;
    delete m_background;
}

bool ProgramStart::begin()
{
    const bool normal = m_options.isNormalDpi ? m_options.isNormalDpi() : IsNormalDpi();
    if (!normal && m_options.askContinueWithoutNormalDpi && !m_options.askContinueWithoutNormalDpi())
        return false;

    InitProgramGlobals(program());
    // The sound device takes a while to open, and each sound to read; the device opens
    // and the voices and tones are read while the title shows.
    {
        ProgramPaths paths;
        InitProgramPaths(paths, m_options.programFolder);
        SetVoicePaths(paths);
        QStringList soundFolders;
        for (const QString& voices : std::as_const(paths.VoicePaths))
            soundFolders.append(paths.resolve(voices));
        soundFolders.append(paths.resolve(QStringLiteral("/snd/tones/")));
        // SDL's subsystems start on this thread only: the joystick's here, the audio's in
        // prepare() before the player's own thread starts.
        SdlJoystickBackend::instance().start();
        soundOutput().prepare(soundFolders);
    }
    m_title = new frmTitleCV(program().ProgramTitle);
    // The steps count from the moment the title is on the screen, not from its building
    // nor from the window system's mapping of it.
    connect(m_title, &frmTitleCV::shownOnScreen, this, [this] { startCounting(m_options.clock->nowMs()); });
    m_titleAskedMs = m_options.clock->nowMs();
    m_title->show();
    m_title->raise();
    // The store's file can be large; it is read while the title shows, so the main
    // window is ready when the title ends. It takes its test slots at the end of the
    // title, when the add-ons have fixed TestCount.
    const QString folder = QDir::cleanPath(m_options.programFolder);
    m_storeRead = std::async(std::launch::async, [folder] {
        StoreRead read;
        read.folder = folder;
        read.store = std::make_unique<ResultStore>();
        read.store->setFolder(folder);
        read.store->setTestCount(0);
        read.status = read.store->LoadStatistics();
        return read;
    });
    m_step = 0;
    if (m_options.useTimer && !m_counting)
        m_timer->start(TitleShowLimitMs);
    return true;
}

void ProgramStart::waitForStoreRead() const
{
    if (m_storeRead.valid())
        m_storeRead.wait();
}

void ProgramStart::startCounting(qint64 startMs)
{
    if (m_counting || m_finished)
        return;
    m_counting = true;
    m_startMs = startMs;
    if (m_options.useTimer)
        runDueSteps();
}

void ProgramStart::runDueSteps()
{
    m_timer->stop();
    if (!m_counting) {
        // Never reported on the screen: counted from when it was shown to the window system.
        startCounting(m_titleAskedMs);
        return;
    }
    const auto dueSteps = [this] {
        const qint64 elapsed = m_options.clock->nowMs() - m_startMs;
        return int(std::min<qint64>(elapsed / StepMs, TitleSteps + ClosingSteps));
    };
    while (!m_finished && m_step < dueSteps())
        tick();
    if (m_finished)
        return;
    const qint64 nextDue = m_startMs + qint64(m_step + 1) * StepMs;
    m_timer->start(int(std::max<qint64>(nextDue - m_options.clock->nowMs(), 1)));
}

void ProgramStart::tick()
{
    if (m_finished)
        return;
    if (m_step < TitleSteps) {
        // Step n ends n x 100 ms after the start: the photographs light up one
        // after the other, 1.0 to 3.0 seconds in.
        ++m_step;
        static constexpr int lightUp[] = { 10, 15, 20, 25, 30 };
        for (int i = 0; i < 5; ++i) {
            if (m_step == lightUp[i] && m_title)
                m_title->picLife[i]->hide();
        }
        if (m_step == TitleSteps) {
            loadProgram();
            showMainWindows();
        }
        return;
    }
    ++m_step;
    if (m_step >= TitleSteps + ClosingSteps)
        finish();
}

void ProgramStart::loadProgram()
{
    ProgramState& state = program();
    InitProgramGlobals(state);
    InitProgramPaths(state.paths, m_options.programFolder);
    LoadMainSettings(settingsFile(), mainSettings(), addons());
    const TestCounts counts = LoadUpgrades(addons());
    state.TestCount = counts.TestCount;
    state.KnowledgeTestCount = counts.KnowledgeTestCount;
    resultStore().ResetStatistics();
    SetVoicePaths(state.paths);
    StoreLoadStatus storeStatus;
    StoreRead read;
    if (m_storeRead.valid())
        read = m_storeRead.get();
    if (read.store && read.folder == resultStore().folder()) {
        resultStore().adoptLoaded(std::move(*read.store));
        storeStatus = read.status;
    } else {
        storeStatus = resultStore().LoadStatistics();
    }
    if (!storeStatus.message.isEmpty())
        m_storeMessage = storeStatus.message;
    testTable().InitTestNames(addons(), state.TestCount, state.KnowledgeTestCount);
    testTable().InitTestDescriptions(addons());
    testLists() = BuildTestLists(testTable().TestNames, state.TestCount, state.KnowledgeTestCount, addons());

    if (mainSettings().ScreenMode == 1) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            state.SavedScreenWidth = screen->geometry().width();
            state.SavedScreenHeight = screen->geometry().height();
        }
        SetDisplayResolution(1024, 768);
    }
}

void ProgramStart::showMainWindows()
{
    m_background = new frmBackground;
    wireProgram();
    m_menu = new frmMenu;
    wireMainWindow(*m_menu);
    m_background->show();
    m_menu->show();
    m_background->raise();
    m_menu->raise();
    if (m_title)
        m_title->raise();
    m_icon = new frmIcon;
    m_icon->placeOffScreen();
    m_icon->show();
    m_icon->placeOffScreen();
}

void ProgramStart::finish()
{
    m_timer->stop();
    m_finished = true;
    // The title goes first: it stays on top of everything, and a notice must not open
    // under it.
    if (m_title) {
        m_title->close();
        m_title->deleteLater();
    }
    if (m_menu) {
        m_menu->setEnabled(true);
        m_menu->raise();
        m_menu->activateWindow();
    }
    // Told once (a result file that could not be read), in a box of the main window.
    if (!m_storeMessage.isEmpty())
        ShowMessageBox(m_menu, BoxIcon::Warning, m_storeMessage);
    emit finished();
}

void ExitProgramNow()
{
    ProgramState& state = program();
    if (state.SavedScreenWidth != 0 && state.SavedScreenHeight != 0
        && (state.SavedScreenWidth != 1024 || state.SavedScreenHeight != 768))
        SetDisplayResolution(state.SavedScreenWidth, state.SavedScreenHeight);
    if (g_program && g_program->background())
        g_program->background()->hide();
    if (!state.paths.SettingsFile.isEmpty())
        SaveMainSettings(settingsFile(), mainSettings(), addons());
    QCoreApplication::exit(0);
}

} // namespace cv
