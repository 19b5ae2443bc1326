#pragma once
// The instrument coordination run window: an 800 x 600 panel of five instruments
// (compass, altimeter, airspeed indicator, clock, thrust gauge) with the thrust labels
// "+" and "-", the red and green answer buttons of the spoken-number task and the level
// information panel. After the countdown the run flies one level for its duration, or
// all twelve levels of 90 s each, every level change behind 8 s of information.
//
// One 40 ms heartbeat drives the flight: keyboard poll, turbulence, the moving targets,
// then the model step and the redraw, always in this order. The sampling (100 ms), the
// spoken numbers (4 s) and the clock tick on their own timers.
#include "MicAcoustics.h"
#include "MicInstruments.h"
#include "MicModel.h"
#include "MicScoring.h"

#include "families/common/ClickLabel.h"
#include "families/common/RunWindowBase.h"

#include <QImage>

#include <array>
#include <optional>
#include <QLabel>

#include <functional>

namespace cv {

class modMIC;

// One instrument's surface: shows its last picture.
class MicInstrumentView : public QWidget {
public:
    explicit MicInstrumentView(QWidget* parent, QSize size);
    QImage image;
    // The values the picture was drawn from: false when `values` are those already
    // shown (nothing to draw); otherwise keeps them and returns true.
    bool changes(const std::array<double, 4>& values);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<std::array<double, 4>> m_shown;
};

class frmMIC : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmMIC(modMIC& module);

    // The evaluation: ends the run (once), scores it and hands the outcome on.
    void Auswertung() { finishRun(); }

    void tmrStartTest_Timer();
    void tmrRefreshScreen_Timer();
    void tmrTasten_Timer();
    void tmrAuswertung_Timer();
    void tmrAkustik_Timer();
    void lblPlus_Click();
    void lblMinus_Click();
    void imgButtonRot_Click();
    void imgButtonGruen_Click();
    void joyJoystick_PosChange(int32 x, int32 y);

    int level() const { return m_level; }
    bool allLevels() const { return m_allLevels; }
    const MicFlightModel& model() const { return m_model; }
    const MicAcousticTask& acoustics() const { return m_acoustic; }
    const MicSeries& headingSeries() const { return m_headingSeries; }
    const MicSeries& altitudeSeries() const { return m_altitudeSeries; }
    const MicSeries& speedSeries() const { return m_speedSeries; }
    const MicResult& result() const { return m_result; }
    bool levelRunning() const { return tmrAuswertung.isActive(); }
    bool heartbeatKeys() const { return m_keysOn; }

    QWidget* picHintergrund = nullptr;
    MicInstrumentView* picKompass = nullptr;
    MicInstrumentView* picHoehe = nullptr;
    MicInstrumentView* picFahrt = nullptr;
    MicInstrumentView* picUhr = nullptr;
    MicInstrumentView* picSchub = nullptr;
    ClickLabel* lblPlus = nullptr;
    ClickLabel* lblMinus = nullptr;
    ClickLabel* imgButtonRot = nullptr;
    ClickLabel* imgButtonGruen = nullptr;
    QWidget* picModusInfo = nullptr;
    QLabel* lblTxtNextLevel = nullptr;
    QLabel* lblNaechste = nullptr;
    QLabel* lblAufgaben = nullptr;

    RunTimer tmrStartTest;
    RunTimer tmrRefreshScreen;
    RunTimer tmrAuswertung;
    RunTimer tmrAkustik;
    RunTimer tmrButtonRotAufheben;
    RunTimer tmrButtonGruenAufheben;
    RunTimer tmrModusInfo;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    void onClockTick() override;
    RunOutcome scoreRun() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TestAblauf();
    void setUpLevel();
    void levelChange();
    // Shows the information panel for 8 s with the model and the clock held, then goes
    // on with `then`.
    void ModusInfo(std::function<void()> then);
    void tmrModusInfo_Timer();
    void Reset();
    // The model step and the redraw of the five instruments.
    void refreshScreen();
    void redraw();
    void drawingFailed();
    void showButton(ClickLabel* button, bool red, bool dark);
    void placePanel();
    int remainingSeconds() const;

    modMIC& m_mic;
    MicFlightModel m_model;
    MicAcousticTask m_acoustic;
    MicSeries m_headingSeries;
    MicSeries m_altitudeSeries;
    MicSeries m_speedSeries;
    MicInstrumentPainter m_painter;
    MicResult m_result;
    int m_level = 1;
    bool m_allLevels = false;
    bool m_acousticTask = false;
    int m_duration = 0;
    int32 m_presetHeading = -1;
    int32 m_presetAltitude = -1;
    int32 m_presetSpeed = -1;
    int m_clockMinutes = 0;
    int m_clockSeconds = 0;
    bool m_headingTask = false;
    bool m_altitudeTask = false;
    bool m_speedTask = false;
    // The heartbeat's parts that run in the level.
    bool m_keysOn = false;
    bool m_turbulenceOn = false;
    bool m_headingTargetOn = false;
    bool m_altitudeTargetOn = false;
    bool m_thrustUpKeyDown = false;
    bool m_thrustDownKeyDown = false;
    bool m_redKeyDown = false;
    bool m_greenKeyDown = false;
    bool m_drawingFailed = false;
    std::function<void()> m_afterInfo;
};

} // namespace cv
