#pragma once
// The character memory run window: after the countdown a memory set stays on show for
// the display time, then probe after probe asks whether it holds a letter of the set.
// Answers come from the mouse (left yes, any other button no) and from the key poll
// (J, Y, Z yes, N no); with feedback a message box follows every answer.
#include "BgtSets.h"

#include "families/common/RunWindowBase.h"

#include <memory>

class QLabel;

namespace cv {

class modBGT;

class frmBGT : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmBGT(modBGT& module);
    ~frmBGT() override;

    // The evaluation: ends the run (once), scores the answers, hands the outcome on.
    void Auswertung() { finishRun(); }
    void GeneriereAngabe();
    void GeneriereAbfrage();
    void tmrAbfrageStarten_Timer();
    void tmrTasten_Timer();
    // The answer check: button 1 (left) is yes, every other button no.
    void answer(bool yes);

    const BgtRun* run() const { return m_run.get(); }
    int16 anzahlRichtig() const { return m_run ? m_run->right() : int16(0); }
    int16 anzahlFalsch() const { return m_run ? m_run->wrong() : int16(0); }

    QWidget* picHintergrund = nullptr;
    QLabel* lblBuchstaben = nullptr;
    QLabel* lblGegeben = nullptr;
    QLabel* lblBemerkung = nullptr;
    RunTimer tmrAbfrageStarten;
    RunTimer tmrTasten;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showProbe();
    // Reads the keys without answering (the latches of presses made meanwhile).
    void drainKeys();

    modBGT& m_bgt;
    std::unique_ptr<BgtRun> m_run;
    BgtKeyPoll m_keyPoll;
    int m_quest = 1;
};

} // namespace cv
