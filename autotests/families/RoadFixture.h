#pragma once
// The ground every test family's road tests stand on: the program's run context with a
// seeded generator, a recording sound output and virtual time for the clock and timers;
// a private settings file and result store; and the main window, message boxes,
// instructor window and the participant's socket replaced by recorders.
#include "families/Registration.h"
#include "families/common/RunContext.h"
#include "app/ProgramRunContext.h"
#include "families/common/RunWindowBase.h"
#include "families/common/TestModuleBase.h"
#include "VirtualTimers.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/MainSettings.h"
#include "core/ui/frmTools.h"
#include "joystick/FakeJoystickBackend.h"
#include "platform/AudioPlayer.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "seminar/InstructorHooks.h"
#include "seminar/ParticipantHooks.h"
#include "testsupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace cv::test {

// Records every sound; a synchronous one runs `onSync` at the moment it would play. A
// timed play lasts `timedMs` when that is set, and is played synchronously otherwise;
// `onTimed` runs in it before it returns (as a play that waits for its sound to be read).
class RecordingSound : public SoundOutput {
public:
    QStringList played;
    QStringList playedSync;
    QStringList playedTimed;
    qint64 timedMs = 0;
    std::function<void()> onSync;
    std::function<void(const QString& path)> onTimed;
    qint64 playTimed(const QString& path) override
    {
        if (timedMs <= 0)
            return SoundOutput::playTimed(path);
        playedTimed << path;
        if (onTimed)
            onTimed(path);
        return timedMs;
    }
    void play(const QString& path) override { played << path; }
    void playPair(const QString& first, const QString& second) override { played << first << second; }
    void playSync(const QString& path) override
    {
        playedSync << path;
        if (onSync)
            onSync();
    }
};

class RoadFixture : public ::testing::Test {
protected:
    explicit RoadFixture(std::uint64_t seed)
        : m_seed(seed)
    {
    }

    QTemporaryDir dir;
    // The program's run context; only the devices are the test's.
    RunContext context = ProgramRunContext();
    std::shared_ptr<VirtualTimers> timers = std::make_shared<VirtualTimers>();
    std::shared_ptr<VirtualClock> clock = timers->clock();
    std::unique_ptr<SeededRandom> random;
    RecordingSound recordedSound;
    FakeJoystickBackend joystick;
    RecordingSound* sound = &recordedSound;
    QStringList messages; // message boxes
    QList<BoxIcon> messageIcons; // their icons, in the same order
    QStringList sent; // seminar messages
    QStringList configs; // configurations handed to the instructor window
    int activations = 0; // main window brought back
    int instructorEnables = 0;
    int detailUpdates = 0;
    int planResults = 0;
    bool connected = true;
    int16 participantTestNr = 0;
    QString participantConfig;

    void SetUp() override
    {
        // What the test changes of the program's state, given back at its end.
        m_programBefore = program();
        m_settingsBefore = mainSettings();
        random = std::make_unique<SeededRandom>(m_seed);
        context.random = [this]() -> RandomSource& { return *random; };
        context.sound = [this]() -> SoundOutput& { return recordedSound; };
        context.clock = clock;
        context.timers = timers;
        context.joystick = [this]() -> JoystickBackend& { return joystick; };
        registerBuiltInFamilies(context);
        resetFamilySettings();
        ProgramState& state = program();
        state.paths.ProgramFolder = dir.path();
        state.paths.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
        state.flags = RunFlags {};
        state.SelectedTest = 0;
        state.TestCount = 20;
        state.KnowledgeTestCount = 4;
        // The store in the program folder, with a slot for each of its tests.
        resultStore().setTestCount(-1);
        resultStore().ResetStatistics();

        context.messageBox = [this](QWidget*, BoxIcon icon, const QString& text) { recordMessage(icon, text); };
        context.activateMainWindow = [this] { ++activations; };
        testRunner().hooks.UpdateTestDetails = [this] { ++detailUpdates; };
        testRunner().hooks.HandlePlanTestResult = [this] { ++planResults; };
        ParticipantHooks& participant = participantHooks();
        participant.connected = [this] { return connected; };
        participant.testNr = [this] { return participantTestNr; };
        participant.sendToInstructor = [this](const QString& message) { sent << message; };
        participant.testConfig = [this] { return participantConfig; };
        instructorHooks().ChangeTestConfig = [this](const QString& config) { configs << config; };
        instructorHooks().Enable = [this] { ++instructorEnables; };
    }

    // Ends whatever run the test left open (each family's CloseTest).
    virtual void closeFamilies() = 0;

    void TearDown() override
    {
        closeFamilies();
        deleteFamilyWindows();
        resetFamilySettings();
        testRunner().hooks.UpdateTestDetails = nullptr;
        testRunner().hooks.HandlePlanTestResult = nullptr;
        participantHooks() = ParticipantHooks {};
        instructorHooks() = InstructorHooks {};
        program() = m_programBefore;
        mainSettings() = m_settingsBefore;
        resultStore().ResetStatistics();
    }

    void recordMessage(BoxIcon icon, const QString& text)
    {
        messages << text;
        messageIcons << icon;
    }

    // Each family's settings as the program starts with them: a settings file without a
    // value keeps the one in memory, so a value an earlier test loaded or received would
    // otherwise show in the next test's dialog.
    static void resetFamilySettings()
    {
        for (TestModuleBase* module : registeredFamilies())
            module->settings() = SettingValues(module->settingsTable());
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs the program's unloader once, then deletes every settings dialog, run window
    // and result window still there.
    static void deleteFamilyWindows()
    {
        frmTools::instance().tmrFormUnloader_Timer();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase")
                || w->inherits("cv::ResultWindowBase"))
                w->deleteLater();
        flushDeletes();
    }

private:
    std::uint64_t m_seed;
    ProgramState m_programBefore;
    MainSettings m_settingsBefore;
};

} // namespace cv::test
