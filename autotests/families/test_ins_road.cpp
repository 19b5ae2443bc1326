// Whole instruments concentration runs through the shared road: settings dialog, the
// dials and answer buttons on the screen, answers by click and by key, the pause after
// each answer, the limited display, Pause and Exit, the evaluation, result window with
// its chart, booking and the instructor's view.
#include "FamilyRoadFixture.h"

#include "families/ins/InsDialView.h"
#include "families/ins/InsTasks.h"
#include "families/ins/frmInS.h"
#include "families/ins/frmInSAuswertung.h"
#include "families/ins/frmInSStart.h"
#include "families/ins/modInS.h"

#include "core/ui/DrawnButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::test;

namespace {

// Adds the instruments module's windows to the shared road. closeFamilies closes the shared
// families first, then the module's own test.
class InsRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        insModule().CloseTest();
    }

    // Each accessor yields null when its window is not open; the tests rely on this to see a
    // refused start.
    frmInSStart* dialog() const { return insModule().startWindow(); }
    frmInS* window() const { return insModule().runWindowInS(); }
    frmInSAuswertung* result() const { return insModule().resultWindowInS(); }

    // The start button, the settings typed in, OK; then the countdown.
    frmInS* startRun(const char* dials, const char* positions, bool limited = false, const char* show = "1")
    {
        startFromList(test_ids::InS);
        frmInSStart* start = dialog();
        if (!start)
            return nullptr;
        // The count boxes are editable combo boxes, so the text goes into their line edit, not
        // through an index.
        start->cmbAnzInstrumente->lineEdit()->setText(QString::fromLatin1(dials));
        start->cmbAnzZahlen->lineEdit()->setText(QString::fromLatin1(positions));
        // Option 0 is the full display and option 1 the limited one. The display box takes its
        // text either way.
        QTest::mouseClick(start->optModus[limited ? 1 : 0], Qt::LeftButton, {}, QPoint(6, 8));
        start->txtEinblendedauer->setText(QString::fromLatin1(show));
        // OK checks the inputs and opens the run window. A null window means the dialog refused
        // them.
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        frmInS* run = window();
        if (run) {
            // The program's screen of 1024 x 768.
            run->resize(1024, 768);
            timers->advance(3000);
        }
        return run;
    }

    void clickAnswer(frmInS* run, int value)
    {
        // Maps an answer value to its button: 0 to button 0 and v to button v − 1, matching
        // InsButtonValue.
        QTest::mouseClick(run->cmdEingabe[std::size_t(value == 0 ? 0 : value - 1)], Qt::LeftButton);
    }
    int rightAnswer(frmInS* run) const { return run->run().task().equalHands; }
    // A wrong answer that the task's buttons offer.
    int wrongAnswer(frmInS* run, int n) const { return rightAnswer(run) == 0 ? n : 0; }
    // Counts the dials on screen. 0 shows the pause after an answer or the end of a limited
    // display.
    int shownDials(frmInS* run) const
    {
        int shown = 0;
        for (auto* dial : run->picInstrument)
            shown += dial->isVisible() ? 1 : 0;
        return shown;
    }
};

} // namespace

TEST_F(InsRoad, DialogOpensWithDefaultsAndRefusesWhatNoRunCanHold)
{
    startFromList(test_ids::InS);
    frmInSStart* start = dialog();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Instruments Concentration Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->cmbAnzInstrumente->currentText(), QStringLiteral("4"));
    EXPECT_EQ(start->cmbAnzZahlen->currentText(), QStringLiteral("8"));
    EXPECT_TRUE(start->optModus[0]->isChecked());
    // In mode 0 the display box is disabled, as the display time is unused there.
    EXPECT_FALSE(start->txtEinblendedauer->isEnabled());

    // A letter is refused as it is typed.
    QTest::keyClicks(start->txtDauer, QStringLiteral("1a"));
    EXPECT_EQ(messages.value(0), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_EQ(messageIcons.value(0), BoxIcon::None);
    EXPECT_EQ(start->txtDauer->text(), QString());
    QTest::keyClicks(start->txtDauer, QStringLiteral("12"));

    // 8 instruments on 4 positions: the positions box is emptied.
    start->cmbAnzInstrumente->setCurrentIndex(6);
    start->cmbAnzZahlen->setCurrentIndex(1);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(),
        QStringLiteral("The number of possible hand positions must be at least as big as the number of instruments!"));
    EXPECT_EQ(messageIcons.last(), BoxIcon::Information);
    // The refused positions box is emptied, and no run window opens.
    EXPECT_EQ(start->cmbAnzZahlen->currentText(), QString());
    EXPECT_FALSE(window());

    // The limited display needs a display time of 1 to 8 seconds.
    start->cmbAnzInstrumente->setCurrentIndex(4);
    start->cmbAnzZahlen->setCurrentIndex(3);
    QTest::mouseClick(start->optModus[1], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(start->txtEinblendedauer->isEnabled());
    start->txtEinblendedauer->setText(QStringLiteral("9"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("The display duration is invalid!"));
    EXPECT_EQ(messageIcons.last(), BoxIcon::Information);
    EXPECT_FALSE(window());
    // The saved display time of 3 shows the refused box was emptied before this "3" was typed.
    QTest::keyClicks(start->txtEinblendedauer, QStringLiteral("3"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(window());
    // The 12 minutes typed earlier are saved in seconds: 12 × 60 = 720.
    EXPECT_EQ(readIni(QStringLiteral("InS"), ins_keys::Duration), QStringLiteral("720"));
    EXPECT_EQ(readIni(QStringLiteral("InS"), ins_keys::NumInstruments), QStringLiteral("6"));
    EXPECT_EQ(readIni(QStringLiteral("InS"), ins_keys::NumbersPerInstrument), QStringLiteral("12"));
    EXPECT_EQ(readIni(QStringLiteral("InS"), ins_keys::Mode), QStringLiteral("1"));
    EXPECT_EQ(readIni(QStringLiteral("InS"), ins_keys::ShowDuration), QStringLiteral("3"));
}

TEST_F(InsRoad, RunByClicksAndKeysIsTimedScoredChartedAndBooked)
{
    frmInS* run = startRun("4", "8");
    ASSERT_TRUE(run);
    ASSERT_EQ(run->size(), QSize(1024, 768));
    const int lefts[] = { 148, 334, 520, 706 };
    const int buttonLefts[] = { 333, 429, 525, 621 };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run->picInstrument[std::size_t(i)]->geometry(), QRect(lefts[i], 239, 170, 170));
        EXPECT_EQ(run->cmdEingabe[std::size_t(i)]->geometry(), QRect(buttonLefts[i], 459, 70, 70));
        EXPECT_TRUE(run->cmdEingabe[std::size_t(i)]->isVisible());
    }
    // With 4 dials only the first four buttons show. Button 1 reads "2", since no answer is 1.
    EXPECT_FALSE(run->cmdEingabe[4]->isVisible());
    EXPECT_EQ(run->cmdEingabe[1]->text(), QStringLiteral("2"));
    ASSERT_TRUE(run->grab().save(shotsDir() + QStringLiteral("/ins_run.png")));

    // A right click after 1.1 s.
    timers->advance(1100);
    clickAnswer(run, rightAnswer(run));
    // An answer hides the dials and the buttons for the 250 ms pause.
    EXPECT_EQ(shownDials(run), 0);
    EXPECT_FALSE(run->cmdEingabe[0]->isVisible());
    // Nothing answers within the 250 ms pause.
    QTest::keyClick(run, Qt::Key_0);
    timers->advance(249);
    EXPECT_EQ(run->run().answerCount(), 1);
    timers->advance(1);
    EXPECT_EQ(shownDials(run), 4);
    // 100 ms more gives the poll its chance. The key clicked in the pause still does not count.
    timers->advance(100);
    EXPECT_EQ(run->run().answerCount(), 1) << "a press made in the pause does not answer";

    // "1" never answers; the right key, pressed 120 ms into the task and found by the
    // poll later, is timed at its press.
    QTest::keyClick(run, Qt::Key_1);
    timers->advance(100);
    EXPECT_EQ(run->run().answerCount(), 1);
    timers->advance(20);
    const int key = rightAnswer(run);
    QTest::keyPress(run, Qt::Key(Qt::Key_0 + key));
    timers->advance(30);
    ASSERT_EQ(run->run().answerCount(), 2);
    // Shown at S, "1" at S + 100, the key down at S + 220, found by the poll at S + 250.
    EXPECT_FLOAT_EQ(run->run().answerSeconds()[1], 0.22f);
    EXPECT_TRUE(run->run().correct()[1]);
    // Held down through the next task, it answers nothing more.
    timers->advance(250 + 500);
    EXPECT_EQ(run->run().answerCount(), 2);
    QTest::keyRelease(run, Qt::Key(Qt::Key_0 + key));

    // A wrong click, then Exit.
    clickAnswer(run, wrongAnswer(run, 4));
    timers->advance(250);
    // Button 1902 ends the run early and leads to the evaluation.
    QTest::mouseClick(FindButton(run, 1902), Qt::LeftButton);
    frmInSAuswertung* shown = result();
    ASSERT_TRUE(shown && shown->isVisible());
    // 2 right and 1 wrong: 66.7 % and 33.3 %.
    EXPECT_EQ(shown->lblRichtig->text(), QStringLiteral("2  (66.7 %)"));
    EXPECT_EQ(shown->lblFalsch->text(), QStringLiteral("1  (33.3 %)"));
    EXPECT_EQ(resultStore().StatRunCount(test_ids::InS), 1);
    EXPECT_EQ(shown->picGraph->lines().seconds.size(), 3u);
    EXPECT_EQ(shown->picGraph->lines().seconds.front().x(), 10.0);
    EXPECT_EQ(shown->picGraph->lines().seconds.back().x(), 343.0);
    // The third task appeared at S + 500 and was answered at S + 1000, after 0.5 s. The longest of
    // 1.1, 0.22 and 0.5 s is 1.1 s.
    EXPECT_EQ(shown->lblMaxEingabedauer->text(), QStringLiteral("1.1 s"));
    // No timer may outlive the run.
    EXPECT_EQ(timers->activeCount(), 0);
    ASSERT_TRUE(shown->grab().save(shotsDir() + QStringLiteral("/ins_result.png")));
    QTest::mouseClick(shown->cmdSchliessen, Qt::LeftButton);
    // Closing the result window ends the test.
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(InsRoad, EightDialsInTwoRowsAndTheLimitedDisplay)
{
    frmInS* run = startRun("8", "16", true, "1");
    ASSERT_TRUE(run);
    ASSERT_EQ(run->size(), QSize(1024, 768));
    EXPECT_EQ(run->picInstrument[0]->pos(), QPoint(148, 146));
    EXPECT_EQ(run->picInstrument[7]->pos(), QPoint(706, 332));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(run->cmdEingabe[std::size_t(i)]->pos(), QPoint(141 + 96 * i, 552));
    EXPECT_EQ(run->cmdEingabe[7]->text(), QStringLiteral("8"));
    EXPECT_EQ(shownDials(run), 8);

    // The dials vanish after one second; an answer three seconds in counts normally.
    timers->advance(999);
    EXPECT_EQ(shownDials(run), 8);
    timers->advance(1);
    // The dials vanish at exactly 1000 ms. The buttons stay, so an answer can still be given.
    EXPECT_EQ(shownDials(run), 0);
    EXPECT_TRUE(run->cmdEingabe[0]->isVisible());
    timers->advance(2000);
    clickAnswer(run, rightAnswer(run));
    // The time counts from the task's start, not from the dials' hiding.
    EXPECT_FLOAT_EQ(run->run().answerSeconds()[0], 3.0f);
    EXPECT_TRUE(run->run().correct()[0]);
    // An answer after half a second stops the limit; the next task has its full second.
    timers->advance(250 + 500);
    clickAnswer(run, rightAnswer(run));
    // Had the earlier hide timer kept running, it would have fired 250 ms into this task, before
    // the check at 999 ms.
    timers->advance(250 + 999);
    EXPECT_EQ(shownDials(run), 8);
}

TEST_F(InsRoad, TimeInThePauseProgramIsNotTheCandidates)
{
    frmInS* run = startRun("4", "8");
    ASSERT_TRUE(run);
    // The pause program holds the whole program for 30 s; the clock stands still.
    context.showPauseScreen = [this] { clock->set(clock->nowMs() + 30000); };
    timers->advance(400);
    // Button 1901 opens the pause program 400 ms into the first task.
    QTest::mouseClick(FindButton(run, 1901), Qt::LeftButton);
    // The remaining-time label still reads the full 10:00 after the 30 s jump.
    EXPECT_EQ(run->lblZeit->text(), QStringLiteral("10:00"));
    timers->advance(600);
    clickAnswer(run, rightAnswer(run));
    // 400 ms before the pause and 600 ms after make 1.0 s. The 30 s the clock jumped are left out.
    EXPECT_FLOAT_EQ(run->run().answerSeconds()[0], 1.0f);
}

TEST_F(InsRoad, RunWithoutAnswersScoresNothingAndTheInstructorSeesNoChart)
{
    frmInS* run = startRun("4", "8");
    ASSERT_TRUE(run);
    // Exit before any answer still books the run and shows the evaluation.
    QTest::mouseClick(FindButton(run, 1902), Qt::LeftButton);
    frmInSAuswertung* shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lblGesamtergebnis->text(), QStringLiteral("0 %"));
    EXPECT_EQ(shown->lblRichtig->text(), QStringLiteral("0  (0 %)"));
    EXPECT_EQ(shown->lblFalsch->text(), QStringLiteral("0  (100 %)"));
    EXPECT_EQ(shown->lblEingabedauer->text(), QStringLiteral("0 Sek.  (100 %)"));
    EXPECT_TRUE(shown->picGraph->lines().seconds.empty());
    // Without answers the longest-time label reads "0,00 s".
    EXPECT_EQ(shown->lblMaxEingabedauer->text(), QStringLiteral("0,00 s"));
    EXPECT_EQ(resultStore().StatRunCount(test_ids::InS), 1);
    QTest::mouseClick(shown->cmdSchliessen, Qt::LeftButton);
    flushDeletes();

    // The instructor's result form takes the overall text and the three detail texts that a
    // participant sends.
    auto* view = static_cast<frmInSAuswertung*>(insModule().GetResultForm());
    view->SetResultValues({ QStringLiteral("85 %"), QStringLiteral("45  (90 %)"), QStringLiteral("5  (10 %)"),
        QStringLiteral("1.1 Sek.  (75 %)") });
    EXPECT_EQ(view->lblGesamtergebnis->text(), QStringLiteral("85 %"));
    EXPECT_EQ(view->lblEingabedauer->text(), QStringLiteral("1.1 Sek.  (75 %)"));
    // With no answer times, a label takes the chart's place.
    EXPECT_EQ(view->lblGraphAC->text(), QStringLiteral("(Chart in seminar mode not presentable)"));
    EXPECT_FALSE(view->lblGraphAC->isHidden());
    QTest::mouseClick(view->cmdSchliessen, Qt::LeftButton);
    EXPECT_EQ(instructorEnables, 1);
}

TEST_F(InsRoad, ParticipantSendsTheConfiguredDurationAndTheDetails)
{
    // As a participant, the run starts from the received configuration, not from the dialog.
    program().flags.ACClientMode = true;
    participantTestNr = test_ids::InS;
    participantConfig = QStringLiteral("60;4;8;0;1;");
    testRunner().StartTest(test_ids::InS);
    frmInS* run = window();
    ASSERT_TRUE(run);
    // A participant gets no Pause button.
    EXPECT_FALSE(FindButton(run, 1901));
    timers->advance(3000 + 1100);
    clickAnswer(run, rightAnswer(run));
    timers->advance(250 + 1100);
    clickAnswer(run, wrongAnswer(run, 4));
    // 60 s is the configured duration, so the run ends by itself and sends its result.
    timers->advance(60000);
    ASSERT_EQ(sent.size(), 1);
    // 1 of 2 right after 1.1 s each: (2 x 0.5 + 0.75) / 3.
    const QStringList fields = sent.first().split(QLatin1Char(';'));
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0], QStringLiteral("0003:4"));
    // The second field is the configured duration in seconds.
    EXPECT_EQ(fields[1], QStringLiteral("60"));
    // In percent: (2 × 50 + 75) / 3 = 58.33.
    EXPECT_NEAR(fields[2].toDouble(), 175.0 / 3.0, 1e-4);
    // The detail texts are joined, each ended by '|'.
    EXPECT_EQ(fields[3], QStringLiteral("1  (50 %)|1  (50 %)|1.1 Sek.  (75 %)|"));
    EXPECT_FALSE(result());
    // A participant books nothing locally and shows no result window.
    EXPECT_EQ(resultStore().StatRunCount(test_ids::InS), 0);
}

// A received configuration whose positions field does not read starts nothing: the
// participant is told why and no result is sent.
TEST_F(InsRoad, ParticipantConfigurationWithoutReadablePositionsStartsNothing)
{
    program().flags.ACClientMode = true;
    participantTestNr = test_ids::InS;
    participantConfig = QStringLiteral("600;4;x;0;1;");
    testRunner().StartTest(test_ids::InS);
    EXPECT_FALSE(window());
    EXPECT_FALSE(dialog());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("The test cannot start because its settings are not valid: ")))
        << messages.first().toStdString();
    // The message names the key of the field that did not read.
    EXPECT_TRUE(messages.first().contains(ins_keys::NumbersPerInstrument));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(InsRoad, InstructorEditsAndViewsAConfiguration)
{
    program().flags.ACServerMode = true;
    auto* edit = static_cast<frmInSStart*>(insModule().GetStartForm());
    // The trailing semicolon makes split give six items; mid keeps the five fields.
    edit->SetACConfig(QStringLiteral("720;6;12;1;3;").split(QLatin1Char(';')).mid(0, 5));
    // 720 seconds show as 12 minutes.
    EXPECT_EQ(edit->txtDauer->text(), QStringLiteral("12"));
    EXPECT_EQ(edit->cmbAnzInstrumente->currentText(), QStringLiteral("6"));
    EXPECT_EQ(edit->cmbAnzZahlen->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(edit->optModus[1]->isChecked());
    EXPECT_TRUE(edit->txtEinblendedauer->isEnabled());
    EXPECT_EQ(edit->txtEinblendedauer->text(), QStringLiteral("3"));
    // In server mode OK sends the configuration string rebuilt from the boxes and starts no run.
    QTest::mouseClick(edit->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { QStringLiteral("720;6;12;1;3;") });
    EXPECT_FALSE(window());
    flushDeletes();

    auto* view = static_cast<frmInSStart*>(insModule().GetStartForm());
    // The second argument opens the form for viewing: every box is locked.
    view->SetACConfig(QStringLiteral("600;4;8;0;1;").split(QLatin1Char(';')).mid(0, 5), true);
    EXPECT_TRUE(view->txtDauer->isReadOnly());
    EXPECT_FALSE(view->cmbAnzInstrumente->isEnabled());
    EXPECT_FALSE(view->cmbAnzZahlen->isEnabled());
    EXPECT_FALSE(view->optModus[1]->isEnabled());
    QTest::mouseClick(view->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs.size(), 1) << "viewing sends nothing";
}
