// Whole symbols memory runs through the shared road: settings dialog, the n-back
// sequence on its timers with the answer buttons pressed on the screen, the end of the
// run during a wait, evaluation, result window and booking.
#include "FamilyRoadFixture.h"

#include "families/sgt/frmSGT.h"
#include "families/sgt/frmSGTAuswertung.h"
#include "families/sgt/frmSGTStart.h"
#include "families/sgt/modSGT.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::test;

namespace {

// Each helper returns the window the module holds now. The tests assert it before using it and
// expect null once the window is gone.
frmSGTStart* dialog()
{
    return sgtModule().startWindow();
}
frmSGT* runWindow()
{
    return sgtModule().runWindowSGT();
}
frmSGTAuswertung* resultWindow()
{
    return sgtModule().resultWindowSGT();
}

// After the shared close, this also closes the symbols test in the module, so a run or window left
// open by one test does not carry into the next.
class SgtRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        sgtModule().CloseTest();
    }
};

} // namespace

TEST_F(SgtRoad, TwoBackRoundTimelineAnswersAndResult)
{
    // Participant 19 is started from the list. The dialog must show the defaults: 8 minutes, level
    // 2 only, the first mode option, 30 per round, 12 kinds, 1 s display and 2 s input.
    startFromList(19);
    frmSGTStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Symbols Memory Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_TRUE(start->chkBack[0]->isChecked());
    EXPECT_FALSE(start->chkBack[1]->isChecked());
    EXPECT_TRUE(start->optModus[0]->isChecked());
    EXPECT_EQ(start->txtAnzahlSymbole->text(), QStringLiteral("30"));
    EXPECT_EQ(start->cmbAnzahlUnterschiedliche->currentText(), QStringLiteral("12"));
    EXPECT_EQ(start->txtEinblendedauer->text(), QStringLiteral("1"));
    EXPECT_EQ(start->txtEingabedauer->text(), QStringLiteral("2"));
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/sgt_start.png")));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("SGT"), sgt_keys::Random), QStringLiteral("1"));

    frmSGT* window = runWindow();
    ASSERT_TRUE(window);
    // Drawn buttons 2201 and 2202 must exist, and clicking 2202 later ends the run early.
    ASSERT_TRUE(FindButton(window, 2201));
    ASSERT_TRUE(FindButton(window, 2202));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("8:00"));
    EXPECT_EQ(window->cmdInput[0]->geometry(), QRect(222, 420, 153, 97));
    EXPECT_EQ(window->cmdInput[1]->geometry(), QRect(425, 420, 153, 97));
    // The countdown takes 3 s and the level instruction 3 s. After a 1 s blank, each position
    // shows its symbol for 1 s and then a blank.
    timers->advance(3000); // the countdown
    EXPECT_TRUE(window->lblBefehl->isVisible());
    EXPECT_EQ(window->lblBefehl->text(), QStringLiteral("2 back"));
    timers->advance(3000);
    EXPECT_FALSE(window->lblBefehl->isVisible());
    EXPECT_FALSE(window->symbolShown()) << "a blank second";
    timers->advance(1000);
    EXPECT_TRUE(window->symbolShown()) << "position 0";
    timers->advance(1000);
    EXPECT_FALSE(window->symbolShown());
    EXPECT_FALSE(window->cmdInput[0]->isVisible()) << "nothing to compare with yet";
    timers->advance(1000); // blank, position 1
    EXPECT_TRUE(window->symbolShown());
    timers->advance(2000); // display, blank
    EXPECT_TRUE(window->symbolShown()) << "position 2";
    timers->advance(1000);
    // Position 2's display has just ended. At level 2 it is the first position with a symbol two
    // back, so the answer buttons open here.
    ASSERT_TRUE(window->cmdInput[0]->isVisible());
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/sgt_run.png")));
    // The right answer, pressed on the screen.
    const bool match = window->run().isMatch();
    // Button 0 answers match and button 1 no match. The press alone is counted, and the buttons
    // hide at once.
    QTest::mousePress(window->cmdInput[match ? 0 : 1], Qt::LeftButton);
    EXPECT_EQ(window->run().right(), 1);
    EXPECT_FALSE(window->cmdInput[0]->isVisible());
    // After an answer the next symbol comes 500 ms later rather than after the rest of the answer
    // time: at 499 ms nothing is shown, and at 500 the symbol appears.
    timers->advance(499);
    EXPECT_FALSE(window->symbolShown()) << "half a second before the next symbol";
    timers->advance(1);
    EXPECT_TRUE(window->symbolShown());
    // Position 3 is left unanswered, so 1 s of display and then the 2 s answer time count one
    // no-answer and close the buttons.
    timers->advance(1000 + 2000); // display, then the answer time runs out
    EXPECT_EQ(window->run().none(), 1);
    EXPECT_FALSE(window->cmdInput[0]->isVisible());

    // Drawn button 2202 ends the run at once. The sequence keeps the four symbols shown, and the
    // result counts two windows, one right and one unanswered at 50 % each, for an overall 35 %.
    ButtonClick(window, 2202);
    EXPECT_TRUE(window->runEnded());
    timers->advance(5000);
    EXPECT_FALSE(window->symbolShown()) << "nothing after the evaluation";
    EXPECT_EQ(window->run().sequence().size(), 4u);
    frmSGTAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("35 %"));
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("1 (50 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(result->lblKeine->text(), QStringLiteral("1 (50 %)"));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/sgt_result.png")));
    ASSERT_EQ(resultStore().StatRunCount(19), 1);
    EXPECT_EQ(resultStore().StatRunDuration(19, 0), 12);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(19, 0), 35.0f);
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
}

// The answer buttons answer on the press of any mouse button, the right and the middle
// one as the left.
TEST_F(SgtRoad, EveryMouseButtonAnswersOnThePress)
{
    startFromList(19);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmSGT* window = runWindow();
    ASSERT_TRUE(window);
    // Countdown, instruction, blank, then positions 0 and 1 with their blanks and the
    // display of position 2.
    timers->advance(3000 + 3000 + 1000 + 2 * 2000 + 1000);
    const struct {
        Qt::MouseButton mouse;
        bool rightAnswer;
    } presses[] = { { Qt::RightButton, true }, { Qt::MiddleButton, false } };
    for (const auto& press : presses) {
        ASSERT_TRUE(window->cmdInput[0]->isVisible()) << press.mouse;
        // yes picks button 0 when the wanted answer is a match. The right mouse button gives the
        // correct answer and the middle one the wrong answer, so one right and one wrong are
        // expected.
        const bool yes = window->run().isMatch() == press.rightAnswer;
        QTest::mousePress(window->cmdInput[yes ? 0 : 1], press.mouse);
        // The buttons are already hidden on the press, before the release.
        EXPECT_FALSE(window->cmdInput[0]->isVisible()) << press.mouse;
        QTest::mouseRelease(window->cmdInput[yes ? 0 : 1], press.mouse);
        // After the 500 ms pause and the next position's 1 s display, its buttons are open for the
        // next pass.
        timers->advance(500 + 1000); // the pause, the next symbol's display
    }
    EXPECT_EQ(window->run().right(), 1);
    EXPECT_EQ(window->run().wrong(), 1);
    EXPECT_EQ(window->run().none(), 0);
}

// The clock's last tick during the instruction: no symbol is shown or counted afterwards.
TEST_F(SgtRoad, ClockEndsTheRunDuringAWait)
{
    startFromList(19);
    // A one-minute run, so the countdown plus 60 s reaches the clock's end.
    dialog()->txtDauer->setText(QStringLiteral("1"));
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    QPointer<frmSGT> window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000 + 59000);
    ASSERT_TRUE(window);
    // The last tick ends the run and unloads the window, which the event loop's next pass
    // deletes: nothing of the run is left to go on.
    timers->advance(1000);
    EXPECT_FALSE(window) << "the run window outlived the clock's end";
    // No timer is left running, so the further 10 s can neither show a symbol nor book a second
    // run.
    EXPECT_EQ(timers->activeCount(), 0);
    timers->advance(10000);
    EXPECT_EQ(resultStore().StatRunCount(19), 1);
}

// The clock's end leaves only the result window: the run window goes at once. After Exit
// it stays behind the result window until the test closes.
TEST_F(SgtRoad, ClockEndUnloadsTheRunWindowExitKeepsIt)
{
    startFromList(19);
    dialog()->txtDauer->setText(QStringLiteral("1"));
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    QPointer<frmSGT> window = runWindow();
    ASSERT_TRUE(window && window->isVisible());
    timers->advance(3000 + 60000);
    ASSERT_TRUE(resultWindow() && resultWindow()->isVisible());
    EXPECT_FALSE(window) << "the run window outlived the clock's end";
    flushDeletes();
    // Once the deletions are processed, the module no longer hands out a run window.
    EXPECT_FALSE(runWindow());
    EXPECT_EQ(resultStore().StatRunCount(19), 1);
    QTest::mouseClick(resultWindow()->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);

    // A second run on the default 8 minutes is ended with drawn button 2202 after 5 s of the
    // sequence. Its window stays visible and remains the module's run window until the result
    // window is closed.
    startFromList(19);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000 + 5000);
    ButtonClick(window, 2202);
    ASSERT_TRUE(resultWindow() && resultWindow()->isVisible());
    flushDeletes();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(runWindow(), window.data());
    QTest::mouseClick(resultWindow()->cmdSchliessen, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(window);
}

TEST_F(SgtRoad, DialogChecksModesAndInstructorString)
{
    startFromList(19);
    frmSGTStart* start = dialog();
    // An answer time of 0 is refused with its range message, and no run window opens.
    start->txtEingabedauer->setText(QStringLiteral("0"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("The maximal input time must be between 0.2 and 60 seconds."));
    EXPECT_FALSE(runWindow());
    start->txtEinblendedauer->setFocus();
    // The x in "1.5x" brings the numbers-only message, and the field is left empty rather than
    // holding 1.5.
    QTest::keyClicks(start->txtEinblendedauer, QStringLiteral("1.5x"));
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_TRUE(start->txtEinblendedauer->text().isEmpty());
    // With level 2, the only level set, cleared, OK reports the input-something message even
    // though both times are valid.
    QTest::mouseClick(start->chkBack[0], Qt::LeftButton);
    EXPECT_FALSE(start->chkBack[0]->isChecked());
    start->txtEinblendedauer->setText(QStringLiteral("1"));
    start->txtEingabedauer->setText(QStringLiteral("2"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("You have to input something.")) << "no level";

    // Restore defaults keeps the mode option.
    QTest::mouseClick(start->optModus[1], Qt::LeftButton);
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    // The defaults bring level 2 back.
    EXPECT_TRUE(start->chkBack[0]->isChecked());
    EXPECT_TRUE(start->optModus[1]->isChecked());
    start->close();
    flushDeletes();

    // In server mode the start form takes a configuration as a list of fields. mid(0, 11) drops
    // the empty twelfth field that the trailing separator leaves after split. This string selects
    // the second mode option, and OK records exactly that configuration in configs without opening
    // a run window.
    program().flags.ACServerMode = true;
    auto* edit = static_cast<frmSGTStart*>(sgtModule().GetStartForm());
    edit->SetACConfig(QStringLiteral("600;0;1;1;0;0;1;40;8;0.5;1.5;").split(QLatin1Char(';')).mid(0, 11));
    EXPECT_TRUE(edit->optModus[1]->isChecked());
    edit->cmdOK_Click();
    EXPECT_EQ(configs, QStringList { QStringLiteral("600;0;1;1;0;0;1;40;8;0.5;1.5;") });
    EXPECT_FALSE(runWindow());
}
