// Bend counting runs through the shared road: settings dialog with its German messages,
// paths answered with the real buttons, Exit, result window and booking.
#include "FamilyRoadFixture.h"

#include "families/kur/KurScoring.h"
#include "families/kur/frmKur.h"
#include "families/kur/frmKurAuswertung.h"
#include "families/kur/frmKurStart.h"
#include "families/kur/modKur.h"

#include "core/ui/DrawnButton.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::test;

namespace {

// Recounts the bends of the path on screen and takes the left or right count by the letter label,
// the same choice KurAnswerIsRight makes. This lets the test press the correct button without
// knowing the path.
int rightAnswer(const frmKur* window)
{
    const KurBends bends = KurCountBends(window->path().points);
    return window->lblKurvenart->text() == QLatin1String("L") ? bends.left : bends.right;
}

} // namespace

TEST_F(FamilyRoad, BendCountingExitBooksTheSecondsUsed)
{
    startFromList(test_ids::Kur);
    // The dialog's defaults are 5 minutes, 8 bends and the third mode option, which the
    // configuration string stores as 300;8;2.
    frmKurStart* start = kurModule().startWindow();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Bend Counting Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("5"));
    EXPECT_EQ(start->txtKurven->text(), QStringLiteral("8"));
    EXPECT_TRUE(start->optKurvenart[2]->isChecked());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // Pressing OK saves the chosen mode to the settings file.
    EXPECT_EQ(readIni(QStringLiteral("Kur"), kur_keys::Mode), QStringLiteral("2"));

    frmKur* window = kurModule().runWindowKur();
    ASSERT_TRUE(window);
    // Drawn buttons 701 and 702 must exist; 702 is pressed later to leave the run.
    ASSERT_TRUE(FindButton(window, 701));
    ASSERT_TRUE(FindButton(window, 702));
    // Nine answer buttons are indexed by count, 0 to 8, and the last is labelled "8".
    ASSERT_EQ(window->cmdEingabe.size(), 9);
    EXPECT_EQ(window->cmdEingabe[8]->text(), QStringLiteral("8"));
    // The 840 by 640 picture is centred in the window and moved 20 pixels down.
    EXPECT_EQ(window->picHintergrund->pos(),
        QPoint((window->width() - 840) / 2, (window->height() - 640) / 2 + 20));
    EXPECT_TRUE(window->lblKurvenart->text().isEmpty()) << "no letter before the countdown has ended";

    // The path and the letter appear only after 3000 ms of fake time, when the countdown ends; 8
    // bends give 10 points.
    timers->advance(3000);
    ASSERT_EQ(window->path().points.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const int right = rightAnswer(window);
        // The first seven clicks give the right count. The last three add 1 modulo 9, which always
        // names another of the nine counts, so they are wrong.
        QTest::mouseClick(window->cmdEingabe[i < 7 ? right : (right + 1) % 9], Qt::LeftButton);
    }
    EXPECT_EQ(window->counters().rounds, 10);
    EXPECT_EQ(window->counters().correct, 7);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/kur_run.png")));

    // Another 120 s of fake time pass before Exit, leaving 180 of the 300 configured seconds. The
    // expected outcome is built from the same figures.
    timers->advance(120000);
    ButtonClick(window, 702);
    EXPECT_TRUE(window->runEnded());
    const RunOutcome expected = KurOutcome({ 10, 7 }, 8, 300, 180);
    frmKurAuswertung* result = kurModule().resultWindowKur();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->lblDurchgaenge->text(), QStringLiteral("10"));
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("7   (70 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("3   (30 %)"));
    EXPECT_EQ(result->lblRichtigProMinute->text(), QStringLiteral("1.4"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), expected.overallText);
    ASSERT_EQ(resultStore().StatRunCount(test_ids::Kur), 1);
    // Only the 120 seconds used are booked, not the configured 300.
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::Kur, 0), 120);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::Kur, 0), float(expected.percent));

    // Closing the result window ends the test run, and no message may have been shown along the
    // way.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FamilyRoad, BendCountingDialogSpeaksGerman)
{
    startFromList(test_ids::Kur);
    frmKurStart* start = kurModule().startWindow();
    // A letter in a number field raises its message at once, before OK.
    QTest::keyClicks(start->txtKurven, QStringLiteral("x"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("Es darf nichts anderes außer Zahlen eingegeben werden!"));
    start->txtKurven->selectAll();
    QTest::keyClicks(start->txtKurven, QStringLiteral("13"));
    // 13 passes typing but fails the range check on OK, so no run window opens.
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.back(), QStringLiteral("Die Anzahl der Kurven darf höchstens 12 betragen!"));
    EXPECT_FALSE(kurModule().runWindowKur());
    messages.clear();
}

// Filled circles stand in front of the three headings.
TEST_F(FamilyRoad, BendCountingDialogHasItsThreeBullets)
{
    startFromList(test_ids::Kur);
    frmKurStart* start = kurModule().startWindow();
    ASSERT_TRUE(start && start->isVisible());
    const QImage shot = start->grab().toImage();
    const QColor ink = start->palette().color(QPalette::WindowText);
    const QColor paper = start->palette().color(QPalette::Window);
    // The three heading rows lie 56 pixels apart. Two pixels inside each circle must have the text
    // colour, and one below it and one left of it the background colour.
    for (int top : { 19, 75, 131 }) {
        EXPECT_EQ(shot.pixelColor(20, top + 4), ink) << top;
        EXPECT_EQ(shot.pixelColor(18, top + 3), ink) << top;
        EXPECT_EQ(shot.pixelColor(20, top + 12), paper) << "below the circle at " << top;
        EXPECT_EQ(shot.pixelColor(13, top + 4), paper) << "left of the circle at " << top;
    }
}
