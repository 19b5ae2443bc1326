// Cube rotation runs through the shared road: the settings dialog, rounds paced by the
// Next button or the step timer, shown or spoken, answers clicked on the real buttons,
// the end of the run during an answer pause, result window and booking.
#include "FamilyRoadFixture.h"

#include "families/wro/frmWRo.h"
#include "families/wro/frmWRoAuswertung.h"
#include "families/wro/frmWRoStart.h"
#include "families/wro/modWRo.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace cv;
using namespace cv::test;

namespace {

// Finds the answer button for a face by comparing each of the WroFaceCount face words in turn.
// Returns -1 when no word matches.
int buttonOf(const QString& face)
{
    for (int i = 0; i < WroFaceCount; ++i)
        if (WroFaceWord(i) == face)
            return i;
    return -1;
}

// True only when every answer button in cmdEingabe is visible. An empty list also gives true.
bool answersShown(frmWRo* window)
{
    for (QToolButton* button : window->cmdEingabe)
        if (!button->isVisible())
            return false;
    return true;
}

// Gives the file name of the last played sound, the text after its final slash. For example,
// "a/snd/ausgang.wav" gives "ausgang.wav". Gives an empty string when nothing was played.
QString lastWord(const QStringList& played)
{
    return played.isEmpty() ? QString() : played.last().section(QLatin1Char('/'), -1);
}

} // namespace

// Adds two helpers to the shared road: one writes stored WRo settings, the other starts from the
// list and accepts the dialog unchanged.
class WroRoad : public FamilyRoad {
protected:
    // Dauer is always stored as 120, so SpokenAutomaticRoundsFollowTheWaitTime reaches the end of
    // the run by advancing 120000 ms. The other four values are written exactly as given.
    void writeSettings(const char* automatic, const char* wait, const char* optical, const char* rotations)
    {
        const QString section = QStringLiteral("WRo");
        writeIni(section, wro_keys::Dauer, QStringLiteral("120"));
        writeIni(section, wro_keys::Automatisch, QString::fromLatin1(automatic));
        writeIni(section, wro_keys::Wartezeit, QString::fromLatin1(wait));
        writeIni(section, wro_keys::Optisch, QString::fromLatin1(optical));
        writeIni(section, wro_keys::Rotationen, QString::fromLatin1(rotations));
    }
    // Returns nullptr when no start dialog opened. Otherwise clicking OK makes the dialog take the
    // values from writeSettings, and this returns whatever run window the module then holds.
    frmWRo* startStored()
    {
        startFromList(test_ids::WRo);
        frmWRoStart* start = wroModule().startWindow();
        if (!start)
            return nullptr;
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        return wroModule().runWindowWRo();
    }
};

TEST_F(WroRoad, TextCommandsOnNextThenAnswersCountedWithTheNextRound)
{
    startFromList(test_ids::WRo);
    frmWRoStart* start = wroModule().startWindow();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Cube Rotation Test"));
    // The dialog shows the duration in minutes. With no stored settings it shows the defaults
    // checked here.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_FALSE(start->chkAutomatisch->isChecked());
    EXPECT_FALSE(start->txtWartezeit->isEnabled());
    EXPECT_EQ(start->txtWartezeit->text(), QStringLiteral("2.5"));
    EXPECT_TRUE(start->optBefehle[1]->isChecked());
    EXPECT_EQ(start->txtRotationen->text(), QStringLiteral("8"));
    // The click at (6, 8) lands on the check box indicator. Two toggles show that the wait box is
    // enabled only while automatic is checked.
    QTest::mouseClick(start->chkAutomatisch, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(start->txtWartezeit->isEnabled());
    QTest::mouseClick(start->chkAutomatisch, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(start->txtWartezeit->isEnabled());
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/wro_start.png")));
    // optBefehle[0] is the optical choice, stored as Optisch 1 below. The duration becomes 1
    // minute and the rotations become 2.
    QTest::mouseClick(start->optBefehle[0], Qt::LeftButton, {}, QPoint(6, 8));
    start->txtDauer->selectAll();
    QTest::keyClicks(start->txtDauer, QStringLiteral("1"));
    start->txtRotationen->selectAll();
    QTest::keyClicks(start->txtRotationen, QStringLiteral("2"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("WRo"), wro_keys::Optisch), QStringLiteral("1"));
    // The wait time is stored unchanged even though the run is manual.
    EXPECT_EQ(readIni(QStringLiteral("WRo"), wro_keys::Wartezeit), QStringLiteral("2.5"));

    frmWRo* window = wroModule().runWindowWRo();
    ASSERT_TRUE(window);
    ASSERT_TRUE(FindButton(window, 1701));
    ASSERT_TRUE(FindButton(window, 1702));
    EXPECT_TRUE(window->cmdWeiter->isVisible());
    EXPECT_EQ(window->cmdWeiter->text(), QStringLiteral("Next"));
    // The first 3000 ms are the delay before the start position appears.
    timers->advance(3000);
    EXPECT_EQ(window->lblText->text(), QStringLiteral("Starting position:\n") + window->rounds().markedFace());

    int answered = 0;
    // With 2 rotations, each round takes two Next clicks for commands and a third that opens the
    // answers. Each step is shown after a 300 ms gap.
    for (int round = 0; round < 4; ++round) {
        for (int command = 0; command < 2; ++command) {
            QTest::mouseClick(window->cmdWeiter, Qt::LeftButton);
            EXPECT_FALSE(window->lblText->isVisible()); // the gap between two steps
            timers->advance(300);
            EXPECT_TRUE(window->lblText->isVisible());
            EXPECT_FALSE(window->lblText->text().startsWith(QStringLiteral("Starting")));
        }
        QTest::mouseClick(window->cmdWeiter, Qt::LeftButton);
        timers->advance(300);
        ASSERT_TRUE(answersShown(window));
        EXPECT_FALSE(window->cmdWeiter->isVisible());
        const int right = buttonOf(window->rounds().markedFace());
        // Rounds 0 to 2 click the right face. Round 3 clicks the next button along, which gives 3
        // right and 1 wrong.
        QTest::mouseClick(window->cmdEingabe[round < 3 ? right : (right + 1) % 6], Qt::LeftButton);
        EXPECT_FALSE(window->cmdEingabe[0]->isVisible());
        // An answer counts only when its 2000 ms pause ends. The next round's start position
        // appears at the same moment.
        EXPECT_EQ(window->rounds().right() + window->rounds().wrong(), answered); // not yet
        timers->advance(2000);
        ++answered;
        EXPECT_EQ(window->rounds().right() + window->rounds().wrong(), answered);
        EXPECT_TRUE(window->lblText->text().startsWith(QStringLiteral("Starting position:")));
    }
    EXPECT_EQ(window->rounds().right(), 3);
    EXPECT_EQ(window->rounds().wrong(), 1);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/wro_run.png")));

    // Exit during an answer's pause: the answer is not counted and no round follows.
    for (int i = 0; i < 3; ++i) {
        // Three Next clicks bring the answers back for a fifth round. The answer clicked below
        // then begins its pause.
        QTest::mouseClick(window->cmdWeiter, Qt::LeftButton);
        timers->advance(300);
    }
    ASSERT_TRUE(answersShown(window));
    QTest::mouseClick(window->cmdEingabe[0], Qt::LeftButton);
    const int rounds = window->rounds().roundCount();
    // Button 1702 ends the run while the pause is running.
    QTest::mouseClick(FindButton(window, 1702), Qt::LeftButton);
    ASSERT_TRUE(window->runEnded());
    // Ten quiet seconds prove that the dropped answer is not counted, no round follows and no
    // timer is left active.
    timers->advance(10000);
    EXPECT_EQ(window->rounds().roundCount(), rounds);
    EXPECT_EQ(window->rounds().right() + window->rounds().wrong(), 4);
    EXPECT_EQ(timers->activeCount(), 0);

    frmWRoAuswertung* result = wroModule().resultWindowWRo();
    ASSERT_TRUE(result);
    // The expected outcome is built from the counts, 2 rotations and 60 seconds. Its last argument
    // is 60 minus the booked run duration.
    const int used = resultStore().StatRunDuration(test_ids::WRo, 0);
    const RunOutcome expected = WroOutcome({ 3, 1, rounds }, 2, 60, 60 - used);
    EXPECT_EQ(result->lblDrehungen->text(), QStringLiteral("2 (42.9 %)"));
    // 3 of 4 answers gives 75 % and 1 of 4 gives 25 %.
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("3 (75 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("1 (25 %)"));
    EXPECT_EQ(result->lblRichtigProMinute->text(), expected.details[3]);
    EXPECT_EQ(result->lblGesamtergebnis->text(), expected.overallText);
    ASSERT_EQ(resultStore().StatRunCount(test_ids::WRo), 1);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::WRo, 0), float(expected.percent));
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    // Closing the result window clears TestRunning. An empty message list means no message box
    // appeared during the whole run.
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WroRoad, SpokenAutomaticRoundsFollowTheWaitTime)
{
    // The settings are automatic, a 2.5 s wait, spoken, and one rotation per round.
    writeSettings("1", "2.5", "0", "1");
    frmWRo* window = startStored();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->cmdWeiter->isVisible());
    // After the start delay, ausgang.wav plays and the label stays hidden because the steps are
    // spoken.
    timers->advance(3000);
    EXPECT_EQ(lastWord(sound->played), QStringLiteral("ausgang.wav"));
    EXPECT_FALSE(window->lblText->isVisible());
    // The marked face word plays 2750 ms later. The single command follows at 5500 ms, and the
    // advance of 1 ms short of it checks that exact edge.
    timers->advance(2750);
    EXPECT_EQ(lastWord(sound->played), WroSoundWord(window->rounds().markedFace()) + QStringLiteral(".wav"));
    const int startWords = int(sound->played.size());
    timers->advance(5500 - 2750 - 1);
    EXPECT_EQ(sound->played.size(), startWords);
    timers->advance(1); // the command, 5.5 s after the start position
    ASSERT_EQ(sound->played.size(), startWords + 1);
    EXPECT_TRUE(sound->played.last().endsWith(QStringLiteral("/snd/voice1e/wrd/") + lastWord(sound->played)));
    EXPECT_FALSE(answersShown(window));
    // The answers appear one wait time (2500 ms) after the command, and the step timer stops
    // there. Until an answer is given, nothing more plays.
    timers->advance(2500);
    EXPECT_TRUE(answersShown(window));
    EXPECT_FALSE(window->tmrWartezeit.isActive());
    timers->advance(10000); // nothing happens until an answer
    EXPECT_EQ(sound->played.size(), startWords + 1);

    QTest::mouseClick(window->cmdEingabe[buttonOf(window->rounds().markedFace())], Qt::LeftButton);
    // After the right answer and its 2000 ms pause, the next round starts with ausgang.wav again.
    // The 120 s duration then ends the run.
    timers->advance(2000);
    EXPECT_EQ(window->rounds().right(), 1);
    EXPECT_EQ(lastWord(sound->played), QStringLiteral("ausgang.wav"));
    timers->advance(120000);
    ASSERT_TRUE(window->runEnded());
    QTest::mouseClick(wroModule().resultWindowWRo()->cmdSchliessen, Qt::LeftButton);
}

TEST_F(WroRoad, SpokenManualNextIsLockedWhileWordsAreSpoken)
{
    writeSettings("0", "2.5", "0", "3");
    frmWRo* window = startStored();
    ASSERT_TRUE(window);
    // In manual spoken mode, Next starts disabled.
    EXPECT_FALSE(window->cmdWeiter->isEnabled());
    timers->advance(3000);
    timers->advance(3749);
    // The click at 3000 + 3749 ms lands on the disabled button, so the step count stays 1. One
    // millisecond later the button unlocks.
    QTest::mouseClick(window->cmdWeiter, Qt::LeftButton);
    EXPECT_EQ(window->rounds().stepCount(), 1);
    timers->advance(1);
    EXPECT_TRUE(window->cmdWeiter->isEnabled());
    // Moving to step 2 locks Next again while the word is spoken. After 1000 ms a click reaches
    // step 3.
    QTest::mouseClick(window->cmdWeiter, Qt::LeftButton);
    EXPECT_EQ(window->rounds().stepCount(), 2);
    EXPECT_FALSE(window->cmdWeiter->isEnabled());
    timers->advance(1000);
    QTest::mouseClick(window->cmdWeiter, Qt::LeftButton);
    EXPECT_EQ(window->rounds().stepCount(), 3);
    // Calls the exit handler directly instead of clicking a button.
    window->cmdBeenden_Click();
    QTest::mouseClick(wroModule().resultWindowWRo()->cmdSchliessen, Qt::LeftButton);
}

TEST_F(WroRoad, DialogRefusesAWaitOutsideItsRangeOnlyWhileAutomatic)
{
    startFromList(test_ids::WRo);
    frmWRoStart* start = wroModule().startWindow();
    ASSERT_TRUE(start);
    QTest::mouseClick(start->chkAutomatisch, Qt::LeftButton, {}, QPoint(6, 8));
    // In automatic mode, both 0 and 10.4 are refused on OK with the range message, and the box is
    // emptied.
    for (const char* bad : { "0", "10.4" }) {
        start->txtWartezeit->selectAll();
        QTest::keyClicks(start->txtWartezeit, QString::fromLatin1(bad));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1) << bad;
        EXPECT_EQ(messages.takeFirst(),
            QStringLiteral("The time distance between two commands must be at least 0.1 and at most 10 seconds."));
        EXPECT_TRUE(start->txtWartezeit->text().isEmpty());
    }
    // A comma is refused as soon as it is typed, without pressing OK. No run window opens.
    QTest::keyClicks(start->txtWartezeit, QStringLiteral("1,5")); // not this system's separator
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.takeFirst(), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_FALSE(wroModule().runWindowWRo());

    // Manual: an emptied wait box stores 0.
    QTest::mouseClick(start->chkAutomatisch, Qt::LeftButton, {}, QPoint(6, 8));
    start->txtWartezeit->clear();
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("WRo"), wro_keys::Wartezeit), QStringLiteral("0"));
    EXPECT_EQ(readIni(QStringLiteral("WRo"), wro_keys::Automatisch), QStringLiteral("0"));
    frmWRo* window = wroModule().runWindowWRo();
    ASSERT_TRUE(window);
    // The default 8 minutes is 480 s. The run ends after the start delay plus that time.
    timers->advance(3000 + 480000);
    ASSERT_TRUE(window->runEnded());
    QTest::mouseClick(wroModule().resultWindowWRo()->cmdSchliessen, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WroRoad, InstructorGetsTheConfigurationAndStartsNothing)
{
    // ACServerMode makes OK send the configuration instead of starting a run.
    program().flags.ACServerMode = true;
    startFromList(test_ids::WRo);
    frmWRoStart* start = wroModule().startWindow();
    ASSERT_TRUE(start);
    // A text flag that does not read selects "optically".
    start->SetACConfig({ QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("x"),
        QStringLiteral("12") });
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("5"));
    EXPECT_TRUE(start->chkAutomatisch->isChecked());
    EXPECT_TRUE(start->txtWartezeit->isEnabled());
    EXPECT_EQ(start->txtWartezeit->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(start->optBefehle[0]->isChecked());
    EXPECT_EQ(start->txtRotationen->text(), QStringLiteral("12"));
    // The sent string carries the optical choice as 1. The ini file gets no Dauer.
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_EQ(configs.size(), 1);
    EXPECT_EQ(configs.first(), QStringLiteral("300;1;1.5;1;12;"));
    EXPECT_FALSE(wroModule().runWindowWRo());
    EXPECT_TRUE(readIni(QStringLiteral("WRo"), wro_keys::Dauer).isEmpty());
}
