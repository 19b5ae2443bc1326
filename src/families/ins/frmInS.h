#pragma once
// The instruments concentration run window: after the countdown one task after another,
// N dials with one hand each and N answer buttons ("0", "2" ... N), answered by a click
// or an answer key; 250 ms without dials or buttons after each answer; in the limited
// display mode the dials vanish after the display time. The answers and their times are
// InsRun's; this window owns the timers and the keyboard poll.
#include "InsTasks.h"

#include "families/common/RunWindowBase.h"

#include <QHash>

#include <array>

class QPushButton;

namespace cv {

class modInS;
class InsDialView;
struct InsChartLines;

class frmInS : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmInS(modInS& module);

    // The evaluation: ends the run (once), scores it and hands the outcome on.
    void Auswertung() { finishRun(); }
    // Builds, draws and shows the next task.
    void AufgabeGenerieren();
    // The answer with button `index`, given at `atMs` on the run's clock.
    void cmdEingabe_Click(int index, qint64 atMs);
    void tmrTastatur_Timer();
    void tmrEinblendung_Timer();
    void tmrWartezeit_Timer();
    // The pause program's time is taken off the answer time of the task on screen.
    void cmdPause_Click() override;

    const InsRun& run() const { return m_run; }
    // The result window's chart of the scored run, and its largest answer time.
    InsChartLines chart() const;
    QString maxSecondsText() const;

    std::array<InsDialView*, 8> picInstrument {};
    std::array<QPushButton*, 8> cmdEingabe {};
    RunTimer tmrTastatur;
    RunTimer tmrEinblendung;
    RunTimer tmrWartezeit;

protected:
    void layoutTasks() override;
    // Four dials of a sample task.
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void keyPressEvent(QKeyEvent* event) override;
    // The dials and buttons stay centred on the screen the window covers.
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTasks(int n);
    void hideTask();
    void showTask(const InsTask& task, int n, int m);
    qint64 now() const;

    modInS& m_ins;
    InsRun m_run;
    InsKeyPoll m_poll;
    int m_n = 4;
    int m_m = 8;
    // When each answer key last went down, on the run's clock.
    QHash<int, qint64> m_pressedAt;
};

} // namespace cv
