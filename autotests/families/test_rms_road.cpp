// Whole running memory span runs through the shared road: settings dialog, the spoken
// series, the backward questions on the keypad, the pause between rounds, evaluation,
// result window, booking and the participant's message.
#include "RoadFixture.h"

#include "families/rms/RmsRounds.h"
#include "families/rms/frmRMS.h"
#include "families/rms/frmRMSAuswertung.h"
#include "families/rms/frmRMSStart.h"
#include "families/rms/modRMS.h"

#include "core/Helpers.h"
#include "core/ui/DrawnButton.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cv;
using namespace cv::test;

namespace {

class RmsRoad : public RoadFixture {
protected:
    RmsRoad()
        : RoadFixture(2323)
    {
    }
    // Only the RMS module is closed at the end of a case, since no other family is started here.
    void closeFamilies() override { rmsModule().CloseTest(); }

    frmRMSStart* openDialog()
    {
        // SelectedTest is set before StartTest, as the start button does it. The result is null
        // when no dialog opened, and startRun passes that null on.
        program().SelectedTest = modRMS::TestId;
        testRunner().StartTest(modRMS::TestId);
        return rmsModule().startWindow();
    }

    static void type(QLineEdit* box, const QString& text)
    {
        // The box is cleared first and then typed into key by key, so the box's own input check
        // sees each character just as it would from the user.
        box->clear();
        QTest::keyClicks(box, text);
    }

    // The dialog's boxes typed, OK clicked.
    frmRMS* startRun(const char* minutes, const char* seconds = "1")
    {
        frmRMSStart* start = openDialog();
        if (!start)
            return nullptr;
        type(start->txtDauer, QString::fromLatin1(minutes));
        QString interval = QString::fromLatin1(seconds);
        // The interval is typed with the user's own decimal separator, because the box refuses the
        // other one.
        type(start->txtWartezeit, DecimalSeparatorIsNotComma() ? interval : DotToComma(interval));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        // The result is null when a check refused OK, since no run window is made then.
        return rmsModule().runWindowRMS();
    }

    // Moves time on in 50-ms steps until a question waits or the run has ended.
    void untilAsked(frmRMS* window)
    {
        // Time here is virtual: each 50-ms step fires the timers due in it, which play the digits
        // and move the clock. The loop stops at the first question or at the end of the run.
        while (!window->asking() && !window->runEnded())
            timers->advance(50);
    }

    void press(frmRMS* window, int digit)
    {
        // cmdEingabe holds one keypad button per digit, at the index equal to that digit.
        QTest::mouseClick(window->cmdEingabe[std::size_t(digit)], Qt::LeftButton);
    }
};

QString localText(const char* text)
{
    const QString s = QString::fromLatin1(text);
    // This is the same conversion startRun applies to its interval; the dialog cases and the
    // participant's configuration string use it.
    return DecimalSeparatorIsNotComma() ? s : DotToComma(s);
}

} // namespace

TEST_F(RmsRoad, DialogChecksRestoreDefaultsAndSavedSettings)
{
    frmRMSStart* start = openDialog();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Running Memory Span Test"));
    // The dialog shows minutes: the 10 here is what OK saves as 600 seconds further down.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->txtWartezeit->text(), QStringLiteral("1"));
    EXPECT_FALSE(start->chkNull->isChecked());

    // A letter, or the separator the user's numbers do not use, empties the box.
    QTest::keyClicks(start->txtWartezeit, QStringLiteral("x"));
    EXPECT_EQ(start->txtWartezeit->text(), QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    // This types the separator the user's numbers do not use: a comma where they use a dot, a dot
    // otherwise.
    QTest::keyClicks(start->txtWartezeit, DecimalSeparatorIsNotComma() ? QStringLiteral(",") : QStringLiteral("."));
    EXPECT_EQ(start->txtWartezeit->text(), QString());
    EXPECT_EQ(messages.size(), 2);

    struct Case {
        const char* minutes;
        const char* seconds;
        const char* message;
        QLineEdit* emptied;
    } cases[] = {
        { "", "1", "You have to input something.", nullptr },
        { "10", "", "You have to input something.", nullptr },
        { "0", "1", "The test must take at least 1 minute.", start->txtDauer },
        { "101", "1", "The duration is only allowed to be maximal 100 minutes.", start->txtDauer },
        { "10", "0.09",
            "The time distance between the announcements of two numbers must be at least 0.1 and at most 6 seconds.",
            start->txtWartezeit },
        { "10", "6.4",
            "The time distance between the announcements of two numbers must be at least 0.1 and at most 6 seconds.",
            start->txtWartezeit },
    };
    for (const Case& c : cases) {
        type(start->txtDauer, QString::fromLatin1(c.minutes));
        type(start->txtWartezeit, localText(c.seconds));
        // messages is cleared before each OK so that exactly one refusal is counted per case. A
        // refused OK must open no run window.
        messages.clear();
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1) << c.minutes << " " << c.seconds;
        EXPECT_EQ(messages.first(), QString::fromLatin1(c.message));
        if (c.emptied) {
            EXPECT_TRUE(c.emptied->text().isEmpty()) << c.minutes << " " << c.seconds;
        }
        EXPECT_FALSE(rmsModule().runWindowRMS());
    }
    // None of the refusals saved anything, so the settings file still has no RMS duration.
    EXPECT_TRUE(IniFile(program().paths.SettingsFile).read(QStringLiteral("RMS"), rms_keys::RMSDuration).isEmpty());

    // Restore defaults clears the no-zero box as well; OK saves and starts the run.
    start->chkNull->setChecked(true);
    type(start->txtDauer, QStringLiteral("3"));
    // Restore defaults resets all three boxes, including the no-zero box ticked just above.
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->txtWartezeit->text(), QStringLiteral("1"));
    EXPECT_FALSE(start->chkNull->isChecked());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    IniFile ini(program().paths.SettingsFile);
    // OK saves the 10 minutes as 600 seconds and the flag as 0, then starts the run.
    EXPECT_EQ(ini.read(QStringLiteral("RMS"), rms_keys::RMSDuration), QStringLiteral("600"));
    EXPECT_EQ(ini.read(QStringLiteral("RMS"), rms_keys::RMSPause), QStringLiteral("1"));
    EXPECT_EQ(ini.read(QStringLiteral("RMS"), rms_keys::RMSNoNull), QStringLiteral("0"));
    ASSERT_TRUE(rmsModule().runWindowRMS());
    EXPECT_EQ(rmsModule().runWindowRMS()->lblZeit->text(), QStringLiteral("10:00"));
}

TEST_F(RmsRoad, OneMinutePlayedWellAnswersEverySeriesBackwardsAndBooks)
{
    frmRMS* window = startRun("1");
    ASSERT_TRUE(window && window->isVisible());
    // A local run draws both 1201 and 1202. A click on 1202 ends a run in the wrong-answer case,
    // and the participant's run has no 1202.
    ASSERT_TRUE(FindButton(window, 1201));
    ASSERT_TRUE(FindButton(window, 1202));
    // The keypad stays hidden until the first question.
    EXPECT_FALSE(window->picEingabe->isVisible());

    // The first digit sounds one second after the countdown.
    const qint64 okAt = clock->nowMs();
    qint64 firstSoundAt = -1;
    // onSync fires for each digit played to its end, and only the first time is kept. 4000 ms
    // after OK is the three-second countdown plus one second.
    sound->onSync = [&] {
        if (firstSoundAt < 0)
            firstSoundAt = clock->nowMs();
    };
    untilAsked(window);
    EXPECT_EQ(firstSoundAt - okAt, 4000);
    ASSERT_TRUE(window->asking());

    int expectedRight = 0;
    int rounds = 0;
    while (!window->runEnded()) {
        ++rounds;
        const std::vector<int> series = window->zahlen();
        // At a 1-s interval a series holds 10 to 30 digits, the same bounds the round logic gives.
        ASSERT_GE(series.size(), 10u);
        ASSERT_LE(series.size(), 30u);
        if (rounds == 1) {
            // Each digit of the series was spoken from its own file.
            ASSERT_EQ(sound->playedSync.size(), qsizetype(series.size()));
            for (std::size_t i = 0; i < series.size(); ++i)
                EXPECT_TRUE(sound->playedSync[qsizetype(i)].endsWith(
                    QStringLiteral("/snd/voice1e/num/%1.wav").arg(series[i])));
            EXPECT_EQ(window->lblAbfrage->text(), QStringLiteral("Number 1 from behind?"));
            ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/rms_run.png")));
        }
        // The answers go backwards: k runs from the series' length down to 1, question number
        // length − k + 1 is asked, and series[k − 1] is pressed. For a 12-digit series the first
        // question, "Number 1 from behind?", takes series[11]. The loop also stops as soon as the
        // window stops asking.
        for (std::size_t k = series.size(); k >= 1 && window->asking(); --k) {
            EXPECT_EQ(window->lblAbfrage->text(), RmsQuestionText(int(series.size() - k + 1)));
            press(window, series[k - 1]);
            ++expectedRight;
        }
        // After the last answer the round closes with no question and the keypad hidden;
        // untilAsked then runs through the pause and the next series.
        EXPECT_FALSE(window->asking());
        EXPECT_FALSE(window->picEingabe->isVisible());
        untilAsked(window);
    }
    EXPECT_EQ(window->anzahlRichtig(), expectedRight);
    // Every press was right, and no timer outlives the ended run.
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_FALSE(window->asking());

    frmRMSAuswertung* result = rmsModule().resultWindowRMS();
    ASSERT_TRUE(result && result->isVisible());
    // The score is computed from the window's own round count, the same count that the rounds
    // label shows reduced by one.
    const RmsScore score = ScoreRms(expectedRight, window->anzahlDurchgaenge(), 1.0f);
    // The round under way at the end (or the one just answered, when the run ended in
    // the pause after it) is not counted.
    EXPECT_GE(window->anzahlDurchgaenge(), rounds);
    EXPECT_EQ(result->lblDurchgaenge->text(), QString::number(window->anzahlDurchgaenge() - 1));
    EXPECT_EQ(result->lblAbstandAnsagen->text(), QStringLiteral("1 sec."));
    // Each counted round had at least 10 right digits, more than the 8 that make 100 % in the
    // scoring cases, so the capped overall shows 100 %.
    EXPECT_GT(score.overall, 99.9);
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("100 %"));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/rms_result.png")));
    ASSERT_EQ(resultStore().StatRunCount(modRMS::TestId), 1);
    // A one-minute run ended by the clock books 60 seconds and a result of 100.
    EXPECT_EQ(resultStore().StatRunDuration(modRMS::TestId, 0), 60);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(modRMS::TestId, 0), 100.0f);
    EXPECT_EQ(detailUpdates, 1);

    // Close ends the test; a second CloseTest right after is harmless.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    rmsModule().CloseTest();
    EXPECT_FALSE(program().flags.TestRunning);
    // The deferred deletions run here, so the module's window pointers read null afterwards.
    flushDeletes();
    EXPECT_FALSE(rmsModule().runWindowRMS());
    EXPECT_FALSE(rmsModule().resultWindowRMS());
    EXPECT_EQ(resultStore().StatRunCount(modRMS::TestId), 1);
}

TEST_F(RmsRoad, AWrongFirstAnswerEndsTheRoundAndExitBooksTheSecondsUsed)
{
    frmRMS* window = startRun("10");
    ASSERT_TRUE(window);
    for (int round = 1; round <= 2; ++round) {
        untilAsked(window);
        ASSERT_TRUE(window->asking());
        // (last + 1) % 10 is never the last digit, which the first question asks for: 9 gives 0,
        // for example.
        press(window, (window->zahlen().back() + 1) % 10);
        EXPECT_FALSE(window->asking());
        EXPECT_FALSE(window->lblAbfrage->isVisible());
    }
    // The third round is under way; it is not counted.
    untilAsked(window);
    // The used seconds are read before Exit so that the booked duration can be compared with them.
    // They stay under 600 because the run was cut short.
    const int secondsUsed = window->clock().secondsUsed();
    ButtonClick(window, 1202);
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->anzahlRichtig(), 0);
    frmRMSAuswertung* result = rmsModule().resultWindowRMS();
    ASSERT_TRUE(result);
    // Two rounds are counted; the third, under way at Exit, is not.
    EXPECT_EQ(result->lblDurchgaenge->text(), QStringLiteral("2"));
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("0 %"));
    ASSERT_EQ(resultStore().StatRunCount(modRMS::TestId), 1);
    EXPECT_EQ(resultStore().StatRunDuration(modRMS::TestId, 0), secondsUsed);
    EXPECT_LT(secondsUsed, 600);
}

TEST_F(RmsRoad, ParticipantRunWithoutZerosEndsAWaitingQuestionAndSendsTheMessage)
{
    program().flags.ACClientMode = true;
    participantTestNr = modRMS::TestId;
    // The fields are 60 seconds, a 0.5-s interval and the no-zero flag on, with the interval in
    // the user's own separator.
    participantConfig = localText("60;0.5;1;");
    testRunner().StartTest(modRMS::TestId);
    frmRMS* window = rmsModule().runWindowRMS();
    ASSERT_TRUE(window);
    // A participant's run has no 1202, so the participant cannot end the run.
    EXPECT_FALSE(FindButton(window, 1202));
    EXPECT_FLOAT_EQ(window->wartezeit(), 0.5f);

    // The series at half a second hold 20 to 60 digits, none of them a zero.
    untilAsked(window);
    ASSERT_TRUE(window->asking());
    EXPECT_GE(window->zahlen().size(), 20u);
    EXPECT_LE(window->zahlen().size(), 60u);
    for (int digit : window->zahlen())
        EXPECT_NE(digit, 0);

    // Nobody answers: the run ends while the question waits.
    QPointer<frmRMS> guard(window);
    // This goes well past the run's 60 seconds while the question still waits, so the clock ends
    // the run.
    timers->advance(60000);
    ASSERT_EQ(sent.size(), 1);
    // The message shows an overall of 0 and 1 round, as for a run with no round counted, and the
    // interval text in the user's separator.
    EXPECT_EQ(sent.first(), QStringLiteral("0003:8;60;0;1|0.5 sec.|0 (0 %)|").replace(QStringLiteral("0.5"),
        localText("0.5")));
    // The window outlives the end of its run: the message has gone out, but the window is still
    // there.
    ASSERT_TRUE(guard);
    EXPECT_FALSE(guard->asking());
    // A press after the end of the run counts nothing.
    press(guard, guard->zahlen().back());
    EXPECT_EQ(guard->anzahlRichtig(), 0);
    timers->advance(100);
    // The deferred unloader's tick and the deletions it leaves remove the window, as the event
    // loop would run them.
    frmTools::instance().tmrFormUnloader_Timer();
    flushDeletes();
    EXPECT_FALSE(guard);
    EXPECT_EQ(timers->activeCount(), 0);
    // A participant's run books nothing locally.
    EXPECT_EQ(resultStore().StatRunCount(modRMS::TestId), 0);
}
