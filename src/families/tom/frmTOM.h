#pragma once
// The operative multitasking run window: on the dark panel of 800 x 600 in the middle of
// the screen the four warning lamps and the two lines of the arithmetic display at the
// top, and below them the narrow left and the wide right tracking box with their crosses
// and reticles; the frame's countdown, clock and drawn buttons. The tasks are TomRun's;
// this window owns their timers, turns key events into the dispatcher's codes and shows
// what the run says.
#include "TomTasks.h"

#include "families/common/RunWindowBase.h"

#include <array>

class QKeyEvent;

namespace cv {

class modTOM;

// The dispatcher's code of a key event (its physical key, see TomKeyCode).
int TomKeyCodeOf(const QKeyEvent& event);

class frmTOM : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmTOM(modTOM& module);

    // The evaluation: ends the run (once), scores the four tasks and hands the outcome on.
    void Auswertung() { finishRun(); }
    // The key dispatcher: a key code down (the keys and the joystick poll use it).
    void Tastendruck(int keyCode);

    void tmrBewegung_Timer();
    void tmrDeckung_Timer();
    void tmrFTasten_Timer();
    void tmrLampeAusschalten_Timer();
    void tmrRechnen_Timer();
    void tmrLoesen_Timer();
    void tmrTimerRechnenAktivieren_Timer();
    void tmrGetJoystickData_Timer();

    const TomRun& run() const { return m_run; }

    QWidget* picHintergrund = nullptr;
    QWidget* picLinkerRand = nullptr;
    QWidget* picLinkerKasten = nullptr;
    QWidget* picRechterRand = nullptr;
    QWidget* picRechterKasten = nullptr;
    QWidget* imgKreuzLinks = nullptr;
    QWidget* imgKreuzRechts = nullptr;
    QWidget* imgVisierLinks = nullptr;
    QWidget* imgVisierRechts = nullptr;
    std::array<QWidget*, 4> imgButtonDis {};
    std::array<QWidget*, 4> imgButtonEn {};
    QLabel* lblRechnenRand1 = nullptr;
    QLabel* lblRechnenRand2 = nullptr;
    QLabel* lblRechnen1 = nullptr;
    QLabel* lblRechnen2 = nullptr;

    RunTimer tmrBewegung;
    RunTimer tmrDeckung;
    RunTimer tmrSchrittweiteKreuzLinksGenerieren;
    RunTimer tmrSchrittweiteXKreuzRechtsGenerieren;
    RunTimer tmrSchrittweiteYKreuzRechtsGenerieren;
    RunTimer tmrFTasten;
    RunTimer tmrLampeAusschalten;
    RunTimer tmrRechnen;
    RunTimer tmrLoesen;
    RunTimer tmrTimerRechnenAktivieren;
    RunTimer tmrGetJoystickData;

protected:
    void layoutTasks() override;
    // Crosses and reticles at sample places, lamp F2 lit and a problem half answered.
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void layOutPanels();
    void nextStep(TomStep which, RunTimer& timer);
    void showPlaces();
    void showLamps();
    void showProblem();

    modTOM& m_tom;
    TomRun m_run;
};

} // namespace cv
