#pragma once
// Whole triangle and symbol addition runs without a display: a private settings file and
// result store, a seeded generator, a hand-driven answer clock, a recording sound output,
// and the main window, message boxes, instructor window and the participant's socket
// replaced by recorders. Ticks are driven by hand.
#include "RoadFixture.h"
#include "families/common/RunRoad.h"
#include "families/common/RunWindowBase.h"
#include "families/common/MonotonicClock.h"
#include "families/det/modDET.h"
#include "families/sad/modSAd.h"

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
    qint64 now = 1000;
    qint64 nowMs() const override { return now; }
};

// Records every sound; a synchronous one runs `onSync` at the moment it would play.
class RecordingSound : public SoundOutput {
public:
    QStringList played;
    QStringList playedSync;
    std::function<void()> onSync;
    void play(const QString& path) override { played << path; }
    void playPair(const QString& first, const QString& second) override { played << first << second; }
    void playSync(const QString& path) override
    {
        playedSync << path;
        if (onSync)
            onSync();
    }
};

class FamilyRoad : public RoadFixture {
protected:
    FamilyRoad()
        : RoadFixture(20240612)
    {
    }

    std::unique_ptr<SoundOutput> previousSound;
    std::shared_ptr<MonotonicClock> previousClock;
    std::shared_ptr<ManualClock> answerClock = std::make_shared<ManualClock>();
    RecordingSound* sound = nullptr;

    void SetUp() override
    {
        RoadFixture::SetUp();
        auto recorder = std::make_unique<RecordingSound>();
        sound = recorder.get();
        previousSound = setSoundOutput(std::move(recorder));
        previousClock = detModule().setAnswerClock(answerClock);
    }

    void closeFamilies() override
    {
        detModule().CloseTest();
        sadModule().CloseTest();
    }

    void TearDown() override
    {
        RoadFixture::TearDown();
        detModule().setAnswerClock(previousClock);
        setSoundOutput(std::move(previousSound));
    }

    void writeIni(const QString& section, const QString& key, const QString& value)
    {
        IniFile ini(program().paths.SettingsFile);
        ini.write(section, key, value);
    }
    QString readIni(const QString& section, const QString& key) const
    {
        return IniFile(program().paths.SettingsFile).read(section, key);
    }

    // The start button's road: the test selected, TestRunning set, OpenTest.
    static void startFromList(int16 id)
    {
        program().SelectedTest = id;
        testRunner().StartTest(id);
    }
};

} // namespace cv::test
