#pragma once
// The running memory span run window: after the frame's countdown, round after round a
// series of spoken digits, then the questions for its digits from the end backwards,
// answered on a keypad, until the first wrong digit; a 3-second pause between rounds.
// Each phase is a step of the window's play sequence or a single-shot timer; nothing
// waits inside a handler.
#include "families/common/RunWindowBase.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace cv {

class modRMS;

class frmRMS : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmRMS(modRMS& module);

    // The evaluation: ends the run (once), scores it, hands the outcome on.
    void Auswertung() { finishRun(); }
    // Starts the rounds, one second after the clock.
    void tmrTestStarten_Timer();
    // A keypad button: the answer to the question that waits.
    void cmdEingabe_Click(int index);

    float wartezeit() const { return m_wartezeit; }
    int anzahlRichtig() const { return m_anzahlRichtig; }
    int anzahlDurchgaenge() const { return m_anzahlDurchgaenge; }
    // The digits of the current series in the order heard.
    const std::vector<int>& zahlen() const { return m_zahlen; }
    // True while a question waits for its answer.
    bool asking() const { return m_asking; }

    QWidget* picHintergrund = nullptr;
    QLabel* lblAbfrage = nullptr;
    QWidget* picEingabe = nullptr;
    std::array<QPushButton*, 10> cmdEingabe {};
    RunTimer tmrTestStarten;
    RunTimer tmrRundenpause;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;

private:
    void startRound();
    void startQuestions();
    void ask();
    void endQuestions();

    modRMS& m_rms;
    float m_wartezeit = 1;
    bool m_noNull = false;
    std::vector<int> m_zahlen;
    int m_frage = 0; // 1-based position of the digit asked for
    bool m_asking = false;
    int m_anzahlRichtig = 0;
    int m_anzahlDurchgaenge = 0;
};

} // namespace cv
