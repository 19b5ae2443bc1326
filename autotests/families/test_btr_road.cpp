// Character tracking runs through the shared road: the settings dialog, the level ladder
// on the clock, memory sets and answers by key and mouse, the tracking task, evaluation,
// result window and booking.
#include "RoadFixture.h"

#include "families/btr/BtrLevels.h"
#include "families/btr/frmBTr.h"
#include "families/btr/frmBTrAuswertung.h"
#include "families/btr/frmBTrStart.h"
#include "families/btr/modBTr.h"

#include "core/ui/DrawnButton.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QPointer>
#include <QTest>

using namespace cv;
using namespace cv::test;

namespace {

// Fixture for the character tracking family. Its tests drive the run only through the settings
// dialog, key and mouse events and the fake timers, and they read state through the window's
// accessors.
class BtrRoad : public RoadFixture {
protected:
    BtrRoad()
        : RoadFixture(2024)
    {
    }
    // Only the BTr module is opened by these tests, so closing its test is the whole teardown
    // between cases.
    void closeFamilies() override { btrModule().CloseTest(); }

    // The selected test is set before StartTest, and the module's start window is returned. It may
    // be null, so every caller asserts on it before use.
    frmBTrStart* openDialog()
    {
        program().SelectedTest = modBTr::TestId;
        testRunner().StartTest(modBTr::TestId);
        return btrModule().startWindow();
    }

    // Space or the answer key the query asks for (or the wrong one).
    void answer(frmBTr* window, bool well)
    {
        // With well true, a query expecting yes gets Y and one expecting no gets N; with well
        // false the keys swap, so each call adds exactly one right or one wrong answer.
        const bool yes = window->abfrage().yes == well;
        QTest::keyClick(window, yes ? Qt::Key_Y : Qt::Key_N);
    }

    QPoint centre(frmBTr* window) { return window->picHintergrund->geometry().center(); }
};

// Each timed step below adds this countdown first, because the clock and the level's blank only
// begin after it.
constexpr qint64 CountdownMs = 3000;

} // namespace

TEST_F(BtrRoad, AFullRunFollowsTheLadderAndIsBooked)
{
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Character Tracking Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("2"));
    EXPECT_EQ(start->sldEinstieg->value(), 1);
    EXPECT_EQ(start->sldAusstieg->value(), 16);
    EXPECT_TRUE(start->chkVokale->isChecked());
    EXPECT_EQ(start->lblTxtAbfrageArt[8]->text(), QStringLiteral("single"));
    EXPECT_EQ(start->lblTxtAbfrageWiedergabe[8]->text(), QStringLiteral("acc."));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBTr* window = btrModule().runWindowBTr();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("BTr"), btr_keys::DurationPerLevel),
        QStringLiteral("120"));
    // Sixteen levels, 1 to 16, at 120 s each give 32 minutes on the clock.
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("32:00"));

    // 500 ms after the countdown the 2 s blank begins; a click inside it is ignored and
    // the memory set comes once.
    timers->advance(CountdownMs + 500 + 1000);
    // At 3000 + 500 + 1000 ms the clock has ticked once and the 2 s blank, begun at 3500 ms, still
    // runs, so the click below lands inside it.
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("31:59"));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(window));
    // Step -1 means no memory set has been shown yet.
    EXPECT_EQ(window->stufenSchritt(), -1);
    timers->advance(1000);
    // One more second ends the blank at 5500 ms and shows the memory set as step 0.
    EXPECT_EQ(window->stufenSchritt(), 0);
    EXPECT_EQ(window->lblStufe->text(), QStringLiteral("Level:  1"));
    EXPECT_EQ(window->angabe().size(), 5);
    // Five letters and four single blanks make 9 characters.
    EXPECT_EQ(window->lblBuchstaben->text().size(), 9); // five letters, single blanks
    EXPECT_EQ(window->lblBemerkung->text(),
        QStringLiteral("Press <SPACE> or a mouse button after you have memorized these characters."));

    // Y/N do nothing on the memory set; Space goes on to the first query.
    QTest::keyClick(window, Qt::Key_Y);
    EXPECT_EQ(window->stufenSchritt(), 0);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(window->stufenSchritt(), 1);
    // Ten key answers here plus the mouse answer below make the 11 counted on level 1.
    for (int i = 0; i < 10; ++i)
        answer(window, true);
    // A left click answers yes, a right click no.
    const bool yes = window->abfrage().yes;
    QTest::mouseClick(window, yes ? Qt::LeftButton : Qt::RightButton, {}, centre(window));
    const BtrAnswers& level1 = window->answers()[0];
    // Every answer matched its query, so all 11 fall in the agreeing cells.
    EXPECT_EQ(level1.yesYes + level1.noNo, 11);
    EXPECT_EQ(level1.yesNo + level1.noYes, 0);

    // Level 2 begins at "29:59", level 3 starts tracking with its first query.
    timers->advance(118000);
    // The level label still shows level 1 after these 118 s; the next second shows 29:59 and level
    // 2.
    EXPECT_EQ(window->lblStufe->text(), QStringLiteral("Level:  1"));
    timers->advance(1000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("29:59"));
    EXPECT_EQ(window->lblStufe->text(), QStringLiteral("Level:  2"));
    // A full 120 s level plus the 2 s blank brings level 3's memory set. Tracking only starts with
    // its first query, after Space.
    timers->advance(120000 + 2000);
    EXPECT_EQ(window->stufe(), 3);
    EXPECT_FALSE(window->trackingAktiv());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(window->trackingAktiv());
    EXPECT_TRUE(window->picTrackling->isVisible());
    // An arrow key moves the arrow 18 pixels in six steps.
    const int before = window->tracking().position();
    QTest::keyPress(window, Qt::Key_Left);
    timers->advance(200);
    QTest::keyRelease(window, Qt::Key_Left);
    // Holding the key for 200 ms moves the arrow 3 pixels in each of six steps, 18 in all.
    EXPECT_EQ(window->tracking().position(), before - 18);
    timers->advance(5000);
    // Five seconds of tracking must have earned some target or penalty points.
    EXPECT_GT(window->tracking().targetPoints() + window->tracking().penaltyPoints(), 0);

    // Level 16 at "1:59", the evaluation at "0:00" books the run.
    for (int i = 0; i < 1920 && window->lblZeit->text() != QStringLiteral("1:59"); ++i)
        timers->advance(1000);
    EXPECT_EQ(window->stufe(), 16);
    // 119 s more takes the clock from 1:59 to 0:00, where the evaluation opens.
    timers->advance(119000);
    frmBTrAuswertung* result = btrModule().resultWindowBTr();
    ASSERT_TRUE(result && result->isVisible());
    // Only the 11 level-1 answers were given, all right.
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("11 (100 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("90 %"));
    // A run over the full 1 to 16 range is booked exactly once.
    EXPECT_EQ(resultStore().StatRunCount(modBTr::TestId), 1);
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
}

TEST_F(BtrRoad, APartialRangeShowsNoOverallResultAndBooksNothing)
{
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start);
    start->txtDauer->clear();
    QTest::keyClicks(start->txtDauer, QStringLiteral("1"));
    start->sldEinstieg->setValue(5);
    start->sldAusstieg->setValue(8);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBTr* window = btrModule().runWindowBTr();
    ASSERT_TRUE(window);
    // Levels 5 to 8 at one minute each give 4:00.
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("4:00"));
    // 3000 + 2500 ms gets past the countdown and the blank to level 5's memory set.
    timers->advance(CountdownMs + 2500);
    EXPECT_EQ(window->lblStufe->text(), QStringLiteral("Level:  5"));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(window->abfrage().letters.size(), 5);
    // The single answer is wrong on purpose, which gives the "1 (100 %)" wrong row checked below.
    answer(window, false);
    // 240 s runs all four minutes, so the evaluation opens on its own.
    timers->advance(240000);
    frmBTrAuswertung* result = btrModule().resultWindowBTr();
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("---"));
    EXPECT_TRUE(messages.contains(
        QStringLiteral("Unable to calculate overall result because there weren't done all levels.")));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("1 (100 %)"));
    // A range short of all levels gives no overall result, so the run is not booked.
    EXPECT_EQ(resultStore().StatRunCount(modBTr::TestId), 0);
}

// Exit in level 1, where no tracking runs: the tracking row keeps its "0".
TEST_F(BtrRoad, ExitWithoutTrackingKeepsTheTrackingRowAtZero)
{
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBTr* window = btrModule().runWindowBTr();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + 2500);
    QTest::keyClick(window, Qt::Key_Space);
    answer(window, true);
    EXPECT_FALSE(window->trackingAktiv());
    // Ending the run here, before any tracking level, opens the result window at once.
    ButtonClick(window, 302);
    frmBTrAuswertung* result = btrModule().resultWindowBTr();
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("1 (100 %)"));
    EXPECT_EQ(result->lblTracking->text(), QStringLiteral("0"));
    // The overall result still shows, the same as in the full run where all answers were right.
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("90 %"));
}

TEST_F(BtrRoad, AReversedRangeIsRefused)
{
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start);
    start->sldEinstieg->setValue(9);
    start->sldAusstieg->setValue(8);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // A start level above the end level opens no run window; the refusal is the last message.
    EXPECT_FALSE(btrModule().runWindowBTr());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), BtrReversedRangeMessage);
}

TEST_F(BtrRoad, TwoChannelQueriesAnnounceTheEarAndTakeNoAnswerWhilePlaying)
{
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start);
    start->txtDauer->clear();
    QTest::keyClicks(start->txtDauer, QStringLiteral("1"));
    // Start and end both at 13 confine the run to that level's two-channel queries.
    start->sldEinstieg->setValue(13);
    start->sldAusstieg->setValue(13);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBTr* window = btrModule().runWindowBTr();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + 2500);
    ASSERT_EQ(window->stufenSchritt(), 0);
    // The clear leaves only the sounds the first query plays.
    sound->played.clear();
    QTest::keyClick(window, Qt::Key_Space);
    // Space plays exactly one sound, the announcement of the ear.
    ASSERT_EQ(sound->played.size(), 1);
    // The program's own sound folder, not a path beside it.
    EXPECT_TRUE(sound->played[0].startsWith(dir.path() + QStringLiteral("/snd/voice1e/stereo/")))
        << sound->played[0].toStdString();
    EXPECT_TRUE(sound->played[0].endsWith(QStringLiteral("snd/voice1e/stereo/signal_l.wav"))
        || sound->played[0].endsWith(QStringLiteral("snd/voice1e/stereo/signal_r.wav")));
    // For a name ending in "signal_l.wav", index size - 5 is the 'l', so ear holds the announced
    // side.
    const QChar ear = sound->played[0].at(sound->played[0].size() - 5);
    EXPECT_TRUE(window->akustikAbfrageLaeuft());
    // An answer before the last letter is ignored.
    timers->advance(4000);
    // At 4000 ms the fifth pair has not finished, so this Y leaves the step at 1.
    QTest::keyClick(window, Qt::Key_Y);
    EXPECT_EQ(window->stufenSchritt(), 1);
    timers->advance(1000);
    EXPECT_FALSE(window->akustikAbfrageLaeuft());
    // Five pairs, one a second: the query letter in the announced ear, another in the other.
    ASSERT_EQ(sound->played.size(), 11);
    for (int i = 0; i < 5; ++i) {
        // Pair i sits at indexes 1 + 2i and 2 + 2i, so pair 0 is entries 1 and 2.
        const QString heard = sound->played[1 + 2 * i];
        const QString other = sound->played[2 + 2 * i];
        EXPECT_TRUE(heard.endsWith(QString(ear) + window->abfrage().letters.at(i).toLower() + QStringLiteral(".wav")))
            << heard.toStdString();
        // For a name ending in "lk.wav", right(5) is "k.wav", so the check fails only when the
        // other letter was played in the announced ear.
        EXPECT_FALSE(other.endsWith(QString(ear) + other.right(5)));
    }
    // Once playing has ended, the answer is taken and the run moves to step 2.
    QTest::keyClick(window, Qt::Key_Y);
    EXPECT_EQ(window->stufenSchritt(), 2);
}

TEST_F(BtrRoad, JoystickOnWithoutAStickDoesNotMoveTheArrow)
{
    mainSettings().JoystickOn = true;
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start);
    start->sldEinstieg->setValue(3);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBTr* window = btrModule().runWindowBTr();
    ASSERT_TRUE(window);
    // With level 3 as the start, tracking begins with the first query after the 2 s blank.
    timers->advance(CountdownMs + 500 + 2000);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(window->trackingAktiv());
    ASSERT_TRUE(window->joystickPolling());
    // The joystick's tick (40 ms) comes before the first tracking tick (60 ms): the stick
    // that never answered reads as at rest.
    const int before = window->tracking().position();
    timers->advance(40);
    // A stick that never answered is read as centred, so the position stays the same.
    EXPECT_EQ(window->tracking().position(), before);
}

TEST_F(BtrRoad, AnArrowMoveThatFindsTheWindowHiddenShutsTheRunDown)
{
    frmBTrStart* start = openDialog();
    ASSERT_TRUE(start);
    start->sldEinstieg->setValue(3);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBTr* window = btrModule().runWindowBTr();
    ASSERT_TRUE(window);
    timers->advance(CountdownMs + 500 + 2000);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(window->trackingAktiv());
    // The held key keeps arrow moves due, so the next move tick finds the window hidden.
    QTest::keyPress(window, Qt::Key_Left);
    window->hide();
    // The QPointer turns null when the window is deleted, so the check below never reads a freed
    // object.
    const QPointer<frmBTr> alive(window);
    timers->advance(40);
    EXPECT_FALSE(program().flags.TestRunning);
    // The run shut down unloads the window, which the event loop's next pass deletes.
    EXPECT_FALSE(alive) << "the run window stayed";
    // The shutdown stops every timer and books nothing.
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_EQ(resultStore().StatRunCount(modBTr::TestId), 0);
}
