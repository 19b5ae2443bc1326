// Whole instrument coordination runs through the shared road: the settings dialog, one
// level flown with the keys, the thrust labels and keys, the spoken-number task answered
// by click and by key, a run through all levels behind the information panel ended with
// Exit and booked, and pixel probes of the five instruments.
#include "FamilyRoadFixture.h"

#include "families/mic/MicInstruments.h"
#include "families/mic/frmMIC.h"
#include "families/mic/frmMICAuswertung.h"
#include "families/mic/frmMICStart.h"
#include "families/mic/modMIC.h"

#include "core/ui/DrawnButton.h"
#include "joystick/PelJoystick.h"
#include "registry/TestFamily.h"
#include "seminar/TestRun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace cv;
using namespace cv::test;

namespace {

class MicRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        micModule().CloseTest();
    }

    frmMICStart* dialog() const { return micModule().startWindow(); }
    frmMIC* window() const { return micModule().runWindowMIC(); }
    frmMICAuswertung* result() const { return micModule().resultWindowMIC(); }

    // The start button, the settings clicked and typed in, OK.
    frmMIC* openRun(int option, bool acoustics = false, bool allLevels = false, const char* speed = "")
    {
        startFromList(test_ids::MIC);
        frmMICStart* start = dialog();
        if (!start)
            return nullptr;
        start->txtDauer->clear();
        QTest::keyClicks(start->txtDauer, QStringLiteral("1"));
        QTest::mouseClick(start->optModus[std::size_t(option)], Qt::LeftButton, {}, QPoint(6, 8));
        start->txtFahrt->clear();
        QTest::keyClicks(start->txtFahrt, QString::fromLatin1(speed));
        if (acoustics != start->chkAkustik->isChecked())
            QTest::mouseClick(start->chkAkustik, Qt::LeftButton, {}, QPoint(6, 8));
        if (allLevels != start->chkGesamt->isChecked())
            QTest::mouseClick(start->chkGesamt, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        frmMIC* run = window();
        if (run)
            run->resize(1024, 768);
        return run;
    }

    // The same, then the countdown.
    frmMIC* startRun(int option, bool acoustics = false, bool allLevels = false, const char* speed = "")
    {
        frmMIC* run = openRun(option, acoustics, allLevels, speed);
        if (run)
            timers->advance(3000 + 50);
        return run;
    }

    static QColor pixel(const QWidget* view, int x, int y)
    {
        return static_cast<const MicInstrumentView*>(view)->image.pixelColor(x, y);
    }
};

} // namespace

TEST_F(MicRoad, OneLevelFlownWithTheKeysShowsItsResultUnbooked)
{
    frmMIC* run = openRun(0);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->lblZeit->text(), QString()) << "no clock text during the countdown";
    timers->advance(3000 + 50);
    ASSERT_TRUE(run->levelRunning());
    EXPECT_EQ(run->level(), 1);
    const float target = run->model().targetHeading;
    EXPECT_FLOAT_EQ(run->model().heading, target);
    // After the next step the green dot stands straight above the centre: on target.
    timers->advance(40);
    EXPECT_EQ(pixel(run->picKompass, 100, 33), QColor(0, 255, 0));

    // Right held for ten ticks turns the aircraft right, and the rate stays.
    QTest::keyPress(run, Qt::Key_Right);
    timers->advance(400);
    QTest::keyRelease(run, Qt::Key_Right);
    timers->advance(40);
    const float rate = run->model().turnRate;
    EXPECT_GT(rate, 0.2f);
    timers->advance(400);
    EXPECT_FLOAT_EQ(run->model().turnRate, rate);
    EXPECT_GT(run->model().heading, target + 2);
    // Level 1 takes no thrust: "+" and Q do nothing.
    QTest::mouseClick(run->lblPlus, Qt::LeftButton);
    QTest::keyClick(run, Qt::Key_Q);
    timers->advance(1000);
    EXPECT_FLOAT_EQ(run->model().thrust, 50);

    timers->advance(60 * 1000);
    ASSERT_TRUE(run->runEnded());
    frmMICAuswertung* shown = result();
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_TRUE(shown->lblKompass->text().startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(shown->lblKompass->text().endsWith(QStringLiteral(" %")));
    EXPECT_EQ(shown->lblHoehenmesser->text(), QStringLiteral("---"));
    EXPECT_EQ(shown->lblFahrtmesser->text(), QStringLiteral("---"));
    EXPECT_EQ(shown->lblGesamt->text(), QStringLiteral("---"));
    EXPECT_EQ(shown->lblKompassStufen->text(), QStringLiteral("(level 1)"));
    EXPECT_EQ(shown->lblHoehenmesserStufen->text(), QString());
    EXPECT_EQ(shown->lblRichtig->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(resultStore().StatRunCount(modMIC::TestId), 0);
    EXPECT_GE(run->headingSeries().count(), 590);

    QTest::mouseClick(shown->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(MicRoad, ThrustFromTheLabelsAndKeysMovesTheAirspeed)
{
    frmMIC* run = startRun(6, false, false, "150");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->level(), 7);
    EXPECT_FLOAT_EQ(run->model().targetSpeed, 150);
    QTest::mouseClick(run->lblPlus, Qt::LeftButton);
    timers->advance(14 * 40);
    EXPECT_FLOAT_EQ(run->model().thrust, 50);
    timers->advance(6 * 40);
    EXPECT_NEAR(run->model().thrust, 55, 1e-4);
    // Held down, the key gives one pulse only.
    QTest::keyPress(run, Qt::Key_A);
    timers->advance(2000);
    QTest::keyRelease(run, Qt::Key_A);
    timers->advance(200);
    EXPECT_NEAR(run->model().thrust, 50, 1e-4);
    ASSERT_TRUE(run->result().heading == 100); // nothing scored yet
    ButtonClick(run, run->exitButtonId());
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->lblGesamt->text(), QStringLiteral("---"));
    EXPECT_NE(result()->lblFahrtmesser->text(), QStringLiteral("---"));
}

TEST_F(MicRoad, SpokenNumbersAnsweredByClickAndKey)
{
    frmMIC* run = startRun(0, true);
    ASSERT_TRUE(run);
    // A press before the third number counts nothing.
    QTest::mouseClick(run->imgButtonGruen, Qt::LeftButton);
    int answered = 0;
    bool byKey = false;
    for (int tick = 0; tick < 40 && answered < 2; ++tick) {
        timers->advance(4000);
        const MicAcousticTask& task = run->acoustics();
        if (!task.allEven() && !task.allOdd())
            continue;
        if (!byKey) {
            QTest::mouseClick(task.allEven() ? run->imgButtonGruen : run->imgButtonRot, Qt::LeftButton);
        } else {
            // Held for a second: one answer.
            const Qt::Key key = task.allEven() ? Qt::Key_Space : Qt::Key_Alt;
            QTest::keyPress(run, key);
            timers->advance(1000);
            QTest::keyRelease(run, key);
        }
        byKey = true;
        ++answered;
    }
    ASSERT_EQ(answered, 2);
    EXPECT_EQ(run->acoustics().right, 2);
    EXPECT_EQ(run->acoustics().wrong, 0);
    ASSERT_FALSE(sound->played.isEmpty());
    EXPECT_TRUE(sound->played.last().contains(QStringLiteral("/snd/voice1e/num/")));
    ButtonClick(run, run->exitButtonId());
    ASSERT_TRUE(result());
    EXPECT_TRUE(result()->lblRichtig->text().startsWith(QStringLiteral("2 (")));
}

TEST_F(MicRoad, AllLevelsGoBehindTheInformationPanelAndExitBooks)
{
    frmMIC* run = openRun(0, false, true);
    ASSERT_TRUE(run);
    // The clock shows nothing until its first tick: not during the countdown, nor
    // behind the first information panel.
    EXPECT_EQ(run->lblZeit->text(), QString());
    timers->advance(3000 + 50);
    EXPECT_EQ(run->lblZeit->text(), QString());
    // Level 1's information, with the model and the clock held.
    ASSERT_TRUE(run->picModusInfo->isVisible());
    EXPECT_EQ(run->lblNaechste->text(), QStringLiteral("1 / 12"));
    EXPECT_EQ(run->lblTxtNextLevel->text(), QStringLiteral("Next level:"));
    EXPECT_EQ(run->lblAufgaben->text(), QStringLiteral("- only keep constant heading"));
    EXPECT_FALSE(run->levelRunning());
    EXPECT_FALSE(run->tmrRefreshScreen.isActive());
    timers->advance(8000);
    EXPECT_FALSE(run->picModusInfo->isVisible());
    EXPECT_TRUE(run->levelRunning());
    // The panel holds the loop: the clock's first tick fell in it and comes right after,
    // the next on the clock's own beat.
    EXPECT_EQ(run->lblZeit->text(), QStringLiteral("17:59"));
    timers->advance(1000);
    EXPECT_EQ(run->lblZeit->text(), QStringLiteral("17:58"));

    // Ninety seconds later: level 2 behind its panel.
    timers->advance(89 * 1000);
    EXPECT_EQ(run->lblZeit->text(), QStringLiteral("16:30"));
    EXPECT_EQ(run->level(), 2);
    ASSERT_TRUE(run->picModusInfo->isVisible());
    EXPECT_EQ(run->lblNaechste->text(), QStringLiteral("2 / 12"));
    timers->advance(8000 + 50);
    EXPECT_TRUE(run->levelRunning());
    timers->advance(10 * 1000);

    ButtonClick(run, run->exitButtonId());
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->lblKompassStufen->text(), QStringLiteral("(level 1)"));
    EXPECT_EQ(result()->lblHoehenmesserStufen->text(), QStringLiteral("(level 2)"));
    EXPECT_EQ(result()->lblFahrtmesserStufen->text(), QString());
    EXPECT_EQ(result()->lblFahrtmesser->text(), QStringLiteral(" 100,0 %"));
    EXPECT_EQ(resultStore().StatRunCount(modMIC::TestId), 1);
    const MicResult& r = run->result();
    EXPECT_NEAR(r.overall, (2 * r.heading + 2 * r.altitude + 100) / 6, 1e-9);
}

TEST(MicInstruments, PixelProbes)
{
    MicInstrumentPainter painter;
    QImage image;
    const QColor white(255, 255, 255), green(0, 255, 0), panel(37, 37, 37);

    // Compass: the dot on the heading sits straight above the centre; no task, no dot.
    ASSERT_TRUE(painter.drawCompass(image, 450, 450, true));
    EXPECT_EQ(image.pixelColor(100, 33), green);
    EXPECT_EQ(image.pixelColor(0, 0), panel);
    EXPECT_EQ(image.pixelColor(100, 60), white); // the aircraft's pointer
    ASSERT_TRUE(painter.drawCompass(image, 450, 450, false));
    EXPECT_NE(image.pixelColor(100, 33), green);

    // Altimeter: a target of 12250 is at the right; the needle of 7524.5 points down.
    ASSERT_TRUE(painter.drawAltimeter(image, 7524.5f, 12250, true));
    EXPECT_EQ(image.pixelColor(189, 100), green);
    EXPECT_EQ(image.pixelColor(95, 135), white);

    // Airspeed: 75 knots points to 3 o'clock, 225 to 9 o'clock; the target dot of 150 at
    // (100, 178); the green band low on the dial.
    ASSERT_TRUE(painter.drawAirspeed(image, 75, 150, true));
    EXPECT_EQ(image.pixelColor(150, 100), white);
    EXPECT_EQ(image.pixelColor(100, 178), green);
    EXPECT_EQ(image.pixelColor(139, 174), QColor(0, 120, 0));
    ASSERT_TRUE(painter.drawAirspeed(image, 225, 150, false));
    EXPECT_EQ(image.pixelColor(50, 100), white);
    EXPECT_NE(image.pixelColor(100, 178), green);

    // Clock at 0:00: both hands straight up, the second hand over the minute hand.
    ASSERT_TRUE(painter.drawClock(image, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 64, 64));
    ASSERT_TRUE(painter.drawClock(image, 1, 15));
    EXPECT_EQ(image.pixelColor(150, 100), QColor(255, 64, 64));

    // Thrust: 0 shows no bar, 50 the lower half of the 119 inner rows, 100 all of them.
    const QColor bar(0, 0, 192), empty(192, 192, 192);
    ASSERT_TRUE(painter.drawThrust(image, 0));
    EXPECT_EQ(image.pixelColor(20, 119), empty);
    ASSERT_TRUE(painter.drawThrust(image, 50));
    EXPECT_EQ(image.pixelColor(20, 1 + 59), empty);
    EXPECT_EQ(image.pixelColor(20, 1 + 61), bar);
    EXPECT_EQ(image.pixelColor(20, 119), bar);
    ASSERT_TRUE(painter.drawThrust(image, 100));
    EXPECT_EQ(image.pixelColor(20, 1), bar);

    // A face the font system lacks is refused before anything is drawn with it.
    EXPECT_FALSE(MicInstrumentPainter::fontAvailable(QFont(QStringLiteral("No Such Face Anywhere"))));
    EXPECT_TRUE(MicInstrumentPainter::fontAvailable(QFont(QStringLiteral("DejaVu Sans"))));
}

TEST_F(MicRoad, StickSteersAndALostStickCountsAsCentre)
{
    mainSettings().JoystickOn = true;
    mainSettings().JoystickID = 0;
    joystick.plug(0);
    joystick.setAxes(0, 0, AxisCentre); // full left
    frmMIC* run = startRun(2);
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->joystickPolling());
    // The control's own poll timer is a real one: its steps are taken here.
    const auto poll = [run](int times) {
        for (int i = 0; i < times; ++i)
            run->joyJoystick->PollJoystick();
    };
    poll(10);
    const float rate = run->model().turnRate;
    EXPECT_LT(rate, -0.1f);
    EXPECT_FLOAT_EQ(run->model().climbRate, 0);
    // Pulled out: the reads fail and the rates stay as they were.
    joystick.unplug(0);
    poll(10);
    EXPECT_FLOAT_EQ(run->model().turnRate, rate);
    EXPECT_FLOAT_EQ(run->model().climbRate, 0);
    ButtonClick(run, run->exitButtonId());
    EXPECT_FALSE(run->joystickPolling());
}

TEST_F(MicRoad, JoystickOnWithoutAStickLeavesTheKeysToSteer)
{
    mainSettings().JoystickOn = true;
    frmMIC* run = startRun(0);
    ASSERT_TRUE(run && run->levelRunning());
    EXPECT_FALSE(run->joystickPolling()) << "no joystick number answered the probe";
    QTest::keyPress(run, Qt::Key_Right);
    timers->advance(400);
    QTest::keyRelease(run, Qt::Key_Right);
    timers->advance(40);
    EXPECT_GT(run->model().turnRate, 0.2f);
}

TEST_F(MicRoad, DialogRulesAndTheInstructorsConfiguration)
{
    startFromList(test_ids::MIC);
    frmMICStart* start = dialog();
    ASSERT_TRUE(start);
    QTest::mouseClick(start->chkUnbegrenzt, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(start->txtDauer->isEnabled());
    start->sldTraegheit->setValue(9);
    // All levels: unlimited time cleared, levels, duration, turbulence, acoustics and two
    // sliders off, every slider at 5, the inertia slider still movable.
    QTest::mouseClick(start->chkGesamt, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(start->chkUnbegrenzt->isChecked());
    EXPECT_FALSE(start->optModus[3]->isEnabled());
    EXPECT_FALSE(start->txtDauer->isEnabled());
    EXPECT_FALSE(start->chkTurbulenzen->isEnabled());
    EXPECT_FALSE(start->chkAkustik->isEnabled());
    EXPECT_FALSE(start->sldMaxRate->isEnabled());
    EXPECT_TRUE(start->sldTraegheit->isEnabled());
    EXPECT_EQ(start->sldTraegheit->value(), 5);
    // "Restore defaults" clears it and so enables everything again.
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_FALSE(start->chkGesamt->isChecked());
    EXPECT_TRUE(start->optModus[3]->isEnabled());
    EXPECT_TRUE(start->txtDauer->isEnabled());
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("3"));
    start->close();
    flushDeletes();

    // The instructor's all-levels entry keeps its own rates on the sliders.
    program().flags.ACServerMode = true;
    auto* edit = static_cast<frmMICStart*>(micModule().GetStartForm());
    edit->SetACConfig(QStringLiteral("180;1;1;4;;;;1;3;7;2;9;0").split(QLatin1Char(';')));
    EXPECT_EQ(edit->sldTurbulenzen->value(), 3);
    EXPECT_EQ(edit->sldMaxRate->value(), 7);
    EXPECT_EQ(edit->sldTraegheit->value(), 2);
    EXPECT_EQ(edit->sldPunkt->value(), 9);
    EXPECT_FALSE(edit->chkUnbegrenzt->isChecked());
    EXPECT_FALSE(edit->optModus[0]->isEnabled());
    QTest::mouseClick(edit->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs, QStringList { QStringLiteral("180;0;1;4;;;;1;3;7;2;9;0;0;") });
}

// The instructor's view of a stored configuration: nothing can change what it shows,
// "Restore defaults" included, and OK sends nothing.
TEST_F(MicRoad, ViewOnlyConfigurationCannotBeRestoredToDefaults)
{
    program().flags.ACServerMode = true;
    auto* view = static_cast<frmMICStart*>(familyTable().GetStartForm(test_ids::MIC));
    ASSERT_TRUE(view);
    view->SetACConfig(SplitACConfig(QStringLiteral("600;0;0;4;90;5000;150;0;3;7;2;9;1;1;")), true);
    view->show();
    EXPECT_TRUE(program().flags.ACConfigViewMode);
    EXPECT_TRUE(view->cmdOK->isEnabled());
    EXPECT_FALSE(view->cmdPreSet->isEnabled());
    QTest::mouseClick(view->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(view->txtDauer->text(), QStringLiteral("10"));
    EXPECT_TRUE(view->optModus[4]->isChecked());
    EXPECT_EQ(view->txtKurs->text(), QStringLiteral("90"));
    EXPECT_EQ(view->sldMaxRate->value(), 7);
    EXPECT_TRUE(view->chkAkustik->isChecked());
    EXPECT_TRUE(view->chkAutoParameters->isChecked());
    QTest::mouseClick(view->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(configs.isEmpty());
    EXPECT_EQ(instructorEnables, 1);
}

TEST_F(MicRoad, RandomRatesAtEveryLevelStartLeaveTheSavedOnes)
{
    startFromList(test_ids::MIC);
    frmMICStart* start = dialog();
    ASSERT_TRUE(start);
    start->sldMaxRate->setValue(10);
    QTest::mouseClick(start->chkAutoParameters, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmMIC* run = window();
    ASSERT_TRUE(run);
    timers->advance(3000 + 50);
    ASSERT_TRUE(run->levelRunning());
    const SettingValues& s = micModule().settings();
    const MicConstants drawn = MicConstantsOf(s.number(mic_keys::ClimbRate), s.number(mic_keys::GreenDotsRate),
        s.number(mic_keys::LazinessRate));
    for (const QString& key :
        { mic_keys::TurbulencesRate, mic_keys::ClimbRate, mic_keys::LazinessRate, mic_keys::GreenDotsRate }) {
        EXPECT_GE(s.number(key), 1);
        EXPECT_LE(s.number(key), 10);
    }
    // Not the sliders' 5, 10, 5, 5: the level flies with the drawn rates.
    EXPECT_NE(QList<int32>({ s.number(mic_keys::TurbulencesRate), s.number(mic_keys::ClimbRate),
                  s.number(mic_keys::LazinessRate), s.number(mic_keys::GreenDotsRate) }),
        QList<int32>({ 5, 10, 5, 5 }));
    EXPECT_FLOAT_EQ(run->model().constants.maxTurnRate, drawn.maxTurnRate);
    EXPECT_DOUBLE_EQ(run->model().constants.turnGain, drawn.turnGain);
    EXPECT_EQ(readIni(QStringLiteral("MIC"), mic_keys::ClimbRate), QStringLiteral("10"));
    ButtonClick(run, run->exitButtonId());
}

TEST_F(MicRoad, UnlimitedTimeRunsOnUntilExit)
{
    startFromList(test_ids::MIC);
    frmMICStart* start = dialog();
    ASSERT_TRUE(start);
    start->txtDauer->clear();
    QTest::keyClicks(start->txtDauer, QStringLiteral("1"));
    QTest::mouseClick(start->chkUnbegrenzt, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmMIC* run = window();
    ASSERT_TRUE(run);
    timers->advance(3000 + 90 * 1000);
    EXPECT_FALSE(run->runEnded());
    EXPECT_FALSE(run->lblZeit->isVisible());
    EXPECT_TRUE(run->levelRunning());
    ButtonClick(run, run->exitButtonId());
    ASSERT_TRUE(run->runEnded());
    EXPECT_EQ(run->clock().secondsUsed(), 90);
    EXPECT_GE(run->headingSeries().count(), 890);
}
