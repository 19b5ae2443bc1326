#pragma once
// The acoustical memory run window: the answer sheet, the frame's countdown, clock and
// drawn buttons, and the rounds: a series and its four variants are spoken with their
// pauses, then the row of the sheet is judged and the next round takes the next row.
// After row 10 the sheet is cleared and row 1 comes again.
#include "AkmSeries.h"

#include "families/common/RunWindowBase.h"

#include <utility>
#include <vector>

namespace cv {

class modAkM;
class AkmSheetView;

class frmAkM : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmAkM(modAkM& module);

    // The evaluation: ends the run (once), scores the judged cells, hands the outcome on.
    void Auswertung() { finishRun(); }
    // Starts the rounds, one second after the clock.
    void tmrStart_Timer();

    int aktuelleZeile() const { return m_aktuelleZeile; }
    int anzahlRichtig() const { return m_anzahlRichtig; }
    int anzahlFalsch() const { return m_anzahlFalsch; }
    const AkmRound& round() const { return m_round; }
    const AkmPattern& pattern() const { return m_pattern; }
    int blockmuster() const { return m_blockmuster; }
    int ansagetempo() const { return m_ansagetempo; }
    // True while a character of the round sounds; a click on the sheet meanwhile
    // takes effect when the sound has ended.
    bool announcing() const;

    AkmSheetView* picHintergrund = nullptr;
    RunTimer tmrStart;
    RunTimer tmrNaechsteRunde;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;

private:
    void startRound();
    void judgeRow();
    void cellClicked(int row, int column);

    modAkM& m_akm;
    int m_blockmuster = 3;
    AkmPattern m_pattern;
    bool m_mitZiffern = true;
    bool m_ohneVokale = true;
    int m_ansagetempo = 2;
    AkmPauses m_pauses;
    int m_aktuelleZeile = 0;
    int32 m_anzahlRichtig = 0;
    int32 m_anzahlFalsch = 0;
    AkmRound m_round;
};

} // namespace cv
