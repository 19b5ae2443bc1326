#include "app/Startup.h"
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/TestLists.h"
#include "core/ui/StartupWindows.h"
#include "VirtualTimers.h"
#include "WavImages.h"
#include "mainwindow/MainWindowArt.h"
#include "mainwindow/TestListPages.h"
#include "mainwindow/TestScreenshots.h"
#include "mainwindow/frmMenu.h"
#include "platform/AudioPlayer.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace cv;

namespace {
struct StartupFixture : ::testing::Test {
    QTemporaryDir dir;
    StartOptions options(bool normalDpi = true, bool answer = true)
    {
        StartOptions o;
        o.programFolder = dir.path();
        o.useTimer = false;
        o.isNormalDpi = [normalDpi] { return normalDpi; };
        o.askContinueWithoutNormalDpi = [this, answer] {
            ++questions;
            return answer;
        };
        return o;
    }
    int questions = 0;
    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.ini")); }
};
} // namespace

TEST_F(StartupFixture, CancelAtTheScreenQuestionShowsNothingAndWritesNothing)
{
    ProgramStart start(options(false, false));
    EXPECT_FALSE(start.begin());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(start.title(), nullptr);
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(StartupFixture, TitleStepsThenMainWindowThenEnabled)
{
    ProgramStart start(options(false, true));
    ASSERT_TRUE(start.begin());
    EXPECT_EQ(questions, 1);
    frmTitleCV* title = start.title();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->size(), QSize(764, 346));

    // Photograph i lights up 1.0 + 0.5 i seconds in: after 10 + 5 i steps of 100 ms.
    const int lightUp[] = { 10, 15, 20, 25, 30 };
    for (int step = 0; step < 40; ++step) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(title->picLife[i]->isHidden(), step >= lightUp[i]) << "step " << step << " photo " << i;
        EXPECT_EQ(start.menu(), nullptr);
        start.tick();
    }
    // After the title steps: loaded and shown, but not yet enabled.
    ASSERT_NE(start.menu(), nullptr);
    EXPECT_TRUE(start.menu()->isVisible());
    EXPECT_FALSE(start.menu()->isEnabled());
    EXPECT_EQ(start.menu()->size(), QSize(1024, 768));
    EXPECT_EQ(start.menu()->windowTitle(), QStringLiteral("Corvana Training Software"));
    EXPECT_EQ(program().ProgramTitle, QStringLiteral("Corvana  Zezude Davovav 2.0"));
    EXPECT_EQ(program().paths.SettingsFile, settingsPath());
    EXPECT_EQ(testTable().size(), 24);
    EXPECT_EQ(testLists().AptitudeTestOrder.size(), 20u);
    EXPECT_EQ(mainSettings().CurrentTestCount, 8) << "no settings file gives the defaults";

    for (int step = 0; step < 19; ++step)
        start.tick();
    EXPECT_FALSE(start.isFinished());
    start.tick();
    EXPECT_TRUE(start.isFinished());
    EXPECT_TRUE(start.menu()->isEnabled());
}

TEST_F(StartupFixture, WindowsAreCentredAndOnlyTheIconWindowIsInTheTaskBar)
{
    ProgramStart start(options());
    ASSERT_TRUE(start.begin());
    for (int i = 0; i < ProgramStart::TitleSteps; ++i)
        start.tick();
    ASSERT_NE(start.menu(), nullptr);

    // Centred: half the room left over on each side (on a 1024 x 768 screen the main
    // window lies at 0, 0).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto centred = [&screen](QSize size) {
        return QPoint(screen.left() + (screen.width() - size.width()) / 2,
            screen.top() + (screen.height() - size.height()) / 2);
    };
    EXPECT_EQ(start.menu()->pos(), centred(QSize(1024, 768)));
    EXPECT_EQ(start.title()->pos(), centred(QSize(764, 346)));

    // A tool window, a splash screen or the backdrop gets no task-bar entry; the icon
    // window is the program's one ordinary window.
    EXPECT_EQ(start.menu()->windowType(), Qt::Tool);
    EXPECT_TRUE(start.menu()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(start.title()->windowType(), Qt::SplashScreen);
    EXPECT_EQ(start.background()->windowType(), Qt::Tool);
    EXPECT_EQ(start.icon()->windowType(), Qt::Window);
}

TEST_F(StartupFixture, ExitWritesTheSettingsInOrder)
{
    test::writeAll(settingsPath(), "[ZR]\nZRTime=30\n[MainSettings]\nSelectedTab=3\nCurrentTests=1;2;\n");
    ProgramStart start(options());
    ASSERT_TRUE(start.begin());
    for (int i = 0; i < ProgramStart::TitleSteps + ProgramStart::ClosingSteps; ++i)
        start.tick();
    ASSERT_TRUE(start.isFinished());
    EXPECT_EQ(mainSettings().SelectedTab, 3);
    mainSettings().SelectedTab = 4;
    // Exit as the program takes it: from its running event loop, which it leaves.
    QTimer::singleShot(0, qApp, [] { ExitProgram(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    const QByteArray written = test::readAll(settingsPath());
    EXPECT_TRUE(written.startsWith("[ZR]\nZRTime=30\n[MainSettings]\nSelectedTab=4\nCurrentTests=1;2;\nJoystickOn=1\n"))
        << written.constData();
    EXPECT_TRUE(written.endsWith("VoiceID=0\n[Upgrades]\nnumUpgrades=0\n")) << written.constData();
}

TEST_F(StartupFixture, AnUnreadableResultFileIsKeptAsideAndReportedOnce)
{
    test::writeAll(dir.filePath(QStringLiteral("cv_pil2.sav")), QByteArray("\x13\x00\xFF\x7F garbage", 12));
    ProgramStart start(options());
    ASSERT_TRUE(start.begin());
    QPointer<frmTitleCV> title = start.title();

    // The message box, as it is shown: whose window it is, what lies over it, then OK.
    struct Seen {
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* owner = nullptr;
        bool titleShown = false;
        bool menuEnabled = false;
    };
    QList<Seen> seen;
    // Looks for the box until it shows, and never after this test.
    QObject looking;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, &looking, answer);
            return;
        }
        seen.append({ box->text(), box->icon(), box->parentWidget(), title && title->isVisible(),
            start.menu() && start.menu()->isEnabled() });
        box->accept();
    };
    QTimer::singleShot(0, &looking, answer);
    for (int i = 0; i < ProgramStart::TitleSteps + ProgramStart::ClosingSteps; ++i)
        start.tick();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("cv_pil2.sav")));
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    EXPECT_FALSE(seen[0].titleShown) << "the title window, always on top, would hide the box";
    EXPECT_EQ(seen[0].owner, start.menu()) << "the box belongs to the main window and stays above it";
    EXPECT_TRUE(seen[0].menuEnabled);
    const QStringList kept = QDir(dir.path()).entryList({ QStringLiteral("cv_pil2.sav.damaged-*") });
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(test::readAll(dir.filePath(kept.value(0))).size(), 12);
}

// The result store is read on its own thread while the title shows: a missing file is
// created by the opening before the title's first step, and the runs of a stored file are
// in the tables when the main window appears, even when the file is gone by then.
TEST_F(StartupFixture, TheResultStoreIsReadWhileTheTitleShows)
{
    const QString storePath = dir.filePath(ResultStore::fileName());
    // Runs per test of the stored file (none: no file at all).
    const std::map<int16, int> storedRuns[] = { {}, { { 0, 3 }, { 5, 1 }, { 19, 2 } } };
    for (const std::map<int16, int>& runs : storedRuns) {
        SCOPED_TRACE(runs.empty() ? "missing store" : "stored runs");
        QFile::remove(storePath);
        if (!runs.empty()) {
            QTemporaryDir scratch;
            ResultStore stored;
            stored.setFolder(scratch.path());
            stored.setTestCount(20);
            stored.ResetStatistics();
            for (const auto& [test, count] : runs) {
                for (int run = 0; run < count; ++run)
                    ASSERT_TRUE(stored.AddTestResult(test, int16(60 + run), 50.0f + float(run)));
            }
            test::writeAll(storePath, stored.toBytes());
        }
        ProgramStart start(options());
        ASSERT_TRUE(start.begin());
        start.waitForStoreRead();
        EXPECT_EQ(start.step(), 0) << "read before the title's first step";
        EXPECT_TRUE(QFile::exists(storePath)) << "in use by the program";
        // Whatever happens to the file from now on, the tables hold what was read.
        ASSERT_TRUE(QFile::remove(storePath));
        for (int i = 0; i < ProgramStart::TitleSteps + ProgramStart::ClosingSteps; ++i)
            start.tick();
        ASSERT_TRUE(start.menu());
        EXPECT_TRUE(start.menu()->isEnabled());
        EXPECT_EQ(resultStore().testSlotCount(), program().TestCount);
        for (int16 test = 0; test < program().TestCount; ++test) {
            const auto stored = runs.find(test);
            EXPECT_EQ(resultStore().StatRunCount(test), stored == runs.end() ? 0 : stored->second) << "test " << test;
        }
        if (!runs.empty()) {
            EXPECT_EQ(resultStore().StatRunDuration(0, 2), 62);
            EXPECT_EQ(resultStore().StatRunResult(19, 1), 51.0f);
        }
    }
}

// While the title shows, the main window is on the screen but takes no input: a click,
// a double click or a move on any of its controls (tabs, Options, About, End, the help
// page's links, the test lists, Run test) and the keys change nothing and open nothing.
// Once the title has gone, the same click on a tab switches the page.
TEST_F(StartupFixture, NothingTheUserDoesReachesTheMainWindowWhileTheTitleShows)
{
    for (const int16 tab : { int16(0), int16(1), int16(3), int16(4) }) {
        SCOPED_TRACE(tab);
        test::writeAll(settingsPath(), QStringLiteral("[MainSettings]\nSelectedTab=%1\n").arg(tab).toLatin1());
        ProgramStart start(options());
        ASSERT_TRUE(start.begin());
        for (int i = 0; i < ProgramStart::TitleSteps; ++i)
            start.tick();
        frmMenu* menu = start.menu();
        ASSERT_TRUE(menu && menu->isVisible() && !menu->isEnabled());
        ASSERT_TRUE(start.title() && start.title()->isVisible());
        QWindow* window = menu->windowHandle();
        ASSERT_TRUE(window);
        QCoreApplication::processEvents();

        // Whatever would open is noted and closed again.
        QStringList opened;
        QTimer closeOpened;
        closeOpened.setInterval(0);
        QObject::connect(&closeOpened, &QTimer::timeout, [&] {
            for (QWidget* w : { QApplication::activeModalWidget(), QApplication::activePopupWidget() }) {
                if (w) {
                    opened << QString::fromLatin1(w->metaObject()->className());
                    w->close();
                }
            }
        });
        closeOpened.start();
        const auto visibleWindows = [] {
            QSet<QWidget*> shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown.insert(w);
            return shown;
        };
        const QSet<QWidget*> windowsBefore = visibleWindows();
        // What the main window shows, but for the toolkit's scroll bars, whose look follows
        // the pointer even in a disabled window.
        const auto shown = [menu] {
            QImage image = menu->grab().toImage();
            QPainter painter(&image);
            for (QScrollBar* bar : menu->findChildren<QScrollBar*>())
                if (bar->isVisible())
                    painter.fillRect(QRect(bar->mapTo(menu, QPoint(0, 0)), bar->size()), Qt::black);
            return image;
        };
        const QImage before = shown();
        const QByteArray settingsBefore = test::readAll(settingsPath());
        ASSERT_EQ(mainSettings().SelectedTab, tab);

        QList<QPoint> targets;
        for (QWidget* w : menu->findChildren<QWidget*>()) {
            const QPoint centre = w->mapTo(menu, w->rect().center());
            if (w->isVisible() && menu->rect().contains(centre))
                targets << centre;
        }
        ASSERT_GT(targets.size(), 20);
        for (const QPoint& at : std::as_const(targets)) {
            QTest::mouseMove(window, at);
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
            QTest::mouseClick(window, Qt::RightButton, {}, at);
        }
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,
                 Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_F1, Qt::Key_O, Qt::Key_A,
                 Qt::Key_E, Qt::Key_R })
            QTest::keyClick(window, key);
        QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
        // The pointer leaves, taking the toolkit's own hover looks with it.
        QTest::mouseMove(window, QPoint(-10, -10));
        closeOpened.stop();

        EXPECT_EQ(opened, QStringList());
        EXPECT_EQ(visibleWindows(), windowsBefore);
        EXPECT_EQ(mainSettings().SelectedTab, tab);
        EXPECT_EQ(program().SelectedTest, -1);
        EXPECT_FALSE(program().flags.TestRunning);
        EXPECT_EQ(test::readAll(settingsPath()), settingsBefore) << "End writes the settings";
        EXPECT_TRUE(shown() == before) << "the main window shows what it showed";

        // Enabled, the same click on another tab switches the page.
        while (!start.isFinished())
            start.tick();
        ASSERT_TRUE(menu->isEnabled());
        const int16 other = tab == 1 ? 4 : 1;
        QTest::mouseClick(window, Qt::LeftButton, {}, menu->imgTab[other]->mapTo(menu, menu->imgTab[other]->rect().center()));
        EXPECT_EQ(mainSettings().SelectedTab, other);
        EXPECT_TRUE(menu->picTab[other]->isVisible());
    }
}

namespace {
// The window system puts a shown window on the screen a while later, or never reports it:
// the title's first expose comes `delayMs` of virtual time after the title was shown to
// it, or is swallowed.
struct SlowWindowSystem : QObject {
    SlowWindowSystem(VirtualClock& clock, qint64 delayMs, bool swallow)
        : clock(clock)
        , delayMs(delayMs)
        , swallow(swallow)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || watched->objectName() != QStringLiteral("frmTitleCVWindow"))
            return false;
        if (!exposed) {
            exposed = true;
            clock.set(clock.nowMs() + delayMs);
        }
        return swallow;
    }
    VirtualClock& clock;
    qint64 delayMs = 0;
    bool swallow = false;
    bool exposed = false;
};

// Start-up on virtual time, as the program starts it (its own timers drive the steps).
struct TimedStartup : StartupFixture {
    std::shared_ptr<VirtualTimers> timers = std::make_shared<VirtualTimers>();
    std::shared_ptr<VirtualClock> clock = timers->clock();
    std::unique_ptr<ProgramStart> start;
    qint64 begun = 0;

    // Begins with the title's expose `delayMs` after its show, or none at all.
    void begin(qint64 delayMs, bool swallow = false)
    {
        StartOptions o = options();
        o.useTimer = true;
        o.clock = clock;
        o.timers = timers;
        start = std::make_unique<ProgramStart>(o);
        begun = clock->nowMs();
        SlowWindowSystem windowSystem(*clock, delayMs, swallow);
        ASSERT_TRUE(start->begin());
        ASSERT_TRUE(windowSystem.exposed) << "the title was shown to the window system";
    }
    // Moves time on to `ms` after `from`.
    void advanceTo(qint64 from, qint64 ms) { timers->advance(from + ms - clock->nowMs()); }
};
} // namespace

// The steps count from the moment the title is on the screen, however long building it
// and the window system's mapping took: the photographs light up 1.0, 1.5, 2.0, 2.5 and
// 3.0 s after that, and the title stays 6.0 s, until the main window is enabled.
TEST_F(TimedStartup, ThePhotographsAndTheTitleAreTimedFromTheTitleOnTheScreen)
{
    begin(300);
    QPointer<frmTitleCV> title = start->title();
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isOnScreen());
    ASSERT_TRUE(start->isCounting());
    const qint64 shown = begun + 300;
    EXPECT_EQ(clock->nowMs(), shown);
    EXPECT_EQ(start->step(), 0);

    const int lightUpMs[] = { 1000, 1500, 2000, 2500, 3000 };
    for (int i = 0; i < 5; ++i) {
        advanceTo(shown, lightUpMs[i] - 1);
        EXPECT_FALSE(title->picLife[i]->isHidden()) << "photo " << i << " lit early";
        advanceTo(shown, lightUpMs[i]);
        EXPECT_TRUE(title->picLife[i]->isHidden()) << "photo " << i;
        for (int later = i + 1; later < 5; ++later)
            EXPECT_FALSE(title->picLife[later]->isHidden()) << "photo " << later << " with " << i;
    }
    advanceTo(shown, 5999);
    ASSERT_TRUE(start->menu());
    EXPECT_FALSE(start->menu()->isEnabled());
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());
    advanceTo(shown, 6000);
    EXPECT_TRUE(start->isFinished());
    EXPECT_TRUE(start->menu()->isEnabled());
    EXPECT_TRUE(!title || !title->isVisible()) << "the title stays 6.0 s";
    EXPECT_EQ(timers->activeCount(), 0);
}

// A title the window system never reports on the screen does not hold the start-up: it
// counts from the moment the title was shown, and the main window is enabled 6 s on.
TEST_F(TimedStartup, ATitleNeverReportedOnTheScreenCountsFromItsShow)
{
    begin(0, true);
    frmTitleCV* title = start->title();
    EXPECT_FALSE(title->isOnScreen());
    EXPECT_FALSE(start->isCounting());
    advanceTo(begun, ProgramStart::TitleShowLimitMs - 1);
    EXPECT_EQ(start->step(), 0);
    EXPECT_FALSE(title->picLife[0]->isHidden());
    advanceTo(begun, ProgramStart::TitleShowLimitMs);
    EXPECT_TRUE(start->isCounting());
    EXPECT_EQ(start->step(), ProgramStart::TitleShowLimitMs / ProgramStart::StepMs);
    EXPECT_TRUE(title->picLife[2]->isHidden());
    EXPECT_FALSE(title->picLife[3]->isHidden());
    // An expose that comes after all moves nothing.
    QExposeEvent late(QRegion(title->rect()));
    QCoreApplication::sendEvent(title->windowHandle(), &late);
    EXPECT_TRUE(title->isOnScreen());
    advanceTo(begun, 2499);
    EXPECT_FALSE(title->picLife[3]->isHidden());
    advanceTo(begun, 2500);
    EXPECT_TRUE(title->picLife[3]->isHidden());
    advanceTo(begun, 5999);
    EXPECT_FALSE(start->isFinished());
    advanceTo(begun, 6000);
    EXPECT_TRUE(start->isFinished());
    EXPECT_TRUE(start->menu()->isEnabled());
    EXPECT_EQ(timers->activeCount(), 0);
}

// The steps are due on the clock from the moment the title shows: when the event loop is
// held (a busy handler), the steps that fell due meanwhile run at once, and the main
// window is still enabled 6 s after the title showed.
TEST_F(TimedStartup, StepsAreDueOnTheClockSoAHeldLoopDoesNotMoveTheEnd)
{
    begin(120);
    frmTitleCV* title = start->title();
    const qint64 started = clock->nowMs();

    timers->advance(999);
    EXPECT_EQ(start->step(), 9);
    EXPECT_FALSE(title->picLife[0]->isHidden());
    // The loop is held for 1.55 s: steps 10 to 25 were due meanwhile.
    clock->set(clock->nowMs() + 1550);
    timers->advance(1);
    EXPECT_EQ(start->step(), 25);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(title->picLife[i]->isHidden()) << "photo " << i;
    EXPECT_FALSE(title->picLife[4]->isHidden());

    advanceTo(started, 3999);
    EXPECT_EQ(start->menu(), nullptr);
    timers->advance(1);
    ASSERT_NE(start->menu(), nullptr);
    EXPECT_FALSE(start->menu()->isEnabled());
    // Held again, past the end: the closing steps are caught up in one go.
    clock->set(started + 5990);
    timers->advance(9);
    EXPECT_FALSE(start->isFinished());
    timers->advance(1);
    EXPECT_TRUE(start->isFinished());
    EXPECT_TRUE(start->menu()->isEnabled());
    EXPECT_EQ(clock->nowMs() - started, 6000);
    EXPECT_EQ(timers->activeCount(), 0);
}

// A silent mono 16-bit WAV of `frames` frames at 22,050 a second.
// The sound device is opened, and the voices and tones are read, while the title shows,
// before any sound is played, so the first sound of a test waits for neither.
TEST_F(StartupFixture, TheSoundDeviceOpensAndTheSoundsAreReadWhileTheTitleShows)
{
    const QStringList files = { QStringLiteral("/snd/voice1e/char/A.wav"), QStringLiteral("/snd/voice1e/num/7.wav"),
        QStringLiteral("/snd/voice1e/op/mal.wav"), QStringLiteral("/snd/voice1e/stereo/signal_l.wav"),
        QStringLiteral("/snd/voice1e/wrd/links.wav"), QStringLiteral("/snd/tones/newline.wav") };
    for (const QString& file : files) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.path() + file).path()));
        QFile out(dir.path() + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        test::RawWav silence; // two seconds of 16-bit mono at 22,050 Hz
        silence.data = QByteArray(22050 * 2 * 2, '\0');
        out.write(test::image(silence));
    }
    // The program has one sound output, and the device opens once: the output an
    // earlier start opened goes first.
    setSoundOutput(nullptr);
    auto owned = std::make_unique<AudioPlayer>();
    AudioPlayer* player = owned.get();
    setSoundOutput(std::move(owned));
    {
        ProgramStart start(options());
        ASSERT_TRUE(start.begin());
        player->waitForPreload();
        EXPECT_TRUE(player->isDeviceOpen());
        EXPECT_EQ(start.step(), 0);
        EXPECT_EQ(player->playingCount(), 0);
        EXPECT_EQ(player->keptCount(), files.size());
        // Played as the tests name them, they need their files no more.
        for (const QString& file : files)
            ASSERT_TRUE(QFile::remove(dir.path() + file));
        for (const QString& file : files)
            EXPECT_NEAR(player->playTimed(dir.path() + file), 2000, 2) << file.toStdString();
        player->stopAll();
    }
    // Closes its device; the next start has an output of its own.
    setSoundOutput(nullptr);
}

// The start-up renders no details picture; the panel has the family's picture of its
// run window made when it first shows the test, and keeps it.
TEST_F(StartupFixture, ADetailsPictureIsMadeWhenThePanelFirstShowsItsTest)
{
    ProgramStart start(options());
    ASSERT_TRUE(start.begin());
    for (int i = 0; i < ProgramStart::TitleSteps + ProgramStart::ClosingSteps; ++i)
        start.tick();
    frmMenu* menu = start.menu();
    ASSERT_TRUE(menu && menu->isEnabled());
    for (int16 id = 0; id < 24; ++id)
        EXPECT_FALSE(hasTestScreenshot(id)) << "made at start-up: " << id;

    // The optical perception test (7), which ships no picture file, in the default list.
    QTest::mouseClick(menu->imgTab[1], Qt::LeftButton);
    TestListPages* pages = testListPages();
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(pages->lblTestLink[0][7]->isVisible());
    QTest::mouseClick(pages->lblTestLink[0][7], Qt::LeftButton);
    EXPECT_EQ(program().SelectedTest, 7);
    const QPixmap shown = pages->picFrameDescription[0]->imgDescription->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(200, 150));
    EXPECT_NE(shown.toImage(), main_art::testCard(testTable().name(7)).toImage()) << "the card, not the picture";
    EXPECT_TRUE(hasTestScreenshot(7));
    for (int16 id = 0; id < 24; ++id) {
        if (id != 7) {
            EXPECT_FALSE(hasTestScreenshot(id)) << id;
        }
    }
    // Shown again, the kept picture.
    QTest::mouseClick(pages->lblTestLink[0][17], Qt::LeftButton);
    QTest::mouseClick(pages->lblTestLink[0][7], Qt::LeftButton);
    EXPECT_EQ(pages->picFrameDescription[0]->imgDescription->pixmap().cacheKey(), shown.cacheKey());
}
