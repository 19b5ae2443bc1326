/*
 * Runs the rounds of the acoustical memory test on the answer sheet. layoutTasks copies the
 * module's settings into members and resets the sheet. After the run starts, tmrStart waits one
 * second, resets the counts, takes the pauses for the speed and calls startRound. Each round moves
 * to the next row, draws a series and plays its characters and pauses through the sequence. When
 * the sequence ends, the round judges the row's ticks and starts the next round through the
 * zero-interval tmrNaechsteRunde. scoreRun turns the summed right and wrong counts into the
 * outcome.
 */
#include "frmAkM.h"

#include "AkmScoring.h"
#include "AkmSheetView.h"
#include "modAkM.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/DrawnButton.h"

#include <utility>

namespace cv {

frmAkM::frmAkM(modAkM& module)
    : RunWindowBase(module)
    , m_akm(module)
{
    picHintergrund = new AkmSheetView(this);
    // Sheet clicks come back to this window, which toggles the tick unless the run has ended.
    picHintergrund->cellClicked = [this](int row, int column) { cellClicked(row, column); };
    picHintergrund->stackUnder(picCountdown);
    // The sheet's boxes take clicks already during the countdown.
    setCountdownInput(picHintergrund);
    // The clock is written first by its first tick.
    setClockEmptyUntilFirstTick(true);
    // The strip keeps 10 pixels from the screen's right and top edges.
    MenuStripShape strip;
    strip.cornerMargin = 10;
    setMenuStripShape(strip);

    tmrStart.setInterval(1000);
    tmrStart.setSingleShot(true);
    registerTimer(&tmrStart);
    connect(&tmrStart, &RunTimer::timeout, this, &frmAkM::tmrStart_Timer);
    // The next round starts from the event loop, not from inside the last one's end.
    tmrNaechsteRunde.setInterval(0);
    tmrNaechsteRunde.setSingleShot(true);
    registerTimer(&tmrNaechsteRunde);
    connect(&tmrNaechsteRunde, &RunTimer::timeout, this, &frmAkM::startRound);
}

void frmAkM::layoutTasks()
{
    picHintergrund->move((width() - AkmSheetView::Size.width()) / 2, (height() - AkmSheetView::Size.height()) / 2);
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(picHintergrund, this, { pauseButtonId(), exitButtonId() });

    m_blockmuster = m_akm.AkMGroesse();
    m_pattern = AkmPattern::of(m_blockmuster);
    m_mitZiffern = m_akm.AkMZiffern();
    m_ohneVokale = m_akm.AkMKeineVokale();
    m_ansagetempo = m_akm.AkMGeschwindigkeit();
    // Row 0 means no row yet; the first startRound makes it 1.
    m_aktuelleZeile = 0;
    m_anzahlRichtig = 0;
    m_anzahlFalsch = 0;
    picHintergrund->clear();
    picHintergrund->setCurrentRow(0);
}

void frmAkM::onRunStarted()
{
    tmrStart.start();
}

void frmAkM::tmrStart_Timer()
{
    // The timer can fire after the run has ended; then no round starts.
    if (runEnded())
        return;
    m_anzahlRichtig = 0;
    m_anzahlFalsch = 0;
    m_pauses = AkmPausesFor(m_ansagetempo);
    startRound();
}

bool frmAkM::announcing() const
{
    // sequence() is reached only through a non-const accessor, hence the cast.
    return const_cast<frmAkM&>(*this).sequence().soundPlaying();
}

void frmAkM::cellClicked(int row, int column)
{
    if (runEnded())
        return;
    picHintergrund->toggle(row, column);
}

void frmAkM::startRound()
{
    if (runEnded())
        return;
    // The row runs from 1 to 10: judgeRow sets it back to 0 after row 10, so this increment gives
    // 1 again.
    ++m_aktuelleZeile;
    picHintergrund->setCurrentRow(m_aktuelleZeile);

    m_round = AkmNewRound(random(), m_pattern, m_mitZiffern, m_ohneVokale);
    std::vector<PlayStep> steps;
    for (const AkmStep& step : AkmRoundSteps(m_round, m_pattern, m_pauses)) {
        // A null character marks a pause of step.ms milliseconds; any other character plays its
        // voice file.
        if (step.character.isNull())
            steps.push_back(PlayStep::pause(step.ms));
        else
            steps.push_back(PlayStep::play(program().paths.resolve(AkmVoiceFile(step.character))));
    }
    // Every stop of the run's timers (its end, an abort) ends the round's sequence
    // before it is judged.
    sequence().start(std::move(steps), [this] {
        if (runEnded())
            return;
        // The row is judged before the next round moves the marker, and before the sheet can be
        // cleared.
        judgeRow();
        tmrNaechsteRunde.start();
    });
}

void frmAkM::judgeRow()
{
    const AkmRowJudgement j = AkmJudgeRow(m_round, m_pattern, picHintergrund->rowTicks(m_aktuelleZeile));
    m_anzahlRichtig += j.right;
    m_anzahlFalsch += j.wrong;
    // After row 10 the counts are kept but the sheet is emptied; the marker stays on row 10 until
    // the next round sets row 1.
    if (m_aktuelleZeile >= AkmSheetView::Rows) {
        m_aktuelleZeile = 0;
        picHintergrund->clear();
    }
}

RunOutcome frmAkM::scoreRun()
{
    // This shows the marker on the current row; right after row 10 has been judged the row is 0,
    // which hides the marker.
    picHintergrund->setCurrentRow(m_aktuelleZeile);
    const AkmScore score = ScoreAkm(m_anzahlRichtig, m_anzahlFalsch, m_blockmuster, m_ansagetempo);
    // The score uses the values copied in layoutTasks, while the block size and speed shown are
    // read again from the module.
    return AkmOutcome(score, clock().secondsUsed(), clock().duration(), m_akm.AkMGroesse(), m_akm.AkMGeschwindigkeit());
}

bool frmAkM::stageDetailsPicture()
{
    picHintergrund->move((width() - AkmSheetView::Size.width()) / 2, (height() - AkmSheetView::Size.height()) / 2);
    // Fixed sample ticks for rows 1 and 2, where '1' means ticked; row 3 is framed as the current
    // row.
    const char* const ticks[] = { "101110011100", "011001110101" };
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= AkmSheetView::Columns; ++column)
            picHintergrund->setTicked(row, column, ticks[row - 1][column - 1] == '1');
    picHintergrund->setCurrentRow(3);
    return true;
}

} // namespace cv
