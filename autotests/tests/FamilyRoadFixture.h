/*
 * Provides a GoogleTest fixture for driving the triangle and symbol addition tests end to end with
 * no real display, sound or network. SetUp points the program folder, settings file and result
 * store at a temporary folder. It then swaps in a seeded generator, a RecordingSound, and the
 * ManualClock as the det module's answer clock, keeping each previous object. TearDown closes both
 * modules, destroys leftover windows, resets the hooks and restores the previous objects. A test
 * moves answerClock->now to set response times, reads played and playedSync to check sounds, and
 * uses onSync to act while a synchronous sound would be playing.
 */
#pragma once
// Whole triangle and symbol addition runs without a display: a private settings file and
// result store, a seeded generator, a hand-driven answer clock, a recording sound output,
// and the main window, message boxes, instructor window and the participant's socket
// replaced by recorders. Ticks are driven by hand.
#include "tests/Registration.h"
#include "tests/common/RunRoad.h"
#include "tests/common/RunWindowBase.h"
#include "tests/det/DetAnswerClock.h"
#include "tests/det/modDET.h"
#include "tests/sad/modSAd.h"

#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/frmTools.h"
#include "platform/AudioPlayer.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "testsupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace cv::test {

// An answer clock the test moves forward.
class ManualClock : public MonotonicClock {
public:
    // Starts at 1000 ms; a test sets or advances it directly, so answer times come out exact.
    qint64 now = 1000;
    qint64 nowMs() const override { return now; }
};

// Records every sound; a synchronous one runs `onSync` at the moment it would play.
class RecordingSound : public SoundOutput {
public:
    QStringList played;
    QStringList playedSync;
    std::function<void()> onSync;
    // playPair records its two paths in order as two separate entries.
    void play(const QString& path) override { played << path; }
    void playPair(const QString& first, const QString& second) override { played << first << second; }
    void playSync(const QString& path) override
    {
        playedSync << path;
        // onSync runs inside playSync before it returns, so a test can act while the caller is
        // still waiting on the sound.
        if (onSync)
            onSync();
    }
};

class FamilyRoad : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<RandomSource> previousRng;
    std::unique_ptr<SoundOutput> previousSound;
    std::shared_ptr<MonotonicClock> previousClock;
    // The det module and the fixture share this clock, so the fixture keeps its own handle to move
    // the time.
    std::shared_ptr<ManualClock> answerClock = std::make_shared<ManualClock>();
    // Taken before ownership of the recorder moves into setSoundOutput; it stays usable until
    // TearDown swaps the previous output back.
    RecordingSound* sound = nullptr;
    QStringList messages; // message boxes
    QStringList sent; // seminar messages
    QStringList configs; // configurations handed to the instructor window
    int activations = 0; // main window brought back
    int instructorEnables = 0;
    int detailUpdates = 0;
    int planResults = 0;
    bool connected = true;
    // What the participantTestNr hook returns; a test can set it before starting.
    int16 participantTestNr = 0;
    QString participantConfig;

    void SetUp() override
    {
        registerBuiltInFamilies();
        ProgramState& state = program();
        // The program folder is redirected too, together with the settings file, so nothing is
        // read from or written to the real program folder.
        state.paths.ProgramFolder = dir.path();
        state.paths.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
        state.flags = RunFlags {};
        state.SelectedTest = 0;
        state.TestCount = 20;
        state.KnowledgeTestCount = 4;
        resultStore().setFolder(dir.path());
        resultStore().setTestCount(20);
        resultStore().ResetStatistics();
        previousRng = setRng(std::make_unique<SeededRandom>(20240612));
        auto recorder = std::make_unique<RecordingSound>();
        sound = recorder.get();
        // setSoundOutput returns the output it replaced, which TearDown restores.
        previousSound = setSoundOutput(std::move(recorder));
        // setAnswerClock likewise returns the clock it replaced.
        previousClock = detModule().setAnswerClock(answerClock);

        runRoadHooks().showMessage = [this](QWidget*, const QString& text) { messages << text; };
        runRoadHooks().activateMainWindow = [this] { ++activations; };
        testRunner().hooks.UpdateTestDetails = [this] { ++detailUpdates; };
        testRunner().hooks.HandlePlanTestResult = [this] { ++planResults; };
        ExternalProgramHooks& hooks = externalProgramHooks();
        hooks.participantConnected = [this] { return connected; };
        hooks.participantTestNr = [this] { return participantTestNr; };
        hooks.sendToInstructor = [this](const QString& message) { sent << message; };
        hooks.participantTestConfig = [this] { return participantConfig; };
        hooks.changeTestConfig = [this](const QString& config) { configs << config; };
        hooks.enableInstructorWindow = [this] { ++instructorEnables; };
    }

    void TearDown() override
    {
        // Both modules are closed because a test may have run either one.
        detModule().CloseTest();
        sadModule().CloseTest();
        frmTools::instance().tmrFormUnloader_Timer();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase")
                || w->inherits("cv::ResultWindowBase"))
                w->deleteLater();
        flushDeletes();
        runRoadHooks() = RunRoadHooks {};
        testRunner().hooks.UpdateTestDetails = nullptr;
        testRunner().hooks.HandlePlanTestResult = nullptr;
        externalProgramHooks() = ExternalProgramHooks {};
        program().flags = RunFlags {};
        // Restores the clock, sound output and generator in the reverse of the order SetUp
        // installed them.
        detModule().setAnswerClock(previousClock);
        setSoundOutput(std::move(previousSound));
        setRng(std::move(previousRng));
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void writeIni(const QString& section, const QString& key, const QString& value)
    {
        IniFile ini(program().paths.SettingsFile);
        ini.write(section, key, value);
    }
    QString readIni(const QString& section, const QString& key) const
    {
        // Each read opens a fresh IniFile on the settings file.
        return IniFile(program().paths.SettingsFile).read(section, key);
    }

    // The start button's road: the test selected, TestRunning set, OpenTest.
    static void startFromList(int16 id)
    {
        // SelectedTest is set to the same id before StartTest, as selecting a test in the list
        // would do.
        program().SelectedTest = id;
        testRunner().StartTest(id);
    }

    static void countDown(RunWindowBase* window)
    {
        // Three ticks make the whole countdown of any run window.
        for (int i = 0; i < 3; ++i)
            window->tmrCountdown_Timer();
    }
};

} // namespace cv::test
