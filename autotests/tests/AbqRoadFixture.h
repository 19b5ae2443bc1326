/*
 * Provides a GoogleTest fixture that runs the a/b/q test from the start button to its result
 * window with no real display or network. SetUp points the settings file and result store at a
 * temporary folder and installs a seeded generator. It also replaces each outward hook with a
 * lambda that adds to this fixture's lists or counters. TearDown closes the test, destroys the
 * windows left over, and restores every hook and the previous generator. A test calls
 * writeSettings before startFromList, then drives the countdown and the clicks by hand through
 * countDown, clickWindowAt and cellCentre.
 */
#pragma once
// A whole a/b/q run without a display: a private settings file and result store, a
// seeded generator, and the main window, message boxes, instructor window and the
// participant's socket replaced by recorders. Ticks are driven by hand.
#include "tests/Registration.h"
#include "tests/abq/frmABQ.h"
#include "tests/abq/frmABQAuswertung.h"
#include "tests/abq/frmABQStart.h"
#include "tests/abq/modABQ.h"
#include "tests/common/NumberText.h"
#include "tests/common/RunRoad.h"

#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/frmTools.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "testsupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace cv::test {

class AbqRoad : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Holds the generator that setRng replaced, so TearDown can put it back.
    std::unique_ptr<RandomSource> previousRng;
    QStringList messages; // message boxes
    QStringList sent; // seminar messages
    QStringList configs; // configurations handed to the instructor window
    int activations = 0; // main window brought back
    int instructorEnables = 0;
    int detailUpdates = 0;
    int planResults = 0;
    // What the participantConnected hook reports; a test can clear it to act as if no participant
    // is connected.
    bool connected = true;
    QString participantConfig;

    void SetUp() override
    {
        registerBuiltInFamilies();
        ProgramState& state = program();
        state.paths.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
        state.flags = RunFlags {};
        state.SelectedTest = 0;
        state.TestCount = 20;
        state.KnowledgeTestCount = 4;
        resultStore().setFolder(dir.path());
        resultStore().setTestCount(20);
        resultStore().ResetStatistics();
        // A fixed seed makes every run of the tests see the same random sequence.
        previousRng = setRng(std::make_unique<SeededRandom>(20240611));

        runRoadHooks().showMessage = [this](QWidget*, const QString& text) { messages << text; };
        runRoadHooks().activateMainWindow = [this] { ++activations; };
        testRunner().hooks.UpdateTestDetails = [this] { ++detailUpdates; };
        testRunner().hooks.HandlePlanTestResult = [this] { ++planResults; };
        ExternalProgramHooks& hooks = externalProgramHooks();
        hooks.participantConnected = [this] { return connected; };
        // In this fixture the participant's test number is always 0.
        hooks.participantTestNr = [] { return int16(0); };
        hooks.sendToInstructor = [this](const QString& message) { sent << message; };
        hooks.participantTestConfig = [this] { return participantConfig; };
        hooks.changeTestConfig = [this](const QString& config) { configs << config; };
        hooks.enableInstructorWindow = [this] { ++instructorEnables; };
    }

    void TearDown() override
    {
        // The order is: close the a/b/q test, run the form unloader's tick once, then schedule the
        // remaining settings, run and result windows for deletion and flush them, so no window
        // from one test is left for the next.
        abqModule().CloseTest();
        frmTools::instance().tmrFormUnloader_Timer();
        // inherits compares meta-object class names, so subclasses of these three bases are caught
        // as well.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase")
                || w->inherits("cv::ResultWindowBase"))
                w->deleteLater();
        flushDeletes();
        // The hook lambdas capture this fixture, so every hook is reset before the fixture is
        // destroyed.
        runRoadHooks() = RunRoadHooks {};
        testRunner().hooks.UpdateTestDetails = nullptr;
        testRunner().hooks.HandlePlanTestResult = nullptr;
        externalProgramHooks() = ExternalProgramHooks {};
        program().flags = RunFlags {};
        setRng(std::move(previousRng));
    }

    // Sending the posted DeferredDelete events runs pending deleteLater calls at once, without an
    // event loop.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Writes the a/b/q section as the dialog would have saved it.
    void writeSettings(int seconds, int distance, bool showTime)
    {
        // Writes to the settings file that SetUp placed in the temporary folder, one key per call.
        IniFile ini(program().paths.SettingsFile);
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Dauer"), QString::number(seconds));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Abstand"), QString::number(distance));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Buchstabe1"), QStringLiteral("a"));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Buchstabe2"), QStringLiteral("b"));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Buchstabe3"), QStringLiteral("q"));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("ZeitAnzeigen"),
            showTime ? QStringLiteral("1") : QStringLiteral("0"));
    }

    frmABQStart* dialog() const { return abqModule().startWindow(); }
    frmABQ* runWindow() const { return abqModule().runWindowABQ(); }
    frmABQAuswertung* resultWindow() const { return abqModule().resultWindowABQ(); }

    // The start button's road: TestRunning set, OpenTest.
    frmABQStart* startFromList()
    {
        // Selects test 0 and starts it through the runner, then returns whatever start window the
        // a/b/q module holds afterwards.
        program().SelectedTest = 0;
        testRunner().StartTest(0);
        return dialog();
    }

    // The three countdown steps.
    void countDown(frmABQ* window)
    {
        // Each call is one countdown tick; three calls make the whole countdown.
        for (int i = 0; i < 3; ++i)
            window->tmrCountdown_Timer();
    }

    // A left click where the user would click: on whatever widget lies at that point
    // of the run window.
    static void clickWindowAt(QWidget* window, QPoint pos)
    {
        // When no child lies at the point, the click goes to the window itself.
        QWidget* target = window->childAt(pos);
        if (!target)
            target = window;
        // pos is in the window's coordinates; mapFrom turns it into the target's own coordinates,
        // as the click expects.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
    }

    static QPoint cellCentre(frmABQ* window, int index)
    {
        // cellRect is relative to picHintergrund; mapping it to the window gives a point that
        // clickWindowAt can use directly.
        return window->picHintergrund->mapTo(window, AbqSheetView::cellRect(index).center().toPoint());
    }
};

} // namespace cv::test
