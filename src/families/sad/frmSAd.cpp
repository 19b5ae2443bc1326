/*
 * Runs the symbol addition sheet on screen. The constructor builds the backdrop and work area and
 * wires the oval callback and two timers. layoutTasks centres both surfaces and starts a fresh
 * SadRun from the module's settings, and onRunStarted starts the line timer and shows the search
 * box. When a line timer tick gets true from the run's tick, the line is scored, the arrows move
 * down, and the line tone plays in a blocking wait; only after it, directly or through tmrTonEnde,
 * does the run advance and redraw. scoreRun closes the run and turns its counts into the outcome.
 */
#include "frmSAd.h"

#include "SadScoring.h"
#include "SadViews.h"
#include "modSAd.h"

#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/DrawnButton.h"
#include "platform/AudioPlayer.h"

#include <QLabel>

#include <algorithm>

namespace cv {

frmSAd::frmSAd(modSAd& module)
    : RunWindowBase(module)
    , m_sad(module)
{
    picHintergrund = new SadBackdrop(this);
    picBearbeitungsbereich = new SadWorkArea(this);
    // The search box view belongs to the work area; this is only a shortcut to it.
    picSuchfeld = picBearbeitungsbereich->picSuchfeld;
    picBearbeitungsbereich->lblSuchfeld->setText(QStringLiteral("Search box"));
    picBearbeitungsbereich->onOvalClicked = [this](int oval, int index) { ovalClicked(oval, index); };
    // The backdrop goes to the bottom and the work area under the countdown, so the countdown
    // stays visible above the sheet.
    picHintergrund->lower();
    picBearbeitungsbereich->stackUnder(picCountdown);

    // The line timer only polls every 300 ms; whether a line change is due is decided by
    // m_run.tick().
    tmrZeilenwechsel.setInterval(300);
    registerTimer(&tmrZeilenwechsel);
    connect(&tmrZeilenwechsel, &RunTimer::timeout, this, &frmSAd::tmrZeilenwechsel_Timer);
    // Single shot: it bridges the length of one tone per line change.
    tmrTonEnde.setSingleShot(true);
    registerTimer(&tmrTonEnde);
    connect(&tmrTonEnde, &RunTimer::timeout, this, &frmSAd::nextLineAfterTone);
}

void frmSAd::layoutTasks()
{
    const QSize work = SadWorkArea::Size;
    const QSize back = SadBackdrop::Size;
    // Both surfaces are 580 high, so they share a top edge. For example, a 1024 x 768 window puts
    // the work area at (182, 94) and the backdrop at (112, 94).
    picBearbeitungsbereich->move((width() - work.width()) / 2, (height() - work.height()) / 2);
    picHintergrund->move((width() - back.width()) / 2, (height() - back.height()) / 2);
    picHintergrund->lower();
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(picHintergrund, this, { pauseButtonId(), exitButtonId() });

    // An out-of-range stored set still picks a drawable set: 5 becomes 2, and -1 becomes 0.
    m_set = std::clamp<int>(m_sad.SAdSymbolsatz(), 0, 2);
    m_run = SadRun(m_sad.SAdSymbole(), m_sad.SAdNeuAnordnen());
    m_run.start(random());
    // Hidden until onRunStarted, so the search box is not shown before the run starts.
    picSuchfeld->hide();
    showRun();
}

void frmSAd::showRun()
{
    picBearbeitungsbereich->setRun(&m_run, m_set);
    picHintergrund->setArrowTop(SadWorkArea::symbolRect(m_run.aktuelleZeile(), 1).top());
}

void frmSAd::onRunStarted()
{
    tmrZeilenwechsel.start();
    picSuchfeld->show();
}

void frmSAd::ovalClicked(int oval, int index)
{
    if (runEnded() || inputBlocked())
        return;
    if (m_run.clickOval(index / 10, index % 10, oval))
        picBearbeitungsbereich->update(
            SadWorkArea::ovalRect(index / 10, index % 10, 2).adjusted(-19, 0, 19, 0));
}

void frmSAd::tmrZeilenwechsel_Timer()
{
    if (runEnded())
        return;
    if (!m_run.tick())
        return;
    // The finished line is scored before anything moves. The arrows then go down one LineStep at
    // once, e.g. from 116 to 175.
    m_run.scoreCurrentLine();
    picHintergrund->setArrowTop(picHintergrund->arrowTop() + SadWorkArea::LineStep);
    // The tone plays to its end before the next line takes clicks: the clicks made
    // meanwhile (also while its sound is read) take effect after the line change, while
    // the window's loop (the clock, the line timer) goes on.
    const qint64 toneMs = playInBlockingWait(
        program().paths.resolve(QStringLiteral("/snd/tones/newline.wav")), WaitTimers::RunOn);
    // A tone of no length means no wait, so the line changes at once.
    if (toneMs <= 0) {
        nextLineAfterTone();
        return;
    }
    // The run may have ended while the tone's sound was read.
    if (runEnded())
        return;
    tmrTonEnde.start(int(toneMs));
}

void frmSAd::nextLineAfterTone()
{
    if (runEnded())
        return;
    // The new line is laid out and shown before endBlockingWait releases input.
    m_run.nextLine(random());
    showRun();
    endBlockingWait();
}

RunOutcome frmSAd::scoreRun()
{
    // The run is ended before its counts are read. The scored wrong count is written back, so
    // later reads of run() see it.
    m_run.end();
    const SadScore score = ScoreSad(
        m_run.anzahlRichtig(), m_run.anzahlFalsch(), m_run.anzahlNichtBearbeitet(), m_run.symbols());
    m_run.setAnzahlFalsch(score.wrong);
    return SadOutcome(score, clock().secondsUsed(), m_sad.SAdDauer());
}

bool frmSAd::stageDetailsPicture()
{
    const QSize work = SadWorkArea::Size;
    const QSize back = SadBackdrop::Size;
    picBearbeitungsbereich->move((width() - work.width()) / 2, (height() - work.height()) / 2);
    picHintergrund->move((width() - back.width()) / 2, (height() - back.height()) / 2);

    SeededRandom random(9);
    m_set = 1;
    m_run = SadRun(16, true);
    m_run.start(random);
    m_run.clickOval(1, 1, 1);
    m_run.clickOval(1, 2, 2);
    m_run.clickOval(1, 3, 3);
    showRun();
    picSuchfeld->show();
    return true;
}

} // namespace cv
