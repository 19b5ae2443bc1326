#include "app/Startup.h"
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/TestLists.h"
#include "core/ui/StartupWindows.h"
#include "VirtualTimers.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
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
    ExitProgram();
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
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        seen.append({ box->text(), box->icon(), box->parentWidget(), title && title->isVisible(),
            start.menu() && start.menu()->isEnabled() });
        box->accept();
    };
    QTimer::singleShot(0, answer);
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

// The result store is read while the title shows: its file is in use (a missing one is
// created by the opening) before the title's last step, and its runs are in the tables
// when the main window appears.
TEST_F(StartupFixture, TheResultStoreIsReadWhileTheTitleShows)
{
    const QString storePath = dir.filePath(QStringLiteral("cv_pil2.sav"));
    ASSERT_FALSE(QFile::exists(storePath));
    ProgramStart start(options());
    ASSERT_TRUE(start.begin());
    // A store that is missing at the start is created by the opening, during the title
    // (no tick has run yet).
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(storePath) && waited.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(QFile::exists(storePath));
    EXPECT_EQ(start.step(), 0);
    for (int i = 0; i < ProgramStart::TitleSteps + ProgramStart::ClosingSteps; ++i)
        start.tick();
    ASSERT_TRUE(start.menu());
    EXPECT_TRUE(start.menu()->isEnabled());
    EXPECT_EQ(resultStore().testSlotCount(), program().TestCount);
    EXPECT_EQ(resultStore().StatRunCount(0), 0);
}

// The steps are due on the clock from the moment the title shows: when the event loop is
// held (a busy handler), the steps that fell due meanwhile run at once, and the main
// window is still enabled 6 s after the start.
TEST_F(StartupFixture, StepsAreDueOnTheClockSoAHeldLoopDoesNotMoveTheEnd)
{
    auto timers = std::make_shared<VirtualTimers>();
    const std::shared_ptr<VirtualClock> clock = timers->clock();
    StartOptions o = options();
    o.useTimer = true;
    o.clock = clock;
    o.timers = timers;
    ProgramStart start(o);
    const qint64 started = clock->nowMs();
    ASSERT_TRUE(start.begin());
    frmTitleCV* title = start.title();

    timers->advance(999);
    EXPECT_EQ(start.step(), 9);
    EXPECT_FALSE(title->picLife[0]->isHidden());
    // The loop is held for 1.55 s: steps 10 to 25 were due meanwhile.
    clock->set(clock->nowMs() + 1550);
    timers->advance(1);
    EXPECT_EQ(start.step(), 25);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(title->picLife[i]->isHidden()) << "photo " << i;
    EXPECT_FALSE(title->picLife[4]->isHidden());

    timers->advance(started + 3999 - clock->nowMs());
    EXPECT_EQ(start.menu(), nullptr);
    timers->advance(1);
    ASSERT_NE(start.menu(), nullptr);
    EXPECT_FALSE(start.menu()->isEnabled());
    // Held again, past the end: the closing steps are caught up in one go.
    clock->set(started + 5990);
    timers->advance(9);
    EXPECT_FALSE(start.isFinished());
    timers->advance(1);
    EXPECT_TRUE(start.isFinished());
    EXPECT_TRUE(start.menu()->isEnabled());
    EXPECT_EQ(clock->nowMs() - started, 6000);
    EXPECT_EQ(timers->activeCount(), 0);
}

// A silent mono 16-bit WAV of `frames` frames at 22,050 a second.
static QByteArray silentWav(int frames)
{
    QByteArray wav;
    auto put = [&wav](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const quint32 data = static_cast<quint32>(frames) * 2;
    wav += "RIFF";
    put(36 + data, 4);
    wav += "WAVEfmt ";
    // Format chunk size, PCM, mono, rate, bytes a second, bytes a frame, bits.
    const std::pair<quint32, int> format[] = { { 16, 4 }, { 1, 2 }, { 1, 2 }, { 22050, 4 }, { 44100, 4 }, { 2, 2 },
        { 16, 2 } };
    for (const auto& [value, bytes] : format)
        put(value, bytes);
    wav += "data";
    put(data, 4);
    wav += QByteArray(static_cast<qsizetype>(data), '\0');
    return wav;
}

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
        out.write(silentWav(22050 * 2));
    }
    auto owned = std::make_unique<AudioPlayer>();
    AudioPlayer* player = owned.get();
    std::unique_ptr<SoundOutput> previous = setSoundOutput(std::move(owned));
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
    setSoundOutput(std::move(previous));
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
