// The knowledge road of the frame, on a probe family in the gear-train test's place built
// from the frame's classes as a family is: the run window opens first and opens its
// settings dialog, the run starts without countdown or Pause, the result stays in the run
// window and its own button closes the test.
#include "RoadFixture.h"

#include "families/common/SettingsDialogBase.h"
#include "families/common/TestModuleBase.h"

#include "core/ui/DrawnButton.h"
#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace cv::test {

namespace {

// The mode (0 training, 1 exam) is the probe key; the seminar duration has no key.
const SettingsTable& gearTable()
{
    // The lambda runs once, on the first call, so every caller shares one table; the config fields
    // 0 and 1 set the order of a received string, so "1;120;" in the participant test gives Modus
    // 1 and a 120-second run.
    static const SettingsTable table = [] {
        SettingSpec mode;
        mode.key = QStringLiteral("Modus");
        mode.defaultValue = QStringLiteral("0");
        mode.max = 1;
        mode.belowMessage = QStringLiteral("mode 0 or 1");
        mode.configField = 0;
        SettingSpec seconds;
        seconds.key = QStringLiteral("ZRDauer");
        seconds.defaultValue = QStringLiteral("300");
        // With inFile false the seconds are not read from or written to the settings file; only a
        // received configuration sets them, which is why the run has no time limit outside the
        // seminar.
        seconds.inFile = false;
        seconds.max = 32767;
        seconds.belowMessage = QStringLiteral("seconds");
        seconds.configField = 1;
        return SettingsTable(QStringLiteral("ZR"), { mode, seconds });
    }();
    return table;
}

// The probe's settings dialog has a single box, bound to the Modus key, and an OK button that
// leads into the base class's cmdOK_Click.
class GearDialog : public SettingsDialogBase {
public:
    explicit GearDialog(TestModuleBase& module)
        : SettingsDialogBase(module, QSize(300, 200))
    {
        txtModus = addBox(16, 16);
        cmdOK = new QPushButton(this);
        cmdOK->setGeometry(16, 160, 81, 25);
        connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        // The box must exist before it is bound, so addBox comes first.
        bindBox(QStringLiteral("Modus"), txtModus);
    }
    QLineEdit* txtModus;

protected:
    void setEnglishTexts() override { }
    // The run length comes from the module's ZRDauer number. The const_cast lets this const
    // override call module() on a non-const object.
    int runSeconds() const override
    {
        return const_cast<GearDialog*>(this)->module().settings().number(QStringLiteral("ZRDauer"));
    }
};

// The probe's run window: Exit leads into the base class's cmdBeenden_Click, and the test expects
// that to end the run and pass scoreRun's outcome to showOutcome.
class GearWindow : public RunWindowBase {
public:
    explicit GearWindow(TestModuleBase& module)
        : RunWindowBase(module)
    {
        cmdBeenden = new QPushButton(QStringLiteral("Exit"), this);
        cmdBeenden->setGeometry(904, 24, 105, 33);
        connect(cmdBeenden, &QPushButton::clicked, this, [this] { cmdBeenden_Click(); });
        // The result panel stays hidden until showOutcome; it sits inside the run window because
        // the module creates no result window.
        picAuswertung = new QWidget(this);
        picAuswertung->setGeometry(300, 270, 385, 217);
        picAuswertung->hide();
        lblRichtigAnz = new QLabel(picAuswertung);
        cmdAuswertungOK = new QPushButton(QStringLiteral("OK"), picAuswertung);
        cmdAuswertungOK->setGeometry(280, 160, 81, 33);
        // The panel's OK either reopens the settings over the still-open run window or closes the
        // test, depending on restart, which the test sets before pressing Exit.
        connect(cmdAuswertungOK, &QPushButton::clicked, this, [this, &module] {
            picAuswertung->hide();
            if (restart)
                module.openSettingsOverRunWindow();
            else
                module.CloseTest();
        });
    }
    void showOutcome(const RunOutcome& outcome) override
    {
        // QStringList::value gives an empty string when details has no entries, so an outcome
        // without details shows a blank count.
        lblRichtigAnz->setText(outcome.details.value(0));
        picAuswertung->show();
    }
    QPushButton* cmdBeenden;
    QWidget* picAuswertung;
    QLabel* lblRichtigAnz;
    QPushButton* cmdAuswertungOK;
    bool restart = false;
    // The count of onRunStarted calls tells the test whether OK started the run at once, without a
    // countdown.
    int starts = 0;

protected:
    void onRunStarted() override { ++starts; }
    // The outcome is not booked, its seconds come from the run clock narrowed to int16, and the
    // single detail "7" is what the test reads back from lblRichtigAnz.
    RunOutcome scoreRun() override
    {
        RunOutcome outcome;
        outcome.book = false;
        outcome.bookedSeconds = int16(clock().secondsUsed());
        outcome.details = { QStringLiteral("7") };
        return outcome;
    }
};

// The module takes the gear-train test's id and the ZRDauer key, and setKnowledgeRoad in the
// constructor puts it on the knowledge road before anything opens.
class GearModule : public TestModuleBase {
public:
    GearModule()
        : TestModuleBase(test_ids::WisGetriebe, QStringLiteral("ZRDauer"), gearTable())
    {
        setKnowledgeRoad();
    }

protected:
    SettingsDialogBase* createStartForm() override { return new GearDialog(*this); }
    RunWindowBase* createRunWindow() override { return new GearWindow(*this); }
    // A null result window keeps the result in the run window; the test checks that
    // module.resultWindow() stays empty.
    ResultWindowBase* createResultWindow() override { return nullptr; }
};

} // namespace

class KnowledgeRoad : public RoadFixture {
protected:
    KnowledgeRoad()
        : RoadFixture(22)
    {
    }
    void SetUp() override
    {
        RoadFixture::SetUp();
        // Each finish is counted before being passed on to the runner, so the test can see exactly
        // when the test was closed.
        context.testFinished = [this] {
            ++finished;
            testRunner().TestFinished();
        };
        module.registerWith(familyTable(), configValidators(), context);
    }
    void closeFamilies() override { module.CloseTest(); }
    void TearDown() override
    {
        RoadFixture::TearDown();
        // The family is removed from the shared table after the base teardown, and each test
        // registers it again in SetUp.
        familyTable().unregisterFamily(test_ids::WisGetriebe);
    }
    // These casts hold only because createRunWindow and createStartForm make GearWindow and
    // GearDialog.
    GearWindow* window() const { return static_cast<GearWindow*>(module.runWindow()); }
    GearDialog* dialog() const { return static_cast<GearDialog*>(module.startForm()); }
    // The gear-train test's place in the list after the twenty aptitude tests.
    static constexpr int16 listId = 22;

    GearModule module;
    int finished = 0;
};

TEST_F(KnowledgeRoad, RunWindowOpensFirstAndItsResultClosesTheTestForTheGearTrainTest)
{
    testRunner().StartTest(listId);
    GearWindow* run = window();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->isVisible());
    EXPECT_TRUE(run->inputBlocked()) << "disabled under its dialog";
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(run->picCountdown->isVisible());
    EXPECT_FALSE(FindButton(run, PauseButtonId(module.windowNumber()))) << "no Pause";

    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    // Deferred deletions are processed here so that the closed dialog is really gone and dialog()
    // returns null.
    flushDeletes();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(run->starts, 1) << "at once, without countdown";
    EXPECT_FALSE(run->inputBlocked());
    EXPECT_FALSE(run->tmrCountdown.isActive());
    EXPECT_FALSE(run->lblZeit->isVisible());
    // One hour of fake time passes without ending the run, because ZRDauer is not applied outside
    // the seminar.
    timers->advance(3600 * 1000);
    EXPECT_FALSE(run->runEnded()) << "no time limit outside the seminar";

    // Re-start: the result in the run window, then the settings again over it.
    run->restart = true;
    QTest::mouseClick(run->cmdBeenden, Qt::LeftButton);
    EXPECT_TRUE(run->picAuswertung->isVisible());
    EXPECT_EQ(run->lblRichtigAnz->text(), QStringLiteral("7"));
    EXPECT_FALSE(module.resultWindow());
    // With restart set, OK brings the dialog back and blocks the run window's input again until
    // the next start.
    QTest::mouseClick(run->cmdAuswertungOK, Qt::LeftButton);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(run->inputBlocked());
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(run->starts, 2);
    EXPECT_FALSE(run->runEnded());

    // Exit: the result panel's OK closes the test.
    run->restart = false;
    QTest::mouseClick(run->cmdBeenden, Qt::LeftButton);
    // Exit alone does not finish the test; only the panel's OK does.
    EXPECT_EQ(finished, 0);
    QTest::mouseClick(run->cmdAuswertungOK, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(window());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_GE(activations, 1);
}

TEST_F(KnowledgeRoad, ClosingTheDialogUnloadsTheRunWindowForTheGearTrainTest)
{
    testRunner().StartTest(listId);
    ASSERT_TRUE(window() && dialog());
    // Closing the dialog before any start must also unload the run window and end the test.
    dialog()->close();
    flushDeletes();
    EXPECT_FALSE(window());
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(KnowledgeRoad, ParticipantRunsTheReceivedSecondsForTheGearTrainTest)
{
    // In client mode, the test number and configuration string take the place of the dialog: the
    // run starts at once with the received settings.
    program().flags.ACClientMode = true;
    participantTestNr = 3;
    participantConfig = QStringLiteral("1;120;");
    testRunner().StartTest(listId);
    GearWindow* run = window();
    ASSERT_TRUE(run);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    EXPECT_EQ(run->starts, 1);
    EXPECT_EQ(module.settings().number(QStringLiteral("Modus")), 1);
    // The run ends exactly at the 120 received seconds: after 119 it is still going, and one more
    // second ends it.
    timers->advance(119 * 1000);
    EXPECT_FALSE(run->runEnded());
    timers->advance(1000);
    EXPECT_TRUE(run->runEnded());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003"))) << qPrintable(sent.first());
    // The participant's road ends by sending the message, not by calling testFinished.
    EXPECT_EQ(finished, 0) << "the participant's road ends with the message";
}

} // namespace cv::test
