#pragma once
// The symbol addition run window: the dark backdrop with the line arrows, the white work
// area with the search box and the sheet of task lines, the frame's countdown, clock and
// drawn buttons, the line timer and the evaluation Auswertung. The sheets, answers and
// line changes are SadRun's; this window owns the timers, plays the line tone and shows
// what the run says.
#include "SadTasks.h"

#include "families/common/RunWindowBase.h"

#include <QPixmap>

namespace cv {

class modSAd;
class SadBackdrop;
class SadWorkArea;
class SadSearchBoxView;

class frmSAd : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmSAd(modSAd& module);

    // The evaluation: ends the run (once), scores the scored lines and hands the outcome on.
    void Auswertung() { finishRun(); }
    void tmrZeilenwechsel_Timer();
    // Clicks on the ovals of group `index` (10 * line + group).
    void imgEingabe1_Click(int index) { ovalClicked(1, index); }
    void imgEingabe2_Click(int index) { ovalClicked(2, index); }
    void imgEingabe3_Click(int index) { ovalClicked(3, index); }

    const SadRun& run() const { return m_run; }
    int symbolSet() const { return m_set; }

    SadBackdrop* picHintergrund = nullptr;
    SadWorkArea* picBearbeitungsbereich = nullptr;
    SadSearchBoxView* picSuchfeld = nullptr;
    RunTimer tmrZeilenwechsel;
    // The line tone's length: the next line follows when it fires, input is blocked
    // until then.
    RunTimer tmrTonEnde;

protected:
    void layoutTasks() override;
    // A search box and a sheet with a few answers marked.
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;

private:
    void ovalClicked(int oval, int index);
    void showRun();
    void nextLineAfterTone();

    modSAd& m_sad;
    SadRun m_run;
    int m_set = 1;
};

} // namespace cv
