// Whole character memory runs through the shared road: settings dialog, countdown, the
// memory set on show, probes answered by keys and mouse, feedback boxes, evaluation,
// result window and booking.
#include "RoadFixture.h"

#include "families/bgt/BgtScoring.h"
#include "families/bgt/BgtSets.h"
#include "families/bgt/frmBGT.h"
#include "families/bgt/frmBGTAuswertung.h"
#include "families/bgt/frmBGTStart.h"
#include "families/bgt/modBGT.h"

#include "core/ui/DrawnButton.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace cv;
using namespace cv::test;

namespace {

class BgtRoad : public RoadFixture {
protected:
    BgtRoad()
        : RoadFixture(1717)
    {
    }
    // Closes the character memory module's test after each case.
    void closeFamilies() override { bgtModule().CloseTest(); }

    frmBGTStart* openDialog()
    {
        // Marks the test selected, starts it and returns its settings dialog, null when none
        // opened.
        program().SelectedTest = modBGT::TestId;
        testRunner().StartTest(modBGT::TestId);
        return bgtModule().startWindow();
    }

    static void type(QLineEdit* box, const char* text)
    {
        // Clears the box first and types key by key, so the dialog gets the text as typed input.
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // The dialog with the duration, display time and probes per set typed, then OK.
    frmBGT* startRun(const char* minutes, const char* showSeconds, const char* probes, bool feedback = false)
    {
        frmBGTStart* start = openDialog();
        if (!start)
            return nullptr;
        type(start->txtDauer, minutes);
        type(start->txtEinblendedauer, showSeconds);
        type(start->txtAbfrageanzahl, probes);
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one.
        if (start->chkFeedback->isChecked() != feedback)
            QTest::mouseClick(start->chkFeedback, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        // Null when the dialog refused the input and no run window opened.
        return bgtModule().runWindowBGT();
    }

    static bool probeHoldsSetLetter(const frmBGT* window)
    {
        // True when the right answer is yes.
        return !BgtMatchingLetters(window->run()->set(), window->run()->probe()).isEmpty();
    }

    // A key held for one poll, then released for the next.
    void key(frmBGT* window, Qt::Key k)
    {
        // Each 100 ms step lets the key be seen down and then up, so the next key is a new press
        // rather than one still held.
        QTest::keyPress(window, k);
        timers->advance(100);
        QTest::keyRelease(window, k);
        timers->advance(100);
    }
};

} // namespace

TEST_F(BgtRoad, DialogShowsDefaultsEnablesFreeSizesInModeFourAndChecks)
{
    frmBGTStart* start = openDialog();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Character Memory Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_TRUE(start->optModus[0]->isChecked());
    EXPECT_EQ(start->txtEinblendedauer->text(), QStringLiteral("15"));
    EXPECT_EQ(start->txtAbfrageanzahl->text(), QStringLiteral("20"));
    EXPECT_TRUE(start->chkVokale->isChecked());
    EXPECT_FALSE(start->chkFeedback->isChecked());
    EXPECT_EQ(start->lblTxtMengeN[0]->text(), QStringLiteral("5 charcaters"));
    EXPECT_FALSE(start->txtGedaechtnismenge->isEnabled());
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/bgt_dialog.png")));

    // Mode 4 enables the free size boxes, which start disabled.
    QTest::mouseClick(start->optModus[4], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(start->txtGedaechtnismenge->isEnabled());
    EXPECT_TRUE(start->txtAbfrage->isEnabled());
    // 20 + 20 with the vowel box at its default breaks the 21-letter limit, so no run window
    // opens.
    type(start->txtGedaechtnismenge, "20");
    type(start->txtAbfrage, "20");
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(),
        QStringLiteral("The memory set and the interrogation must not hold more than 21 characters together."));
    EXPECT_FALSE(bgtModule().runWindowBGT());

    // Mode 3 disables the free boxes again; its sizes are 7 and 7.
    QTest::mouseClick(start->optModus[3], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(start->txtAbfrage->isEnabled());
    // 61 s is refused and the box emptied; 60 s is then accepted and the run window opens.
    type(start->txtEinblendedauer, "61");
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("The display duration of the memory set must take at most 60 seconds."));
    EXPECT_TRUE(start->txtEinblendedauer->text().isEmpty());
    type(start->txtEinblendedauer, "60");
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmBGT* window = bgtModule().runWindowBGT();
    ASSERT_TRUE(window);
    const IniFile ini(program().paths.SettingsFile);
    // OK wrote the accepted values to the settings file.
    EXPECT_EQ(ini.read(QStringLiteral("BGT"), bgt_keys::Mode), QStringLiteral("3"));
    EXPECT_EQ(ini.read(QStringLiteral("BGT"), bgt_keys::ShowDuration), QStringLiteral("60"));
    // A display time of 60 s: the first probe comes 60 s after the set.
    timers->advance(3000);
    EXPECT_EQ(window->run()->set().size(), 7);
    // The set stays up until exactly 60000 ms after it appeared: still visible at 59999, gone 1 ms
    // later with a 7-letter probe shown.
    timers->advance(59999);
    EXPECT_TRUE(window->lblGegeben->isVisible());
    timers->advance(1);
    EXPECT_FALSE(window->lblGegeben->isVisible());
    EXPECT_EQ(window->run()->probe().size(), 7);
}

// The dialog's OK writes section BGT in its own key order, not in the order of its checks.
TEST_F(BgtRoad, OkWritesTheSectionInItsKeyOrder)
{
    frmBGTStart* start = openDialog();
    ASSERT_TRUE(start);
    // Boxes are filled in a different order from the file's keys.
    QTest::mouseClick(start->optModus[4], Qt::LeftButton, {}, QPoint(8, 8));
    type(start->txtGedaechtnismenge, "6");
    type(start->txtAbfrage, "3");
    type(start->txtEinblendedauer, "12");
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(bgtModule().runWindowBGT());

    QFile file(program().paths.SettingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    bool inSection = false;
    // Collects only the lines after the [BGT] header and before the next section.
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('[')))
            inSection = line.trimmed() == QStringLiteral("[BGT]");
        else if (inSection)
            lines << line.trimmed();
    }
    // The default 8 minutes is written in seconds.
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("BGTDuration=480"), QStringLiteral("BGTMode=4"), QStringLiteral("BGTNumGiven=6"),
            QStringLiteral("BGTNumQuest=3"), QStringLiteral("BGTShowDuration=12"),
            QStringLiteral("BGTQuestsPerGiven=20"), QStringLiteral("BGTNoVowels=1"),
            QStringLiteral("BGTFeedback=0") }));
}

TEST_F(BgtRoad, AMinutePlayedWellByKeysBooksItsScore)
{
    // Clock time at OK; the countdown and the one-minute run are measured from it.
    const qint64 okAt = clock->nowMs();
    frmBGT* window = startRun("1", "2", "5");
    ASSERT_TRUE(window && window->isVisible());
    ASSERT_TRUE(FindButton(window, 401));
    ASSERT_TRUE(FindButton(window, 402));
    // The time label starts at the configured minute.
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    EXPECT_EQ(window->picHintergrund->size(), QSize(800, 600));
    // The 800 × 600 background is centred in the window.
    EXPECT_EQ(window->picHintergrund->pos(), QPoint((window->width() - 800) / 2, (window->height() - 600) / 2));
    // Nothing is taken during the countdown.
    QTest::mouseClick(window->lblBuchstaben, Qt::LeftButton);
    timers->advance(3000);
    EXPECT_EQ(window->anzahlRichtig() + window->anzahlFalsch(), 0);

    // The memory set: five letters without vowels, one blank between two.
    ASSERT_TRUE(window->lblGegeben->isVisible());
    EXPECT_EQ(window->lblGegeben->text(), QStringLiteral("Memory set:"));
    EXPECT_EQ(window->lblBuchstaben->text(), BgtCaption(window->run()->set()));
    // Five letters and four blanks.
    EXPECT_EQ(window->lblBuchstaben->text().size(), 9);
    EXPECT_EQ(window->lblBemerkung->text(), QStringLiteral("Memorize these characters"));
    // A key or click while the set is on show answers nothing, not even the first probe.
    QTest::keyPress(window, Qt::Key_Y);
    QTest::mouseClick(window->lblBuchstaben, Qt::RightButton);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/bgt_set.png")));
    timers->advance(2000);
    EXPECT_FALSE(window->lblGegeben->isVisible());
    EXPECT_EQ(window->run()->probe().size(), 1);
    EXPECT_EQ(window->lblBemerkung->text(),
        QStringLiteral("Press <Y> or <N> on the keyboard or with the mouse (left = Yes, right = No)"));
    // Y is still down when the probe appears; a held key is no new press, so nothing is answered.
    timers->advance(300);
    EXPECT_EQ(window->anzahlRichtig() + window->anzahlFalsch(), 0) << "held from the set phase";
    QTest::keyRelease(window, Qt::Key_Y);
    timers->advance(100);

    int answers = 0;
    // Until 62 s after OK, answer every probe right with Z as yes and N as no, waiting while a new
    // set is on show.
    while (clock->nowMs() - okAt < 3000 + 59000) {
        if (window->lblGegeben->isVisible()) {
            timers->advance(100);
            continue;
        }
        key(window, probeHoldsSetLetter(window) ? Qt::Key_Z : Qt::Key_N);
        ++answers;
    }
    // Advance to 50 ms past the run's end, 3 s + 60 s after OK.
    timers->advance(3000 + 60000 + 50 - (clock->nowMs() - okAt));
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->anzahlRichtig(), answers);
    EXPECT_EQ(window->anzahlFalsch(), 0);
    // The run left no timer running.
    EXPECT_EQ(timers->activeCount(), 0);

    // The expected score comes from the scoring functions with 60 s configured and 60 s used.
    const RunOutcome expected = BgtOutcome(ScoreBgt(int16(answers), 0, 1, 60), 60, 60);
    frmBGTAuswertung* result = bgtModule().resultWindowBGT();
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_EQ(result->lblGesamtergebnis->text(), expected.overallText);
    EXPECT_EQ(result->lblRichtig->text(), QString::number(answers) + QStringLiteral(" (100 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(result->lblTxtRichtigeEingaben->text(), QStringLiteral("Right inputs:"));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/bgt_result.png")));
    ASSERT_EQ(resultStore().StatRunCount(modBGT::TestId), 1);
    EXPECT_EQ(resultStore().StatRunDuration(modBGT::TestId, 0), 60);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(modBGT::TestId, 0), float(expected.percent));
    // The detail update ran once.
    EXPECT_EQ(detailUpdates, 1);

    // Closing the result ends the running test; after the deferred deletions the run window is
    // gone.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    flushDeletes();
    EXPECT_FALSE(bgtModule().runWindowBGT());
    // No message box appeared during the whole run.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BgtRoad, FeedbackBoxesAfterMouseAnswersAndANewSetAfterTheLastProbe)
{
    // Two minutes, 1 s display, 2 probes per set, feedback on.
    frmBGT* window = startRun("2", "1", "2", true);
    ASSERT_TRUE(window);
    // After the countdown and the 1 s display, the first probe is up.
    timers->advance(3000 + 1000);
    ASSERT_FALSE(window->lblGegeben->isVisible());
    const QStringList firstSet = window->run()->set();

    // Wrong: the opposite of what the probe holds.
    const bool holds = probeHoldsSetLetter(window);
    const QString probe = window->run()->probe().first();
    // The middle button counts as no and the left as yes; the answer opposite to the probe is
    // chosen.
    QTest::mouseClick(window->lblBuchstaben, holds ? Qt::MiddleButton : Qt::LeftButton);
    // The box text has a line feed where the judge's message holds a carriage return.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(),
        holds ? QStringLiteral("Input was wrong.\n\u00dcbereinstimmender Buchstabe: ") + probe
              : QStringLiteral("Input was wrong.\nThere are no analogue characters."));
    EXPECT_EQ(window->anzahlFalsch(), 1);
    // Once the box hook returns, the set's second probe follows.
    EXPECT_EQ(window->run()->probesOfSet(), 2);

    // Right, by the mouse; the set's last probe: a new set on show.
    QTest::mouseClick(window->lblBuchstaben, probeHoldsSetLetter(window) ? Qt::LeftButton : Qt::RightButton);
    EXPECT_EQ(messages.last(), QStringLiteral("Input was right."));
    EXPECT_EQ(window->anzahlRichtig(), 1);
    EXPECT_TRUE(window->lblGegeben->isVisible());
    EXPECT_EQ(window->lblBuchstaben->text(), BgtCaption(window->run()->set()));
    // A click on the menu strip answers nothing.
    timers->advance(1000);
    QTest::mouseClick(window->picMenu, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(BgtRoad, ExitScoresOverTheConfiguredDurationAndBooksTheSecondsUsed)
{
    const qint64 okAt = clock->nowMs();
    // Eight minutes, 1 s display, 20 probes per set.
    frmBGT* window = startRun("8", "1", "20");
    ASSERT_TRUE(window);
    timers->advance(3000 + 1000);
    // Ten right answers, with J as the yes key.
    for (int i = 0; i < 10; ++i)
        key(window, probeHoldsSetLetter(window) ? Qt::Key_J : Qt::Key_N);
    // Advance to 120 s after the countdown ended.
    timers->advance(okAt + 3000 + 120000 - clock->nowMs());
    // Two clicks on button 402 end the run.
    ButtonClick(window, 402);
    ButtonClick(window, 402);
    ASSERT_TRUE(window->runEnded());
    // Time passing after the end does not change the result or the booking.
    timers->advance(600000);
    // Scored over the configured 480 s but booked at the 120 s used.
    const RunOutcome expected = BgtOutcome(ScoreBgt(10, 0, 1, 480), 120, 480);
    EXPECT_EQ(bgtModule().resultWindowBGT()->lblGesamtergebnis->text(), expected.overallText);
    ASSERT_EQ(resultStore().StatRunCount(modBGT::TestId), 1);
    EXPECT_EQ(resultStore().StatRunDuration(modBGT::TestId, 0), 120);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(modBGT::TestId, 0), float(expected.percent));
}

TEST_F(BgtRoad, KeysWhileAFeedbackBoxIsOpenAnswerNothing)
{
    frmBGT* window = startRun("2", "1", "20", true);
    ASSERT_TRUE(window);
    timers->advance(3000 + 1000);
    // The box's own event loop runs the timers while it is open; N is pressed there.
    context.messageBox = [&](QWidget*, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        QTest::keyPress(window, Qt::Key_N);
        timers->advance(300);
        QTest::keyRelease(window, Qt::Key_N);
        timers->advance(300);
    };
    // Y answers the first probe and opens the box.
    key(window, Qt::Key_Y);
    EXPECT_EQ(messages.size(), 1);
    // The N pressed inside the box was not judged.
    EXPECT_EQ(window->anzahlRichtig() + window->anzahlFalsch(), 1);
    timers->advance(500);
    EXPECT_EQ(window->anzahlRichtig() + window->anzahlFalsch(), 1);
    // After the box the set's second probe is up.
    EXPECT_EQ(window->run()->probesOfSet(), 2);
}
