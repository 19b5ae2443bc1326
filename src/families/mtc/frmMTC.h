#pragma once
// The multitasking coordination test's run window: the artificial horizon behind its
// covers, the two pointer instruments with their C/D/F buttons and the warning lamp, the
// call-sign keypad and label, on the frame's countdown, clock and drawn buttons. The
// level decides which tasks run; the others stand still on screen. The tasks' rules are
// MtcHorizon's, MtcInstruments' and MtcCallSign's; this window owns the timers, plays
// the sounds and shows what the models say.
#include "MtcCallSign.h"
#include "MtcHorizon.h"
#include "MtcInstruments.h"

#include "families/common/ClickLabel.h"
#include "families/common/RunWindowBase.h"

#include <array>
#include <functional>
#include <vector>

#include <QLabel>

namespace cv {

class modMTC;
class MtcHorizonView;
class MtcDialView;

class frmMTC : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmMTC(modMTC& module);

    // The evaluation: ends the run (once), scores it and hands the outcome on.
    void Auswertung() { finishRun(); }

    int16 AktuelleStufe() const { return m_stufe; }
    const MtcHorizon& horizon() const { return m_horizon; }
    const MtcInstruments& instruments() const { return m_instruments; }
    const MtcCallSign& callSign() const { return m_callSign; }

    QWidget* picHintergrund = nullptr;
    MtcHorizonView* picHorizont = nullptr;
    std::array<QWidget*, 4> picUeberdeckung {}; // left, right, top, bottom
    QWidget* picLampe = nullptr;
    MtcDialView* picLinks = nullptr;
    MtcDialView* picRechts = nullptr;
    QLabel* lblDigitalLinks = nullptr;
    QLabel* lblDigitalRechts = nullptr;
    QLabel* lblFaktor = nullptr;
    ClickLabel* imgCLinks = nullptr;
    ClickLabel* imgDLinks = nullptr;
    ClickLabel* imgFLinks = nullptr;
    ClickLabel* imgCRechts = nullptr;
    ClickLabel* imgDRechts = nullptr;
    ClickLabel* imgFRechts = nullptr;
    std::array<ClickLabel*, 6> imgZahl {};
    QLabel* lblRufzeichen = nullptr;

    RunTimer tmrEingabeFocus;
    RunTimer tmrGetJoystickData;
    RunTimer tmrStoerfaktor;
    RunTimer tmrTastendruck;
    RunTimer tmrInstrumente;
    RunTimer tmrCorrectLinks;
    RunTimer tmrCorrectRechts;
    RunTimer tmrWarnlampe;
    RunTimer tmrRufzeichen;
    RunTimer tmrRufzeichenOptisch;
    // The one-second pauses between the steps of the call-sign announcement and events.
    RunTimer tmrRufzeichenPause;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One step of a call-sign sequence and the pause that follows it.
    struct Step {
        std::function<void()> action;
        int pauseMs = 0;
    };
    void EinstellungenFuerAktuelleStufe();
    void RufzeichenAuslosen(std::function<void()> then);
    void tmrRufzeichen_Timer();
    void runSteps(std::vector<Step> steps, std::function<void()> then = {});
    void nextStep();
    void showKeypad();
    void playPair(const MtcPair& pair);
    void play(const QString& file);
    void showHorizon(bool inside);
    void showInstruments();
    void instrumentDisplay(int i);
    void instrumentJudgement(int i, bool saysCorrect);
    bool takesInput() const;
    static void startIfSet(RunTimer& timer);

    modMTC& m_mtc;
    int16 m_stufe = 1;
    MtcHorizon m_horizon;
    MtcInstruments m_instruments;
    MtcCallSign m_callSign;
    std::vector<Step> m_steps;
    std::size_t m_nextStep = 0;
    std::function<void()> m_stepsDone;
};

} // namespace cv
