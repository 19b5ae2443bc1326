// The road every registered family takes, checked once for all of them: the program's run
// context with virtual time, a seeded generator and recorded sound. Each family supplies
// a small adapter: a valid and an invalid configuration string (the valid one a run of
// 60 seconds, or of the family's shortest run when that is longer). Runs end the way the user ends them: the clock runs out, Exit, Close.
#include "FamilyCasePrinters.h"
#include "QueuedInput.h"
#include "RoadFixture.h"
#include "UnderTheBox.h"

#include "families/common/ResultWindowBase.h"
#include "families/common/SettingsDialogBase.h"
#include "families/common/TestModuleBase.h"
#include "families/abq/AbqScoring.h"
#include "families/abq/AbqSheetView.h"
#include "families/abq/frmABQ.h"
#include "families/abq/modABQ.h"
#include "families/bgt/frmBGT.h"
#include "families/ppt/frmPPT.h"
#include "families/rpt/frmRPT.h"
#include "families/ta/frmWisTextaufgaben.h"
#include "families/wsu/frmWSu.h"
#include "families/zr/frmWisGetriebe.h"

#include "core/ui/DrawnButton.h"
#include "core/ui/frmTools.h"
#include "registry/TestTable.h"
#include "seminar/ParticipantSession.h"
#include "seminar/SeminarProtocol.h"
#include "seminar/TestRun.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace cv::test {

// The road of every registered family: each test closes them all at its end.
class AllFamiliesRoad : public RoadFixture {
protected:
    using RoadFixture::RoadFixture;

    void closeFamilies() override
    {
        for (TestModuleBase* module : registeredFamilies())
            module->CloseTest();
    }
};

// One registered family per case: the one its adapter's id names.
template <class Adapter>
class EveryFamilyRoad : public AllFamiliesRoad, public ::testing::WithParamInterface<Adapter> {
protected:
    using AllFamiliesRoad::AllFamiliesRoad;

    TestModuleBase& module() const
    {
        return *static_cast<TestModuleBase*>(familyTable().family(this->GetParam().id));
    }
};

namespace {

struct FamilyAdapter {
    const char* name;
    int16 id;
    const char* validConfig; // a run of `seconds`
    const char* invalidConfig;
    int seconds = 60; // the valid configuration's run
    bool books = true; // false: that run shows its result but is not booked
    // The run window turns into the review of the run, which its own Exit closes; the
    // run books nothing.
    bool reviewInRunWindow = false;
};

const FamilyAdapter adapters[] = {
    { "ABQ", test_ids::ABQ, "60;1;14;a;b;q;", "480;0;20000;a;b;q;" },
    { "DET", test_ids::DET, "60;1;1;0;5;1;40;", "480;1;0;0;8;8;40;" },
    { "InS", test_ids::InS, "60;4;8;0;1;", "600;8;4;0;1;" },
    { "SAd", test_ids::SAd, "60;9;0;0;", "480;21;1;1;" },
    { "OWT", test_ids::OWT, "60;5;0;0;1;0;0;0;0;0;3;1;1;0;", "6060;5;0;0;1;0;0;0;0;0;3;1;1;0;" },
    { "AkM", test_ids::AkM, "120;0;1;1;1;", "60;3;1;1;2;", 120 },
    { "WSu", test_ids::WSu, "60;0;3;0;", "480;1;6;0;" },
    { "SGT", test_ids::SGT, "60;1;0;0;0;1;0;30;12;1;2;", "480;1;0;0;0;1;0;30;16;1;2;" },
    { "RMS", test_ids::RMS, "60;1;0;", "60;0;0;" },
    { "BGT", test_ids::BGT, "60;0;0;0;1;2;1;0;", "60;4;20;20;15;20;1;0;" },
    { "BTr", test_ids::BTr, "60;1;16;1;", "60;9;8;1;", 960 },
    { "FPT", test_ids::FPT, "60;5;", "60;8;" },
    { "Kur", test_ids::Kur, "60;8;2;", "60;13;2;" },
    { "ViM", test_ids::ViM, "60;20;0;2;", "60;20;0;7;" },
    { "PPT", test_ids::PPT, "60;1;1;1;1;1;1;1;1;1;0;1;", "60;0;0;0;0;0;0;0;0;0;0;1;" },
    { "TOM", test_ids::TOM, "60;", "6060;" },
    // One level of the instrument coordination test is not booked; only all twelve are.
    { "MIC", test_ids::MIC, "60;0;0;0;;;;1;5;5;5;5;0;0;", "60;0;0;9;;;;1;5;5;5;5;0;0;", 60, false },
    { "MTC", test_ids::MTC, "120;5;0;", "240;6;0;", 120 },
    { "RPT", test_ids::RPT, "60;12;0;", "60;0;3;" },
    { "WRo", test_ids::WRo, "60;1;2.5;1;2;", "60;1;0;1;2;" },
    { "KRe", test_ids::KRe, "60;0;2;1;300;1;1;1;1;0;0;15;1;5;2;", "60;0;2;1;30000;1;1;1;1;0;0;15;1;5;2;", 60,
        true, true },
};

// The knowledge tests' road: the run window opens first with the settings dialog over
// it, a run outside the seminar has no time limit and its result stays in the run window.
// Besides the configurations, the adapter ends a run as the user does and closes the
// result it shows.
struct KnowledgeAdapter {
    const char* name;
    int16 id;
    const char* validConfig; // a participant's run of `seconds`
    const char* invalidConfig;
    int seconds;
    void (*exit)(RunWindowBase* window);
    void (*closeResult)(RunWindowBase* window);
};

const KnowledgeAdapter knowledgeAdapters[] = {
    { "ZR", test_ids::WisGetriebe, "0;1;1;1;1;1;0;0;0;0;0;0;0;0;0;0;0;0;60;",
        "0;1;1;1;1;1;0;0;0;0;0;7;0;0;0;0;0;0;60;", 60,
        [](RunWindowBase* w) { QTest::mouseClick(static_cast<frmWisGetriebe*>(w)->cmdBeenden, Qt::LeftButton); },
        [](RunWindowBase* w) {
            QTest::mouseClick(static_cast<frmWisGetriebe*>(w)->cmdAuswertungOK, Qt::LeftButton);
        } },
    { "TA", test_ids::WisTextaufgaben, "0;1;1;60;2;5;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;",
        "0;1;1;60;2;9;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;", 60,
        [](RunWindowBase* w) {
            QTest::mouseClick(static_cast<frmWisTextaufgaben*>(w)->cmdBeenden, Qt::LeftButton);
        },
        [](RunWindowBase* w) {
            QTest::mouseClick(static_cast<frmWisTextaufgaben*>(w)->cmdSchliessen, Qt::LeftButton);
        } },
};


// Families whose run window opens a message box during a run (feedback, input errors).
// The adapter's configuration lets the run open one; `provoke` does what the user does
// (an answer, or nothing where the run asks by itself) until the first box is open.
struct BoxAdapter {
    const char* name;
    int16 id;
    const char* config; // a participant's run of `seconds`
    int seconds;
    bool knowledge; // the knowledge road: no countdown
    bool clockRunsUnderTheBox; // false: the run's clock stands while its box is open
    void (*provoke)(RunWindowBase* window, VirtualTimers& timers);
};

const BoxAdapter boxAdapters[] = {
    { "WSu", test_ids::WSu, "60;1;3;0;", 60, false, true,
        [](RunWindowBase* w, VirtualTimers&) {
            QTest::mouseClick(static_cast<frmWSu*>(w)->imgButton[0], Qt::LeftButton);
        } },
    { "PPT", test_ids::PPT, "60;1;1;1;1;1;1;1;1;1;0;1;", 60, false, false,
        [](RunWindowBase* w, VirtualTimers&) {
            auto* ppt = static_cast<frmPPT*>(w);
            QTest::mouseClick(ppt->cmdEingabe[std::size_t((ppt->CorrectDie() + 1) % 5)], Qt::LeftButton);
        } },
    { "BGT", test_ids::BGT, "60;0;0;0;1;2;1;1;", 60, false, true,
        [](RunWindowBase* w, VirtualTimers& timers) {
            // The set is shown first; the probe follows, and the key poll reads the answer.
            // The window may go with its run meanwhile.
            const QPointer<RunWindowBase> window(w);
            for (int i = 0; i < 100 && window; ++i) {
                QTest::keyPress(window, Qt::Key_N);
                timers.advance(100);
                if (!window)
                    break;
                QTest::keyRelease(window, Qt::Key_N);
                timers.advance(100);
            }
        } },
    { "RPT", test_ids::RPT, "60;12;2;", 60, false, true,
        [](RunWindowBase* w, VirtualTimers&) {
            QTest::mouseClick(static_cast<frmRPT*>(w)->cmdEingabeFeld, Qt::LeftButton);
        } },
    { "KRe", test_ids::KRe, "60;0;2;1;100;1;1;0;0;0;0;15;1;5;2;", 60, false, true,
        [](RunWindowBase*, VirtualTimers& timers) { timers.advance(16000); } },
    { "TA", test_ids::WisTextaufgaben, "0;1;1;60;2;5;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;", 60,
        true, true,
        [](RunWindowBase* w, VirtualTimers&) {
            // A letter in the answer; Enter in the last box in use checks it.
            auto* ta = static_cast<frmWisTextaufgaben*>(w);
            if (!ta->task())
                return;
            int last = 0;
            for (int i = 0; i < 5; ++i) {
                if (ta->task()->boxUsed(i)) {
                    QTest::keyClicks(ta->txtAntwort[std::size_t(i)], QStringLiteral("x"));
                    last = i;
                }
            }
            QTest::keyClick(ta->txtAntwort[std::size_t(last)], Qt::Key_Return);
        } },
    // A user-defined chain that never fits: the task is given up with a box.
    { "ZR", test_ids::WisGetriebe, "0;1;0;0;1;1;0;0;0;0;0;3;60;0;150;0;100;0;60;", 60, true, true,
        [](RunWindowBase* w, VirtualTimers&) {
            // The task is made in slices queued one after the other.
            auto* zr = static_cast<frmWisGetriebe*>(w);
            while (zr->generating())
                QCoreApplication::sendPostedEvents();
        } },
};

constexpr qint64 CountdownMs = 3 * 1000;

} // namespace

class RoadConformance : public EveryFamilyRoad<FamilyAdapter> {
protected:
    RoadConformance()
        : EveryFamilyRoad(4711)
    {
    }

    int finished = 0;

    void SetUp() override
    {
        RoadFixture::SetUp();
        // Counts the end-of-run bookkeeping, then does the program's.
        context.testFinished = [this] {
            ++finished;
            testRunner().TestFinished();
        };
    }

    QString validConfig() const { return QString::fromLatin1(GetParam().validConfig); }
    bool review() const { return GetParam().reviewInRunWindow; }
    int bookedRuns() const { return review() || !GetParam().books ? 0 : 1; }

    // The user closes the shown result: the result window's button, or Exit in the review.
    void closeResult()
    {
        if (review()) {
            RunWindowBase* window = module().runWindow();
            ASSERT_TRUE(window && window->isVisible());
            ButtonClick(window, window->exitButtonId());
            return;
        }
        ResultWindowBase* result = module().resultWindow();
        ASSERT_TRUE(result && result->isVisible());
        QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    }
    qint64 RunMs = qint64(GetParam().seconds) * 1000;

    // The start button: the dialog opens with the stored settings (here the valid
    // configuration's values), OK starts the run.
    RunWindowBase* startNormalRun()
    {
        program().SelectedTest = GetParam().id;
        testRunner().StartTest(GetParam().id);
        auto* dialog = module().startForm();
        if (!dialog)
            return nullptr;
        dialog->SetACConfig(SplitACConfig(validConfig()));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        return module().runWindow();
    }
};

TEST_P(RoadConformance, SettingsCloseBoxStartsNothingAndHandsTheMainWindowBack)
{
    program().flags.PlanRunActive = true;
    program().SelectedTest = GetParam().id;
    testRunner().StartTest(GetParam().id);
    SettingsDialogBase* dialog = module().startForm();
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->close();
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(program().flags.PlanRunActive);
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), 0);

    // A later run outside the plan is not counted for it.
    flushDeletes();
    ASSERT_TRUE(startNormalRun());
    timers->advance(CountdownMs + RunMs + 1000);
    closeResult();
    EXPECT_EQ(planResults, 0);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), bookedRuns());
}

TEST_P(RoadConformance, ParticipantSendsExactlyOneResultMessage)
{
    program().flags.ACClientMode = true;
    participantTestNr = GetParam().id;
    participantConfig = validConfig();
    testRunner().StartTest(GetParam().id);
    RunWindowBase* window = module().runWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(module().startForm() && module().startForm()->isVisible());
    EXPECT_FALSE(FindButton(window, window->exitButtonId()));
    timers->advance(CountdownMs + RunMs + 5000);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:%1;%2;").arg(GetParam().id).arg(GetParam().seconds))) << sent.first().toStdString();
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), 0);
    EXPECT_FALSE(module().resultWindow());
}

TEST_P(RoadConformance, RefusedConfigurationStartsNothing)
{
    program().flags.ACClientMode = true;
    program().flags.PlanRunActive = true;
    participantConfig = QString::fromLatin1(GetParam().invalidConfig);
    testRunner().StartTest(GetParam().id);
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(program().flags.PlanRunActive);
    EXPECT_EQ(timers->activeCount(), 0);
}

TEST_P(RoadConformance, InstructorRoundTripGivesBackTheConfiguration)
{
    program().flags.ACServerMode = true;
    TestSettingsDialog* dialog = module().GetStartForm();
    ASSERT_TRUE(dialog);
    dialog->SetACConfig(SplitACConfig(validConfig()));
    QTest::mouseClick(module().startForm()->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { validConfig() });
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(instructorEnables, 2) << "by OK and by the dialog's unload";
}

TEST_P(RoadConformance, AbortLeavesNoTimerRunning)
{
    RunWindowBase* window = startNormalRun();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + 10000);
    ASSERT_GT(timers->activeCount(), 0);
    testRunner().AbortTest(GetParam().id);
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(finished, 1);
    timers->advance(RunMs);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), 0);
}

TEST_P(RoadConformance, ExitEvaluatesOnceAndCloseFinishesOnce)
{
    RunWindowBase* window = startNormalRun();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + 20000);
    DrawnButton* exit = FindButton(window, window->exitButtonId());
    ASSERT_TRUE(exit);
    ButtonClick(window, window->exitButtonId());
    if (review()) {
        // The first Exit evaluates; the second, in the review, closes the test.
        timers->advance(RunMs);
        EXPECT_EQ(detailUpdates, 1);
        EXPECT_EQ(timers->activeCount(), 0);
        EXPECT_EQ(finished, 0);
        closeResult();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(resultStore().StatRunCount(GetParam().id), 0);
        EXPECT_FALSE(program().flags.TestRunning);
        EXPECT_GE(activations, 1);
        return;
    }
    ButtonClick(window, window->exitButtonId());
    timers->advance(RunMs);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), bookedRuns());
    EXPECT_EQ(detailUpdates, 1);
    EXPECT_EQ(timers->activeCount(), 0);
    ResultWindowBase* result = module().resultWindow();
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_EQ(finished, 0);
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_EQ(finished, 1) << "the result window's unload must not finish the run again";
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_GE(activations, 1);
}

// The drawn Pause is the cover of a label: the second press of a double click is the
// label's double click, so a double click pauses once.
TEST_P(RoadConformance, ADoubleClickOnPausePausesOnce)
{
    int pauses = 0;
    context.showPauseScreen = [&] { ++pauses; };
    RunWindowBase* window = startNormalRun();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + 1000);
    for (int step = 0; window->inputBlocked() && step < 100; ++step)
        timers->advance(100);
    ASSERT_FALSE(window->inputBlocked());
    DrawnButton* pause = FindButton(window, window->pauseButtonId());
    ASSERT_TRUE(pause && pause->isVisible());
    QTest::mouseDClick(
        window->windowHandle(), Qt::LeftButton, {}, pause->mapTo(window, pause->rect().center()));
    EXPECT_EQ(pauses, 1);
}

TEST_P(RoadConformance, PlanRunIsHandedOnOnceWhenTheClockEndsIt)
{
    program().flags.PlanRunActive = true;
    RunWindowBase* window = startNormalRun();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + RunMs + 1000);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), bookedRuns());
    if (review()) {
        closeResult();
    } else {
        ResultWindowBase* result = module().resultWindow();
        ASSERT_TRUE(result);
        result->close();
        module().CloseTest();
    }
    EXPECT_EQ(planResults, 1);
    EXPECT_FALSE(program().flags.PlanRunActive);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, RoadConformance, ::testing::ValuesIn(adapters),
    [](const ::testing::TestParamInfo<FamilyAdapter>& info) { return std::string(info.param.name); });

class KnowledgeConformance : public EveryFamilyRoad<KnowledgeAdapter> {
protected:
    KnowledgeConformance()
        : EveryFamilyRoad(4712)
    {
    }

    int finished = 0;

    void SetUp() override
    {
        RoadFixture::SetUp();
        context.testFinished = [this] {
            ++finished;
            testRunner().TestFinished();
        };
    }

    QString validConfig() const { return QString::fromLatin1(GetParam().validConfig); }

    // The list's start: the run window under its dialog; OK starts the run in it.
    RunWindowBase* startNormalRun()
    {
        program().SelectedTest = GetParam().id;
        testRunner().StartTest(GetParam().id);
        SettingsDialogBase* dialog = module().startForm();
        if (!dialog || !module().runWindow())
            return nullptr;
        dialog->SetACConfig(SplitACConfig(validConfig()));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        return module().runWindow();
    }
};

TEST_P(KnowledgeConformance, SettingsCloseBoxUnloadsTheRunWindowAndStartsNothing)
{
    program().flags.PlanRunActive = true;
    program().SelectedTest = GetParam().id;
    testRunner().StartTest(GetParam().id);
    ASSERT_TRUE(module().runWindow());
    SettingsDialogBase* dialog = module().startForm();
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->close();
    flushDeletes();
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(program().flags.PlanRunActive);
    EXPECT_EQ(timers->activeCount(), 0);
}

TEST_P(KnowledgeConformance, ExitShowsTheResultInTheRunWindowAndItsCloseFinishesOnce)
{
    program().flags.PlanRunActive = true;
    RunWindowBase* window = startNormalRun();
    ASSERT_TRUE(window);
    timers->advance(3600 * 1000);
    EXPECT_FALSE(window->runEnded()) << "no time limit outside the seminar";
    GetParam().exit(window);
    GetParam().exit(window);
    EXPECT_TRUE(window->runEnded());
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(module().resultWindow());
    EXPECT_EQ(finished, 0);
    GetParam().closeResult(window);
    flushDeletes();
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(planResults, 1);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(resultStore().StatRunCount(GetParam().id), 0) << "knowledge tests book nothing";
}

TEST_P(KnowledgeConformance, ParticipantSendsExactlyOneResultMessage)
{
    program().flags.ACClientMode = true;
    participantTestNr = GetParam().id;
    participantConfig = validConfig();
    testRunner().StartTest(GetParam().id);
    RunWindowBase* window = module().runWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(module().startForm() && module().startForm()->isVisible());
    timers->advance(qint64(GetParam().seconds) * 1000 + 5000);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:%1;%2;").arg(GetParam().id).arg(GetParam().seconds)))
        << sent.first().toStdString();
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(finished, 0);
}

TEST_P(KnowledgeConformance, RefusedConfigurationStartsNothing)
{
    program().flags.ACClientMode = true;
    program().flags.PlanRunActive = true;
    participantConfig = QString::fromLatin1(GetParam().invalidConfig);
    testRunner().StartTest(GetParam().id);
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(program().flags.PlanRunActive);
    EXPECT_EQ(timers->activeCount(), 0);
}

TEST_P(KnowledgeConformance, InstructorRoundTripGivesBackTheConfiguration)
{
    program().flags.ACServerMode = true;
    TestSettingsDialog* dialog = module().GetStartForm();
    ASSERT_TRUE(dialog);
    dialog->SetACConfig(SplitACConfig(validConfig()));
    QTest::mouseClick(module().startForm()->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { validConfig() });
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(instructorEnables, 2) << "by OK and by the dialog's unload";
}

TEST_P(KnowledgeConformance, AbortLeavesNoTimerRunning)
{
    RunWindowBase* window = startNormalRun();
    ASSERT_TRUE(window);
    timers->advance(10000);
    testRunner().AbortTest(GetParam().id);
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(module().runWindow());
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKnowledgeFamily, KnowledgeConformance, ::testing::ValuesIn(knowledgeAdapters),
    [](const ::testing::TestParamInfo<KnowledgeAdapter>& info) { return std::string(info.param.name); });

// A box open in the run window when the run ends under it: the window lives until the
// user has closed the box (the box's loop returns into it), then goes; exactly one result
// message, and nothing of the run goes on after the box. The runs are started by the
// instructor's 0002 as the participant receives it.
class BoxConformance : public EveryFamilyRoad<BoxAdapter> {
protected:
    BoxConformance()
        : EveryFamilyRoad(4711)
    {
    }

    int boxes = 0;
    std::function<void()> whileOpen; // what happens while the first box is open
    // The participant's side of the seminar without its socket.
    ParticipantSession session;
    // The first of the program's own boxes, while it is open (useProgramBoxes).
    QPointer<QMessageBox> firstBox;

    void SetUp() override
    {
        RoadFixture::SetUp();
        context.messageBox = [this](QWidget*, BoxIcon icon, const QString& text) {
            recordMessage(icon, text);
            if (boxes++ == 0 && whileOpen)
                whileOpen();
        };
        // The runs read the test the instructor started last from the session, as they do
        // through the participant window.
        participantHooks().testNr = [this] { return session.ACClientCurrTestNr; };
        participantHooks().testConfig = [this] { return session.ACClientCurrTestConfig; };
    }

    // The program's own boxes (a QMessageBox in a loop of its own) instead of the
    // recorder. `whileOpen` runs inside the first box's loop as soon as it shows, as the
    // clock and the network do; a box still open after that is closed with OK, as the
    // user would close it.
    void useProgramBoxes()
    {
        context.messageBox = [this, show = ProgramRunContext().messageBox](
                                 QWidget* parent, BoxIcon icon, const QString& text) {
            recordMessage(icon, text);
            const bool first = boxes++ == 0;
            QTimer::singleShot(0, [this, first] {
                QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (first) {
                    firstBox = box;
                    if (whileOpen)
                        whileOpen();
                }
                if (box && box->isVisible())
                    box->button(QMessageBox::Ok)->click();
            });
            show(parent, icon, text);
        };
    }


    // The deferred unloader's tick and the deletions it leaves, as the event loop runs them.
    static void unloadPending()
    {
        frmTools::instance().tmrFormUnloader_Timer();
        flushDeletes();
    }

    RunWindowBase* startParticipantRun()
    {
        program().flags.ACClientMode = true;
        session.handleMessage(StartTestMessage(GetParam().id, QString::fromLatin1(GetParam().config)));
        RunWindowBase* window = module().runWindow();
        if (window && !GetParam().knowledge)
            timers->advance(CountdownMs);
        return window;
    }
};

TEST_P(BoxConformance, ClockEndsWhileABoxIsOpen)
{
    if (!GetParam().clockRunsUnderTheBox)
        GTEST_SKIP() << "the clock stands while this run's box is open";
    QPointer<RunWindowBase> window = startParticipantRun();
    ASSERT_TRUE(window);
    bool aliveUnderTheBox = false;
    whileOpen = [&] {
        timers->advance(qint64(GetParam().seconds) * 1000);
        unloadPending();
        aliveUnderTheBox = !window.isNull() && window->isVisible();
    };
    GetParam().provoke(window, *timers);
    ASSERT_GE(boxes, 1) << "the run opened no box";
    EXPECT_TRUE(aliveUnderTheBox) << "the window went while its box was open";
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:%1;").arg(GetParam().id))) << sent.first().toStdString();
    unloadPending();
    EXPECT_TRUE(window.isNull()) << "the window goes once the box is closed";
    timers->advance(10000);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_P(BoxConformance, InstructorsAbortWhileABoxIsOpen)
{
    QPointer<RunWindowBase> window = startParticipantRun();
    ASSERT_TRUE(window);
    bool aliveUnderTheBox = false;
    whileOpen = [&] {
        testRunner().AbortTest(GetParam().id); // the instructor's 0006
        unloadPending();
        aliveUnderTheBox = !window.isNull();
    };
    GetParam().provoke(window, *timers);
    ASSERT_GE(boxes, 1) << "the run opened no box";
    EXPECT_TRUE(aliveUnderTheBox) << "the window went while its box was open";
    unloadPending();
    EXPECT_TRUE(window.isNull());
    timers->advance(qint64(GetParam().seconds) * 1000 + 5000);
    EXPECT_TRUE(sent.isEmpty()) << "an aborted run reports nothing";
    EXPECT_EQ(boxes, 1) << "nothing of the run goes on after the box";
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_P(BoxConformance, TheBoxShowsItsIcon)
{
    RunWindowBase* window = startParticipantRun();
    ASSERT_TRUE(window);
    GetParam().provoke(window, *timers);
    ASSERT_GE(boxes, 1);
    EXPECT_NE(messageIcons.first(), BoxIcon::None) << messages.first().toStdString();
}

// The program's own box open when the instructor aborts (0006): the program closes the
// box, whose loop returns into a window that still lives; the window goes after, nothing
// is sent and nothing of the run goes on.
TEST_P(BoxConformance, InstructorsAbortClosesTheProgramsOwnBox)
{
    useProgramBoxes();
    QPointer<RunWindowBase> window = startParticipantRun();
    ASSERT_TRUE(window);
    bool boxOpen = false;
    bool closedByTheAbort = false;
    bool aliveUnderTheBox = false;
    whileOpen = [&] {
        boxOpen = firstBox && firstBox->isVisible();
        session.handleMessage(AbortMessage());
        closedByTheAbort = firstBox && !firstBox->isVisible();
        unloadPending();
        aliveUnderTheBox = !window.isNull();
    };
    GetParam().provoke(window, *timers);
    ASSERT_EQ(boxes, 1) << "the run opened no box, or went on after it";
    EXPECT_TRUE(boxOpen) << "no QMessageBox showed";
    EXPECT_TRUE(closedByTheAbort) << "the abort left the box to the user";
    EXPECT_TRUE(aliveUnderTheBox) << "the window went while its box was open";
    EXPECT_TRUE(firstBox.isNull());
    unloadPending();
    EXPECT_TRUE(window.isNull());
    timers->advance(qint64(GetParam().seconds) * 1000 + 5000);
    EXPECT_TRUE(sent.isEmpty()) << "an aborted run reports nothing";
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
}

// The clock ends the run while the program's own box is still open, and the instructor
// starts the next test, of another family: the start closes the box, which would
// otherwise stay modal behind the new run's window and swallow every click; the old
// window goes, and the new run counts the participant's clicks from its first second.
TEST_P(BoxConformance, NextStartOfAnotherFamilyClosesTheBoxLeftOpen)
{
    if (!GetParam().clockRunsUnderTheBox)
        GTEST_SKIP() << "the clock stands while this run's box is open";
    useProgramBoxes();
    QPointer<RunWindowBase> window = startParticipantRun();
    ASSERT_TRUE(window);
    bool aliveUnderTheBox = false;
    bool closedByTheStart = false;
    int sentAtTheEnd = 0;
    QPointer<frmABQ> next;
    constexpr int clicks = 20;
    int marked = 0;
    int targets = 0;
    whileOpen = [&] {
        timers->advance(qint64(GetParam().seconds) * 1000);
        unloadPending();
        sentAtTheEnd = int(sent.size());
        aliveUnderTheBox = window && window->isVisible();
        session.handleMessage(StartTestMessage(test_ids::ABQ, QStringLiteral("60;1;14;a;b;q;")));
        closedByTheStart = firstBox && !firstBox->isVisible();
        next = abqModule().runWindowABQ();
        if (!next)
            return;
        timers->advance(CountdownMs);
        // The first targets, clicked through the window system as the participant clicks
        // (it holds a click back from a window that a modal box blocks).
        for (int i = 0; i < next->sheet().size(); ++i) {
            const QString& letter = next->sheet().letter(i);
            if (letter != QLatin1String("a") && letter != QLatin1String("b") && letter != QLatin1String("q"))
                continue;
            if (++targets > clicks)
                continue;
            const QPoint centre = next->picHintergrund->mapTo(next, AbqSheetView::cellRect(i).center().toPoint());
            QTest::mouseClick(next->windowHandle(), Qt::LeftButton, {}, centre);
            marked += next->sheet().isMarked(i) ? 1 : 0;
        }
    };
    GetParam().provoke(window, *timers);
    ASSERT_GE(boxes, 1) << "the run opened no box";
    EXPECT_EQ(sentAtTheEnd, 1) << "the run's result goes out under its box";
    EXPECT_TRUE(aliveUnderTheBox) << "the window went while its box was open";
    EXPECT_TRUE(closedByTheStart) << "the box stayed open over the next run";
    ASSERT_TRUE(next);
    EXPECT_EQ(marked, clicks) << "the new run's window took no click";
    unloadPending();
    EXPECT_TRUE(window.isNull()) << "the old run's window is still there";
    EXPECT_TRUE(next->isVisible());
    timers->advance(60 * 1000);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].startsWith(QStringLiteral("0003:%1;").arg(GetParam().id))) << sent[0].toStdString();
    EXPECT_EQ(sent[1], ParticipantResultMessage(test_ids::ABQ, AbqOutcome(ScoreAbq({ clicks, targets - clicks, 0 }, 60), 60)));
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
}

INSTANTIATE_TEST_SUITE_P(EveryFamilyWithABox, BoxConformance, ::testing::ValuesIn(boxAdapters),
    [](const ::testing::TestParamInfo<BoxAdapter>& info) { return std::string(info.param.name); });

// Input during a wait that blocks the program (a sound played to its end, a panel that
// lets no event through): keys and clicks are kept and take effect in their order when
// the wait ends, none once the run has ended. Every family with such a wait; sounds last
// two seconds, and the configuration brings the wait about.
struct BlockingWaitAdapter {
    const char* name;
    int16 id;
    const char* config;
    const char* wait; // what the wait is
};

const BlockingWaitAdapter blockingWaitAdapters[] = {
    { "KRe", test_ids::KRe, "60;0;2;1;100;1;1;0;0;0;0;15;1;5;2;", "the warning tone" },
    { "AkM", test_ids::AkM, "120;0;1;1;1;", "a letter" },
    { "RMS", test_ids::RMS, "60;1;0;", "a digit" },
    { "SAd", test_ids::SAd, "60;9;0;0;", "the new line's tone" },
    { "MIC", test_ids::MIC, "60;0;1;0;;;;1;5;5;5;5;0;0;", "the level panel" },
};

// A drawn button's look as a test message shows it.
std::string describe(const DrawnButtonLook& look)
{
    const auto rgb = [](const ButtonRgb& c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };
    return "face " + rgb(look.face) + ", top left " + rgb(look.topLeft) + ", bottom right " + rgb(look.bottomRight)
        + (look.captionPressed ? ", caption pressed" : ", caption centred");
}

class BlockingWaitConformance : public EveryFamilyRoad<BlockingWaitAdapter> {
protected:
    BlockingWaitConformance()
        : EveryFamilyRoad(4711)
    {
    }


    // The start button, the dialog with the adapter's configuration, OK; then on until
    // the run is in its first blocking wait.
    RunWindowBase* runIntoTheWait()
    {
        sound->timedMs = 2000;
        program().SelectedTest = GetParam().id;
        testRunner().StartTest(GetParam().id);
        auto* dialog = module().startForm();
        if (!dialog)
            return nullptr;
        dialog->SetACConfig(SplitACConfig(QString::fromLatin1(GetParam().config)));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        RunWindowBase* window = module().runWindow();
        for (int step = 0; window && !window->inBlockingWait() && step < 1200; ++step)
            timers->advance(50);
        return window && window->inBlockingWait() ? window : nullptr;
    }
    void waitEnds(RunWindowBase* window)
    {
        for (int step = 0; window->inBlockingWait() && step < 1000; ++step)
            timers->advance(10);
    }
    // What the user does, as the window system sends it to the run window: a click on
    // Exit, a key.
    static QPoint exitPos(RunWindowBase* window)
    {
        DrawnButton* exit = FindButton(window, window->exitButtonId());
        return exit ? exit->mapTo(window, exit->rect().center()) : QPoint();
    }
    static void clickExit(RunWindowBase* window)
    {
        ASSERT_TRUE(FindButton(window, window->exitButtonId()));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, exitPos(window));
    }
    static void pressKey(RunWindowBase* window, Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }
};

TEST_P(BlockingWaitConformance, KeysAndClicksDuringTheWaitTakeEffectAfterItInTheirOrder)
{
    for (const bool exitFirst : { false, true }) {
        SCOPED_TRACE(exitFirst ? "Exit, then a key" : "a key, then Exit");
        QPointer<RunWindowBase> window = runIntoTheWait();
        ASSERT_TRUE(window) << "the run reached no wait: " << GetParam().wait;
        window->keys().pressedSinceLastRead(Qt::Key_F12);
        if (exitFirst)
            clickExit(window);
        pressKey(window, Qt::Key_F12);
        if (!exitFirst)
            clickExit(window);
        EXPECT_FALSE(window->runEnded()) << "Exit during " << GetParam().wait;
        EXPECT_FALSE(window->keys().pressedSinceLastRead(Qt::Key_F12)) << "a key during " << GetParam().wait;
        waitEnds(window);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->runEnded()) << "the Exit kept in the wait ends the run after it";
        EXPECT_EQ(window->keys().pressedSinceLastRead(Qt::Key_F12), !exitFirst)
            << "the key comes after the wait, but not after the end of the run";
        closeFamilies();
        flushDeletes();
        EXPECT_FALSE(program().flags.TestRunning);
    }
}

// Exit pressed in the wait and released after it: it is drawn, and acts, as after the same
// gesture made with no wait, whatever comes between the press and the release (nothing, a
// right click, the end of the run by the clock). Input as the window system sends it.
TEST_P(BlockingWaitConformance, ExitIsDrawnAndActsAsAfterTheSameGestureWithoutAWait)
{
    enum class Between { Nothing, RightClick, EndOfTheRun };
    for (const Between between : { Between::Nothing, Between::RightClick, Between::EndOfTheRun }) {
        // The twelve levels of instrument coordination last twenty minutes, too long a
        // case to run through here.
        if (between == Between::EndOfTheRun && GetParam().id == test_ids::MIC)
            continue;
        SCOPED_TRACE(between == Between::Nothing ? "nothing between"
                : between == Between::RightClick ? "a right click between"
                                                 : "the end of the run between");
        DrawnButtonLook held[2];
        std::string after[2];
        bool ended[2] = {};
        for (const bool kept : { false, true }) {
            SCOPED_TRACE(kept ? "pressed in the wait" : "pressed after the wait");
            QPointer<RunWindowBase> window = runIntoTheWait();
            ASSERT_TRUE(window) << "the run reached no wait: " << GetParam().wait;
            QWindow* handle = window->windowHandle();
            QPointer<DrawnButton> exit = FindButton(window, window->exitButtonId());
            ASSERT_TRUE(handle && exit);
            const QPoint pos = exitPos(window);
            if (!kept)
                waitEnds(window);
            // From the window's top left corner onto Exit, and press.
            QTest::mouseMove(handle, QPoint(10, 10));
            QTest::mousePress(handle, Qt::LeftButton, {}, pos);
            if (kept) {
                EXPECT_FALSE(exit->look().captionPressed) << "Exit pressed during " << GetParam().wait;
                waitEnds(window);
            }
            ASSERT_TRUE(window && exit);
            held[kept] = exit->look();
            switch (between) {
            case Between::Nothing:
                break;
            case Between::RightClick:
                QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, pos);
                QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, pos);
                break;
            case Between::EndOfTheRun:
                for (int step = 0; window && !window->runEnded() && step < 2000; ++step)
                    timers->advance(1000);
                ASSERT_TRUE(window && window->runEnded());
                break;
            }
            QTest::mouseRelease(handle, Qt::LeftButton, {}, pos);
            // Exit may have closed a run that had ended (the review in the run window).
            after[kept] = exit ? describe(exit->look()) : std::string("gone");
            ended[kept] = !window || window->runEnded();
            closeFamilies();
            flushDeletes();
        }
        EXPECT_EQ(describe(held[1]), describe(held[0])) << "Exit held";
        EXPECT_EQ(after[1], after[0]) << "Exit released";
        EXPECT_EQ(ended[1], ended[0]);
        EXPECT_TRUE(ended[1]) << "the release clicks Exit";
    }
}

// The run ends while keys and clicks are kept (the instructor's abort): none of them
// comes, and nothing of the run goes on.
TEST_P(BlockingWaitConformance, AnAbortDuringTheWaitDropsWhatItKept)
{
    QPointer<RunWindowBase> window = runIntoTheWait();
    ASSERT_TRUE(window);
    window->keys().pressedSinceLastRead(Qt::Key_F12);
    pressKey(window, Qt::Key_F12);
    clickExit(window);
    testRunner().AbortTest(GetParam().id);
    timers->advance(10000);
    flushDeletes();
    if (window) {
        EXPECT_FALSE(window->keys().pressedSinceLastRead(Qt::Key_F12));
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(program().flags.TestRunning);
}

// A sound the run waits for holds it from its play on: while the play waits for the
// sound's file to be read, the window is in its wait, and what the window system queues
// meanwhile is kept and comes after the wait.
TEST_P(BlockingWaitConformance, TheWaitOfASoundBeginsAtItsPlay)
{
    if (GetParam().id == test_ids::MIC)
        GTEST_SKIP() << "its wait is a panel, not a sound";
    int reads = 0;
    bool waitingInTheRead = false;
    sound->onTimed = [&](const QString&) {
        if (++reads > 1)
            return;
        RunWindowBase* window = module().runWindow();
        int turns = 0;
        runLoopWithoutUserInput([&] {
            waitingInTheRead = window && window->inBlockingWait();
            if (turns == 1 && window) {
                for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
                    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                        window->windowHandle(), type, Qt::Key_F12, {});
            }
            timers->advance(100);
            return ++turns < 5;
        });
    };
    QPointer<RunWindowBase> window = runIntoTheWait();
    ASSERT_TRUE(window) << "the run reached no wait: " << GetParam().wait;
    ASSERT_GE(reads, 1);
    EXPECT_TRUE(waitingInTheRead) << "the run went on while " << GetParam().wait << " was read";
    EXPECT_FALSE(window->keys().pressedSinceLastRead(Qt::Key_F12)) << "a key typed in the read came in the wait";
    waitEnds(window);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->keys().pressedSinceLastRead(Qt::Key_F12)) << "the key typed in the read was lost";
    closeFamilies();
    flushDeletes();
}

// A wait that holds the run's timers (a sound played to its end, a panel) lets no tick of
// the clock through: a tick that falls due in it comes after it, once, and the clock goes
// on on its beat.
TEST_P(BlockingWaitConformance, TheClockStandsInAWaitThatHoldsIt)
{
    if (GetParam().id == test_ids::SAd)
        GTEST_SKIP() << "the clock runs on while the new line's tone sounds";
    QPointer<RunWindowBase> window = runIntoTheWait();
    ASSERT_TRUE(window) << "the run reached no wait: " << GetParam().wait;
    const QString clockAtTheWait = window->lblZeit->text();
    const qint64 waitFrom = clock->nowMs();
    QStringList clockInTheWait;
    for (int step = 0; window && window->inBlockingWait() && step < 1000; ++step) {
        clockInTheWait << window->lblZeit->text();
        timers->advance(10);
    }
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->inBlockingWait());
    EXPECT_EQ(clockInTheWait.filter(clockAtTheWait).size(), clockInTheWait.size())
        << "the clock ran while " << GetParam().wait << " lasted";
    // A wait of a clock's second or more had a tick fall due in it, which comes now.
    if (clock->nowMs() - waitFrom >= 1000) {
        timers->advance(0);
        EXPECT_NE(window->lblZeit->text(), clockAtTheWait) << "the tick that fell in the wait did not come after it";
    }
    closeFamilies();
    flushDeletes();
}

// A double click whose first press falls in the wait and whose second comes while the
// kept input takes its turns reaches the control under the pointer as the same double
// click made without a wait: the second press stays the double click the window system
// made it. Presses as QTest sends them, at times of their own.
TEST_P(BlockingWaitConformance, ADoubleClickAcrossTheWaitsEndReachesTheWindowAsMade)
{
    QPointer<RunWindowBase> window = runIntoTheWait();
    ASSERT_TRUE(window) << "the run reached no wait: " << GetParam().wait;
    // Near the bottom left corner, where no control of the run takes clicks. What each
    // widget is given is noted, the control under the point read once the cover is gone.
    const QPoint at(4, window->height() - 4);
    class MouseLog : public QObject {
    public:
        MouseLog() { qApp->installEventFilter(this); }
        ~MouseLog() override { qApp->removeEventFilter(this); }
        QHash<QObject*, QList<QEvent::Type>> types;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                if (watched->isWidgetType())
                    types[watched] << event->type();
                break;
            default:
                break;
            }
            return QObject::eventFilter(watched, event);
        }
    };
    QWindow* handle = window->windowHandle();
    const QPointF global = handle->mapToGlobal(QPointF(at));
    const auto click = [&](int time) {
        qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
        qt_handleMouseEvent(handle, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time + 20);
    };
    const int t = 1800000000;

    auto kept = std::make_unique<MouseLog>();
    click(t);
    ASSERT_TRUE(kept->types.isEmpty()) << "a press came in the wait";
    bool secondSent = false;
    {
        const AfterEachPass secondPress([&] {
            // Once the kept press has had its turn, the second press comes; the kept
            // release is still to come, so it waits behind it.
            if (!secondSent && window && !window->inBlockingWait() && !kept->types.isEmpty()) {
                secondSent = true;
                click(t + 150);
            }
        });
        waitEnds(window);
        timers->advance(0);
    }
    ASSERT_TRUE(window);
    ASSERT_TRUE(secondSent) << "the kept press did not take effect";
    QWidget* under = window->childAt(at);
    if (!under)
        under = window;
    const QList<QEvent::Type> keptTypes = kept->types.value(under);
    kept.reset();

    // The same double click, live.
    MouseLog live;
    click(t + 5000);
    click(t + 5150);
    ASSERT_EQ(live.types.value(under).size(), 4);
    EXPECT_EQ(keptTypes, live.types.value(under))
        << "the press after the wait took the double click for another press";
    closeFamilies();
    flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(EveryFamilyWithABlockingWait, BlockingWaitConformance,
    ::testing::ValuesIn(blockingWaitAdapters),
    [](const ::testing::TestParamInfo<BlockingWaitAdapter>& info) { return std::string(info.param.name); });

// Input typed ahead past a step that opens a box, "12 Enter 34 Enter F12" typed in the
// wait: the kept answer opens the program's own box when the wait is over; "34 Enter" goes
// into the box and Enter answers it, the clock standing while kept input is left, and F12
// reaches the window after the box has closed. With "12 Enter" alone the box waits for the
// user, and the clock runs under it. Every family whose kept input opens a box.
class KeptInputIntoABox : public BlockingWaitConformance { };

TEST_P(KeptInputIntoABox, AKeptEnterOpensABoxTheRestFollowsAndTheClockRunsUnderAWaitingBox)
{
    // The program's own boxes, each noted as it opens.
    context.messageBox = [this, show = ProgramRunContext().messageBox](
                             QWidget* parent, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        show(parent, icon, text);
    };
    for (const bool typedAhead : { true, false }) {
        SCOPED_TRACE(typedAhead ? "12 Enter 34 Enter F12" : "12 Enter");
        messages.clear();
        QPointer<RunWindowBase> window = runIntoTheWait();
        ASSERT_TRUE(window) << "the run reached no wait: " << GetParam().wait;
        window->keys().pressedSinceLastRead(Qt::Key_F12);
        for (Qt::Key key : { Qt::Key_1, Qt::Key_2, Qt::Key_Return })
            pressKey(window, key);
        if (typedAhead) {
            for (Qt::Key key : { Qt::Key_3, Qt::Key_4, Qt::Key_Return, Qt::Key_F12 })
                pressKey(window, key);
        }

        // Inside the box's loop, on each of its turns while it shows, 200 ms pass under it
        // and the clock is read. A box the kept input leaves open is closed after a
        // while, so the case ends either way.
        QString clockAtTheBox;
        QStringList clockUnderTheBox;
        UnderTheBox boxes([&](QMessageBox* box) {
            if (!window || !box->isVisible())
                return;
            if (clockAtTheBox.isEmpty())
                clockAtTheBox = window->lblZeit->text();
            timers->advance(200);
            if (window && box && box->isVisible())
                clockUnderTheBox << window->lblZeit->text();
        });
        waitEnds(window);
        ASSERT_TRUE(window);
        ASSERT_EQ(boxes.opened.size(), 1) << "one answer, one box after " << GetParam().wait;
        EXPECT_EQ(messages.size(), 1) << "one answer, one box";
        EXPECT_EQ(UnderTheBox::openBoxes(), 0);
        EXPECT_FALSE(window->runEnded());
        ASSERT_FALSE(clockUnderTheBox.isEmpty()) << "the clock was not read under the box";
        if (typedAhead) {
            EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept Enter does not answer the box";
            for (const QString& clock : std::as_const(clockUnderTheBox))
                EXPECT_EQ(clock, clockAtTheBox) << "the clock ran under the box while kept input was left";
            EXPECT_TRUE(window->keys().pressedSinceLastRead(Qt::Key_F12))
                << "the key after the box does not reach the window";
        } else {
            EXPECT_EQ(boxes.closedByTheCase, 1) << "the box did not wait for the user";
            EXPECT_NE(clockUnderTheBox.last(), clockAtTheBox) << "the clock stands still under the box";
        }
        closeFamilies();
        flushDeletes();
    }
}

const BlockingWaitAdapter keptInputIntoABoxAdapters[] = {
    { "KRe", test_ids::KRe, "60;0;2;1;100;1;1;0;0;0;0;15;1;5;2;", "the warning tone" },
};

INSTANTIATE_TEST_SUITE_P(EveryFamilyWhoseKeptInputOpensABox, KeptInputIntoABox,
    ::testing::ValuesIn(keptInputIntoABoxAdapters),
    [](const ::testing::TestParamInfo<BlockingWaitAdapter>& info) { return std::string(info.param.name); });

TEST(RoadConformanceAdapters, EveryRegisteredFamilyHasAnAdapter)
{
    static RunContext context = ProgramRunContext();
    registerBuiltInFamilies(context);
    for (TestModuleBase* module : registeredFamilies()) {
        const bool adapted = std::any_of(std::begin(adapters), std::end(adapters),
                                 [module](const FamilyAdapter& a) { return a.id == module->fixedId(); })
            || std::any_of(std::begin(knowledgeAdapters), std::end(knowledgeAdapters),
                [module](const KnowledgeAdapter& a) { return a.id == module->fixedId(); });
        EXPECT_TRUE(adapted) << module->code().toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// Durations in seconds that are no whole minutes: every family whose run length is stored
// in seconds (and shown in minutes) runs, reports, books and hands back exactly the
// seconds of the configuration, not the minutes its box shows.

namespace {

struct SecondsAdapter {
    const char* name;
    int16 id;
    const char* config; // a valid configuration of a `seconds` run
    int seconds;
    bool knowledge;
    bool bookedByTheClock; // a run the clock ends books its seconds
};

std::vector<SecondsAdapter> secondsAdapters()
{
    std::vector<SecondsAdapter> list;
    for (const FamilyAdapter& a : adapters)
        list.push_back({ a.name, a.id, a.validConfig, a.seconds, false, a.books && !a.reviewInRunWindow });
    for (const KnowledgeAdapter& a : knowledgeAdapters)
        list.push_back({ a.name, a.id, a.validConfig, a.seconds, true, false });
    return list;
}

} // namespace

class SecondsConformance : public EveryFamilyRoad<SecondsAdapter> {
protected:
    SecondsConformance()
        : EveryFamilyRoad(4713)
    {
    }


    // The adapter's configuration with its duration field 29 seconds shorter (60 s: 31 s),
    // and the seconds that run lasts. A family whose duration is not in seconds skips.
    QString config;
    int seconds = 0;

    void SetUp() override
    {
        RoadFixture::SetUp();
        const SettingSpec* duration = module().settingsTable().setting(module().durationKey());
        if (!duration || duration->scale != 60 || duration->configField < 0)
            GTEST_SKIP() << "the duration is not given in seconds";
        QStringList fields = QString::fromLatin1(GetParam().config).split(QLatin1Char(';'));
        const int given = fields.value(duration->configField).toInt();
        ASSERT_GT(given, 29);
        const int shorter = given - 29;
        fields[duration->configField] = QString::number(shorter);
        config = fields.join(QLatin1Char(';'));
        // A duration per level runs once per level.
        seconds = GetParam().seconds * shorter / given;
    }
    qint64 countdownMs() const { return GetParam().knowledge ? 0 : CountdownMs; }
};

TEST_P(SecondsConformance, ParticipantRunLastsAndReportsTheGivenSeconds)
{
    program().flags.ACClientMode = true;
    participantTestNr = GetParam().id;
    participantConfig = config;
    testRunner().StartTest(GetParam().id);
    QPointer<RunWindowBase> window = module().runWindow();
    ASSERT_TRUE(window) << messages.join(QLatin1Char('|')).toStdString();
    timers->advance(countdownMs() + qint64(seconds) * 1000 - 500);
    EXPECT_TRUE(sent.isEmpty()) << "ended before " << seconds << " s";
    EXPECT_TRUE(window && !window->runEnded());
    timers->advance(2000);
    ASSERT_EQ(sent.size(), 1) << "still running after " << seconds << " s";
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:%1;%2;").arg(GetParam().id).arg(seconds)))
        << sent.first().toStdString();
}

TEST_P(SecondsConformance, RunStartedWithTheConfigurationLastsAndBooksTheGivenSeconds)
{
    if (GetParam().knowledge)
        GTEST_SKIP() << "no time limit outside the seminar";
    program().SelectedTest = GetParam().id;
    testRunner().StartTest(GetParam().id);
    SettingsDialogBase* dialog = module().startForm();
    ASSERT_TRUE(dialog);
    dialog->SetACConfig(SplitACConfig(config));
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    QPointer<RunWindowBase> window = module().runWindow();
    ASSERT_TRUE(window) << messages.join(QLatin1Char('|')).toStdString();
    timers->advance(countdownMs() + qint64(seconds) * 1000 - 500);
    EXPECT_TRUE(window && !window->runEnded()) << "ended before " << seconds << " s";
    timers->advance(2000);
    EXPECT_TRUE(!window || window->runEnded()) << "still running after " << seconds << " s";
    if (GetParam().bookedByTheClock) {
        ASSERT_EQ(resultStore().StatRunCount(GetParam().id), 1);
        EXPECT_EQ(resultStore().StatRunDuration(GetParam().id, 0), seconds);
    }
}

TEST_P(SecondsConformance, InstructorGetsTheGivenSecondsBack)
{
    program().flags.ACServerMode = true;
    TestSettingsDialog* dialog = module().GetStartForm();
    ASSERT_TRUE(dialog);
    dialog->SetACConfig(SplitACConfig(config));
    QTest::mouseClick(module().startForm()->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { config });
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, SecondsConformance, ::testing::ValuesIn(secondsAdapters()),
    [](const ::testing::TestParamInfo<SecondsAdapter>& info) { return std::string(info.param.name); });

TEST(SecondsConformanceAdapters, MostFamiliesGiveTheirDurationInSeconds)
{
    static RunContext context = ProgramRunContext();
    registerBuiltInFamilies(context);
    int inSeconds = 0;
    for (TestModuleBase* module : registeredFamilies()) {
        const SettingSpec* duration = module->settingsTable().setting(module->durationKey());
        inSeconds += duration && duration->scale == 60 && duration->configField >= 0;
    }
    EXPECT_GE(inSeconds, 20) << "the seconds cases above would skip most families";
}

// ---------------------------------------------------------------------------------------
// The details panel's picture of every family is made without side effects: no box (the
// run context's or a joystick control's own), no sound, no timer started, no joystick
// read, no random number drawn, even with a joystick number the control refuses.

namespace {

// Counts the starts of the timers it makes, which tick through `inner`.
class StartCountingTimers : public TimerFactory {
public:
    explicit StartCountingTimers(std::shared_ptr<TimerFactory> inner)
        : m_inner(std::move(inner))
    {
    }
    int starts = 0;
    std::unique_ptr<TimerBackend> create(std::function<void()> fire) override
    {
        class Counting : public TimerBackend {
        public:
            Counting(std::unique_ptr<TimerBackend> inner, int& starts)
                : m_inner(std::move(inner))
                , m_starts(starts)
            {
            }
            void start(int ms) override
            {
                ++m_starts;
                m_inner->start(ms);
            }
            void startOnBeat(int ms, qint64 dueInMs) override
            {
                ++m_starts;
                m_inner->startOnBeat(ms, dueInMs);
            }
            void stop() override { m_inner->stop(); }
            qint64 remainingMs() const override { return m_inner->remainingMs(); }

        private:
            std::unique_ptr<TimerBackend> m_inner;
            int& m_starts;
        };
        return std::make_unique<Counting>(m_inner->create(std::move(fire)), starts);
    }

private:
    std::shared_ptr<TimerFactory> m_inner;
};

} // namespace

class PictureConformance : public AllFamiliesRoad {
protected:
    static constexpr std::uint64_t Seed = 4714;
    PictureConformance()
        : AllFamiliesRoad(Seed)
    {
    }
    std::shared_ptr<StartCountingTimers> counting = std::make_shared<StartCountingTimers>(timers);

    void SetUp() override
    {
        RoadFixture::SetUp();
        context.timers = counting;
    }};

TEST_F(PictureConformance, MakingTheDetailsPictureOfAnyFamilyHasNoSideEffects)
{
    mainSettings().JoystickOn = true;
    mainSettings().JoystickID = -1;
    joystick.plug(0);
    // A box that a control opens by itself would wait for the user: note it and close it.
    QStringList ownBoxes;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ownBoxes << box->text();
            box->close();
        }
    });
    closer.start();
    int pictures = 0;
    for (TestModuleBase* family : registeredFamilies()) {
        SCOPED_TRACE(family->code().toStdString());
        const int readsBefore = joystick.positionReads() + joystick.capsReads();
        counting->starts = 0;
        pictures += !family->detailsPicture().isNull();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(ownBoxes.isEmpty()) << ownBoxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(recordedSound.played.isEmpty() && recordedSound.playedSync.isEmpty()
            && recordedSound.playedTimed.isEmpty());
        EXPECT_EQ(counting->starts, 0);
        EXPECT_EQ(joystick.positionReads() + joystick.capsReads(), readsBefore);
        EXPECT_FALSE(program().flags.TestRunning);
        messages.clear();
        ownBoxes.clear();
    }
    closer.stop();
    EXPECT_EQ(random->next(), SeededRandom(Seed).next()) << "a picture drew from the run's generator";
    EXPECT_GE(pictures, 15) << "most families show a picture of their run window";
}

} // namespace cv::test
