// The multitasking coordination test on the shared road: the dialog, a level-5 run with
// all three tasks played through the real widgets, the single-task levels (shown, not
// booked), the participant's result, and the joystick.
#include "RoadFixture.h"

#include "families/mtc/MtcArt.h"
#include "families/mtc/MtcScoring.h"
#include "families/mtc/frmMTC.h"
#include "families/mtc/frmMTCAuswertung.h"
#include "families/mtc/frmMTCStart.h"
#include "families/mtc/modMTC.h"
#include "families/common/NumberText.h"

#include "core/ui/DrawnButton.h"
#include "joystick/PelJoystick.h"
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

constexpr int16 Id = modMTC::TestId;
constexpr qint64 CountdownMs = 3000;

class MtcRoad : public RoadFixture {
protected:
    MtcRoad()
        : RoadFixture(2026)
    {
    }
    void closeFamilies() override { mtcModule().CloseTest(); }

    frmMTCStart* openDialog()
    {
        program().SelectedTest = Id;
        testRunner().StartTest(Id);
        return mtcModule().startWindow();
    }

    // Level and minutes typed into the dialog, then OK.
    frmMTC* startRun(int level, const char* minutes, bool swop = false)
    {
        frmMTCStart* start = openDialog();
        EXPECT_TRUE(start && start->isVisible());
        start->sldEinstieg->setFocus();
        QTest::keyClick(start->sldEinstieg, Qt::Key_Home);
        for (int i = 1; i < level; ++i)
            QTest::keyClick(start->sldEinstieg, Qt::Key_Down);
        EXPECT_EQ(start->sldEinstieg->value(), level);
        start->txtDauer->selectAll();
        QTest::keyClicks(start->txtDauer, QString::fromLatin1(minutes));
        if (swop != start->chkVertauschen->isChecked())
            QTest::mouseClick(start->chkVertauschen, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        return mtcModule().runWindowMTC();
    }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The key that shows the expected digit.
    QWidget* expectedKey(frmMTC* window)
    {
        for (int i = 0; i < 6; ++i)
            if (window->callSign().keyDigit(i) == window->callSign().aktuelleZahl())
                return window->imgZahl[i];
        return nullptr;
    }
};

} // namespace

TEST_F(MtcRoad, SimultaneousWorkRunsAllThreeTasksAndIsBooked)
{
    frmMTCStart* start = openDialog();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Multitasking Coordination Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("4"));
    EXPECT_EQ(start->sldEinstieg->value(), 1);
    EXPECT_FALSE(start->chkVertauschen->isChecked());
    EXPECT_EQ(start->lblStufe[4]->text(), QStringLiteral("       Simultaneous         work"));
    start->close();
    flushDeletes();

    frmMTC* window = startRun(5, "2");
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("MTC"), mtc_keys::StartLevel),
        QStringLiteral("5"));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("2:00"));
    EXPECT_TRUE(FindButton(window, 901) && FindButton(window, 902));
    EXPECT_EQ(window->instruments().counts().normal, 2); // the load's two pointer positions
    EXPECT_EQ(window->horizon().counts().querlageGut, 1); // the load's first picture
    EXPECT_TRUE(window->imgDLinks->isEnabled());

    // The end of the countdown: the own call sign shown and spoken; the instruments and
    // the focus follow after its second letter, the disturbance runs at once.
    timers->advance(CountdownMs);
    EXPECT_TRUE(window->lblRufzeichen->isVisible());
    const QString caption = window->lblRufzeichen->text();
    ASSERT_EQ(caption.size(), 3);
    EXPECT_NE(caption[0], caption[2]);
    ASSERT_EQ(recordedSound.played.size(), 1);
    // The program's own sound folder, not a path beside it.
    EXPECT_TRUE(recordedSound.played[0].startsWith(dir.path() + QStringLiteral("/snd/voice1e/char/")))
        << recordedSound.played[0].toStdString();
    EXPECT_TRUE(recordedSound.played[0].endsWith(QStringLiteral("snd/voice1e/char/") + caption[0] + QStringLiteral(".wav")));
    EXPECT_TRUE(window->tmrStoerfaktor.isActive());
    EXPECT_FALSE(window->tmrInstrumente.isActive());
    timers->advance(1000);
    EXPECT_EQ(recordedSound.played.size(), 2);
    EXPECT_TRUE(window->tmrInstrumente.isActive());

    // Steering: an arrow key turns the bank by 0.6 and holds the disturbance 200 ms.
    const float bank = window->horizon().querlage();
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_NEAR(window->horizon().querlage(), bank - 0.6f, 1e-4);
    EXPECT_TRUE(window->horizon().steuereingriff());
    timers->advance(200);
    EXPECT_FALSE(window->horizon().steuereingriff());

    // D shows the right display; C judges it.
    click(window->imgDRechts);
    EXPECT_TRUE(window->lblDigitalRechts->isVisible());
    EXPECT_EQ(window->lblDigitalRechts->text(), window->instruments().displayText(1));
    click(window->imgCRechts);
    EXPECT_FALSE(window->lblDigitalRechts->isVisible());
    EXPECT_EQ(window->instruments().counts().richtig + window->instruments().counts().falsch, 1);
    EXPECT_TRUE(window->instruments().quittiert(1));

    // The call sign goes after 5 s; the first event 2.5 s later announces the ear.
    timers->advance(4000);
    EXPECT_FALSE(window->lblRufzeichen->isVisible());
    const int before = recordedSound.played.size();
    timers->advance(2500);
    ASSERT_EQ(recordedSound.played.size(), before + 1);
    EXPECT_TRUE(recordedSound.played.last().contains(QStringLiteral("snd/voice1e/stereo/signal_")));

    // Every own call sign is answered on the expected key as soon as the keypad shows.
    // The window goes with the end of the run: its counts are read while it lives.
    const QPointer<frmMTC> alive(window);
    int ownEvents = 0;
    bool wasOwn = false;
    int right = -1;
    int wrong = -1;
    while (alive && !alive->runEnded()) {
        timers->advance(100);
        if (!alive)
            break;
        if (window->callSign().eigenerRuf() && !wasOwn && !window->runEnded()) {
            QWidget* key = expectedKey(window);
            ASSERT_TRUE(key);
            click(key);
            ++ownEvents;
        }
        wasOwn = window->callSign().eigenerRuf();
        right = window->callSign().richtig();
        wrong = window->callSign().falsch();
    }
    ASSERT_GT(ownEvents, 0);
    EXPECT_EQ(right, ownEvents);
    EXPECT_EQ(wrong, 0);

    frmMTCAuswertung* result = mtcModule().resultWindowMTC();
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_EQ(result->lblRufzeichen->text(), QStringLiteral("100 %"));
    EXPECT_TRUE(result->lblHorizont->text().endsWith(QStringLiteral(" %")));
    EXPECT_TRUE(result->lblGesamtergebnis->text().endsWith(QStringLiteral(" %")));
    ASSERT_EQ(resultStore().StatRunCount(Id), 1);
    EXPECT_EQ(resultStore().StatRunDuration(Id, 0), 120);
    EXPECT_EQ(detailUpdates, 1);
    click(result->cmdSchliessen);
    flushDeletes();
    EXPECT_FALSE(mtcModule().resultWindowMTC());
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(MtcRoad, SingleTaskLevelsShowTheirLineOnlyAndBookNothing)
{
    // Level 1 with the swap: the up arrow moves the horizon down; Exit after 10 s.
    frmMTC* window = startRun(1, "2", true);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->imgCLinks->isEnabled());
    timers->advance(CountdownMs + 100);
    EXPECT_TRUE(recordedSound.played.isEmpty());
    const float pitch = window->horizon().nicklage();
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_NEAR(window->horizon().nicklage(), pitch + 0.6f, 1e-4);
    // A key while another panel holds the focus still steers.
    window->imgZahl[0]->setFocus();
    QTest::keyClick(window->imgZahl[0], Qt::Key_Down);
    EXPECT_NEAR(window->horizon().nicklage(), pitch, 1e-4);
    // An empty key of the keypad counts wrong but shows nothing.
    click(window->imgZahl[2]);
    EXPECT_EQ(window->callSign().falsch(), 1);
    timers->advance(10000);
    ButtonClick(window, 902);
    EXPECT_TRUE(window->runEnded());
    EXPECT_TRUE(window->isVisible());
    frmMTCAuswertung* result = mtcModule().resultWindowMTC();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lblHorizont->text().endsWith(QStringLiteral(" %")));
    EXPECT_EQ(result->lblInstrument->text(), QStringLiteral("---"));
    EXPECT_EQ(result->lblRufzeichen->text(), QStringLiteral("---"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("---"));
    EXPECT_EQ(resultStore().StatRunCount(Id), 0);
    EXPECT_EQ(detailUpdates, 0);
    click(result->cmdSchliessen);
    flushDeletes();
    EXPECT_FALSE(mtcModule().runWindowMTC());

    // Level 3: the horizon stands still, the instruments walk and the lamp lights when
    // an instrument leaves its range unattended.
    window = startRun(3, "2");
    ASSERT_TRUE(window);
    timers->advance(CountdownMs);
    EXPECT_FALSE(window->tmrStoerfaktor.isActive());
    EXPECT_TRUE(window->tmrInstrumente.isActive());
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(window->horizon().querlage(), 0);
    bool lit = false;
    for (int i = 0; i < 200 && !lit; ++i) {
        timers->advance(500);
        lit = window->picLampe->isVisible();
        EXPECT_EQ(window->picLinks->tip(), MtcPointerTip(window->instruments().wert(0)));
    }
    EXPECT_TRUE(lit);
    click(window->imgDLinks);
    EXPECT_TRUE(window->lblDigitalLinks->isVisible());
    timers->advance(5000);
    EXPECT_FALSE(window->lblDigitalLinks->isVisible()) << "the display times out after 5 s";
    click(window->imgFLinks); // no display: wrong
    EXPECT_EQ(window->instruments().counts().falsch, 1);
    EXPECT_LE(window->instruments().ziel(0), 5.0f);
}

TEST_F(MtcRoad, ParticipantResultCoversOnlyTheTaskThatRan)
{
    program().flags.ACClientMode = true;
    participantTestNr = Id;
    participantConfig = QStringLiteral("120;4;0;");
    testRunner().StartTest(Id);
    frmMTC* window = mtcModule().runWindowMTC();
    ASSERT_TRUE(window);
    EXPECT_FALSE(FindButton(window, 901));
    EXPECT_EQ(window->AktuelleStufe(), 4);
    timers->advance(CountdownMs + 20000);
    // One answer on a key that is surely wrong for any event: a key of another digit.
    ASSERT_GE(window->callSign().keyDigit(0), 0);
    const int wrongKey = window->callSign().keyDigit(0) == window->callSign().aktuelleZahl() ? 1 : 0;
    click(window->imgZahl[wrongKey]);
    // The counts as the run ends, read a moment before: the window goes with the run.
    timers->advance(100 * 1000 - 1);
    ASSERT_TRUE(sent.isEmpty());
    const int16 right = window->callSign().richtig();
    const int16 wrong = window->callSign().falsch();
    timers->advance(1);
    ASSERT_EQ(sent.size(), 1);
    // The call-sign result alone: the horizon's one sample at load does not enter it.
    ASSERT_GT(wrong, 0);
    const double c = 100.0 * right / (right + wrong);
    const QString shown = PercentText(c);
    EXPECT_EQ(sent.first(),
        QStringLiteral("0003:6;120;%1;---|---|%2|").arg(StandardNumberText(c), shown));
    EXPECT_EQ(resultStore().StatRunCount(Id), 0);
    EXPECT_FALSE(mtcModule().resultWindowMTC());
}

TEST_F(MtcRoad, JoystickSteersTheHorizonAndALostStickKeepsItsLastReading)
{
    mainSettings().JoystickOn = true;
    mainSettings().JoystickID = 0;
    joystick.plug(0);
    joystick.setAxes(0, 0, AxisCentre);
    frmMTC* window = startRun(2, "2");
    ASSERT_TRUE(window && window->joyJoystick);
    window->joyJoystick->PollJoystick();
    timers->advance(CountdownMs + 50); // the first poll, before the first disturbance tick
    EXPECT_NEAR(window->horizon().querlage(), -1.2f, 1e-3) << "full left: twice the step";
    EXPECT_NEAR(window->horizon().nicklage(), 0.0f, 1e-3) << "the centre of Y does not move";

    // Pulled out: the control keeps the last position it read, which goes on steering.
    joystick.unplug(0);
    window->joyJoystick->PollJoystick();
    EXPECT_EQ(window->joyJoystick->X(), 0);
    EXPECT_EQ(window->joyJoystick->Y(), AxisCentre);
    const float bank = window->horizon().querlage();
    timers->advance(50);
    EXPECT_NEAR(window->horizon().querlage(), bank - 1.2f, 1e-3);
}

TEST_F(MtcRoad, JoystickOnWithoutAStickSteersFullLeftAndUp)
{
    // No stick answers: the control's position stays at 0, 0 and every poll steers at
    // full deflection, so the horizon does not stay level by itself.
    mainSettings().JoystickOn = true;
    frmMTC* window = startRun(1, "2");
    ASSERT_TRUE(window && window->joyJoystick);
    ASSERT_FALSE(window->joyJoystick->CorrectlyConnected());
    timers->advance(CountdownMs + 50); // the first poll, before the first disturbance tick
    EXPECT_NEAR(window->horizon().querlage(), -1.2f, 1e-3);
    EXPECT_NEAR(window->horizon().nicklage(), -1.2f, 1e-3);

    timers->advance(10000);
    const MtcHorizonCounts counts = window->horizon().counts();
    EXPECT_GT(counts.querlageSchlecht, 10 * counts.querlageGut);
    EXPECT_GT(counts.nicklageSchlecht, 5 * counts.nicklageGut);
    ButtonClick(window, 902);
    frmMTCAuswertung* result = mtcModule().resultWindowMTC();
    ASSERT_TRUE(result);
    const MtcScore score = ScoreMtc({ counts, {}, 0, 0 });
    EXPECT_LT(score.h, 25.0);
    EXPECT_EQ(result->lblHorizont->text(), PercentText(score.h));
}
