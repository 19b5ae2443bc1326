// Aircraft positioning runs through the shared road: settings dialog, tasks answered with
// the real buttons, the clock running out, result window and booking.
#include "FamilyRoadFixture.h"

#include "families/fpt/FptScoring.h"
#include "families/fpt/frmFPT.h"
#include "families/fpt/frmFPTAuswertung.h"
#include "families/fpt/frmFPTStart.h"
#include "families/fpt/modFPT.h"

#include "core/ui/DrawnButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::test;

namespace {

// The button index of an answer text.
int buttonOf(const QString& answer)
{
    // Answer texts are searched in button order, so the index found is the position of that
    // answer's button in cmdEingabe.
    for (int i = 0; i < FptAnswerCount; ++i)
        if (FptAnswerText(i) == answer)
            return i;
    return -1;
}

} // namespace

TEST_F(FamilyRoad, AircraftPositioningRunToTheEndIsBooked)
{
    startFromList(test_ids::FPT);
    frmFPTStart* start = fptModule().startWindow();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Aircraft Positioning Test"));
    // The dialog shows the default 300 seconds as 5 minutes, alongside the default 5 rotations.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("5"));
    EXPECT_EQ(start->txtDrehungen->text(), QStringLiteral("5"));
    start->txtDauer->selectAll();
    // selectAll before typing makes the keystrokes replace the field's text rather than append to
    // it.
    QTest::keyClicks(start->txtDauer, QStringLiteral("1"));
    start->txtDrehungen->selectAll();
    QTest::keyClicks(start->txtDrehungen, QStringLiteral("3"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // Pressing OK saves the settings at once, with the duration converted back to seconds: 1
    // minute is 60.
    EXPECT_EQ(readIni(QStringLiteral("FPT"), fpt_keys::Duration), QStringLiteral("60"));
    EXPECT_EQ(readIni(QStringLiteral("FPT"), fpt_keys::Rotations), QStringLiteral("3"));

    frmFPT* window = fptModule().runWindowFPT();
    ASSERT_TRUE(window);
    ASSERT_TRUE(FindButton(window, 601));
    ASSERT_TRUE(FindButton(window, 602));
    ASSERT_EQ(window->imgZeichen.size(), 5); // start, three turns, target
    // Five 85-pixel slots centred, 50 pixels above the middle.
    EXPECT_EQ(window->imgZeichen.front()->geometry(),
        QRect((window->width() - 425) / 2 + 5, (window->height() - 44) / 2 - 50, 75, 44));
    // The answer buttons' 400-pixel row is centred, with the first button moved 45 pixels left of
    // it and 50 below the middle. Buttons three and four stand 130 apart.
    EXPECT_EQ(window->cmdEingabe[0]->pos(), QPoint((window->width() - 400) / 2 - 45, (window->height() - 50) / 2 + 50));
    EXPECT_EQ(window->cmdEingabe[3]->pos().x() - window->cmdEingabe[2]->pos().x(), 130);

    QTest::mouseClick(window->cmdEingabe[0], Qt::LeftButton); // the countdown takes no answer
    // After the 3000 ms countdown a task is shown, and the click made before it was counted
    // neither right nor wrong.
    timers->advance(3000);
    EXPECT_TRUE(window->task().expected.size() > 0);
    EXPECT_EQ(window->counters().right + window->counters().wrong, 0);

    for (int i = 0; i < 12; ++i) {
        // The task is read again for every click because each answer brings a new one. The first
        // eight clicks hit the right button and the last four hit the next button over, which is
        // wrong since each task has exactly one right answer.
        const int right = buttonOf(window->task().expected);
        QTest::mouseClick(window->cmdEingabe[i < 8 ? right : (right + 1) % 4], Qt::LeftButton);
    }
    EXPECT_EQ(window->counters().right, 8);
    EXPECT_EQ(window->counters().wrong, 4);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/fpt_run.png")));

    // Advancing the full minute ends the run and opens the result window. The expected outcome is
    // computed from the same counts with the scoring function.
    timers->advance(60000);
    EXPECT_TRUE(window->runEnded());
    const RunOutcome expected = FptOutcome({ 8, 4 }, 3, 60, 0);
    frmFPTAuswertung* result = fptModule().resultWindowFPT();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->lblDrehungen->text(), QStringLiteral("3"));
    // 8 of 12 answers is 66.7 % right, and 4 of 12 is 33.3 % wrong.
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("8  (66.7 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("4  (33.3 %)"));
    // 8 right in one minute already shows the speed at its 100 % cap.
    EXPECT_EQ(result->lblRichtigProMinute->text(), QStringLiteral("100 %"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), expected.overallText);
    // Exactly one run is booked, with the 60 seconds and the outcome's percent.
    ASSERT_EQ(resultStore().StatRunCount(test_ids::FPT), 1);
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::FPT, 0), 60);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::FPT, 0), float(expected.percent));

    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    // Closing the result window ends the running test; no message appeared during the whole run.
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FamilyRoad, AircraftPositioningDialogRefusesEightRotations)
{
    startFromList(test_ids::FPT);
    frmFPTStart* start = fptModule().startWindow();
    start->txtDrehungen->selectAll();
    QTest::keyClicks(start->txtDrehungen, QStringLiteral("8"));
    // The check refuses the value on OK: one message is shown, the rotation field is emptied and
    // no run window opens.
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("The number of rotations per round may be at most 7."));
    EXPECT_TRUE(start->txtDrehungen->text().isEmpty());
    EXPECT_FALSE(fptModule().runWindowFPT());
    messages.clear();
}
