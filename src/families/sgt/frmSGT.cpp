/*
 * Runs one pass of the symbols memory test on a fixed 800x600 area centred in the window.
 * layoutTasks reads the module's settings into a fresh SgtRun and sets the display and answer
 * timer intervals; onRunStarted then calls TestAblauf. At a round's start TestAblauf shows the
 * level instruction; after that it shows symbols one by one. tmrDisplay hides each symbol and
 * either opens the Yes/No answer, limited by tmrInput, or waits before the next step. An answer or
 * a time-out is recorded in m_run and the chain goes on, while tmrWait runs the one stored
 * continuation set by wait().
 */
#include "frmSGT.h"

#include "SgtArt.h"
#include "SgtScoring.h"
#include "modSGT.h"

#include "core/ui/DrawnButton.h"
#include "families/common/NumberText.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmSGT::frmSGT(modSGT& module)
    : RunWindowBase(module)
    , m_sgt(module)
{
    setBackgroundColour(Qt::white);
    picHintergrund = new QWidget(this);
    picHintergrund->setObjectName(QStringLiteral("picHintergrund"));
    picHintergrund->setFixedSize(800, 600);
    imgSymbol = new QLabel(picHintergrund);
    imgSymbol->hide();
    lblBefehl = new QLabel(picHintergrund);
    lblBefehl->setFixedSize(545, 57);
    // The instruction is centred: (800-545)/2 = 127 and (600-57)/2 = 271.
    lblBefehl->move((800 - 545) / 2, (600 - 57) / 2);
    lblBefehl->setAlignment(Qt::AlignCenter);
    QFont befehl(QStringLiteral("Liberation Sans"));
    befehl.setPixelSize(43); // 32.25 points
    befehl.setBold(true);
    lblBefehl->setFont(befehl);
    lblBefehl->hide();
    QFont answer(QStringLiteral("Liberation Sans"));
    answer.setPixelSize(16);
    answer.setBold(true);
    // 50 pixels below a centred 140-pixel symbol, side by side with a gap of 50.
    const int top = 600 / 2 + 140 / 2 + 50;
    const int left = 800 / 2 - (153 + 153 + 50) / 2;
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), picHintergrund);
        button->setGeometry(left + i * (153 + 50), top, 153, 97);
        button->setFont(answer);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // Only the press answers, of whatever mouse button (eventFilter).
        button->installEventFilter(this);
        cmdInput[std::size_t(i)] = button;
    }
    // Keeps the display area below the countdown so the countdown stays visible over it.
    picHintergrund->stackUnder(picCountdown);

    for (RunTimer* timer : { &tmrDisplay, &tmrInput, &tmrWait }) {
        timer->setSingleShot(true);
        registerTimer(timer);
    }
    connect(&tmrDisplay, &RunTimer::timeout, this, &frmSGT::tmrDisplay_Timer);
    connect(&tmrInput, &RunTimer::timeout, this, &frmSGT::tmrInput_Timer);
    // The continuation is moved out and cleared before it runs. The closure can then call wait()
    // again and store the next step without destroying itself while it still runs.
    connect(&tmrWait, &RunTimer::timeout, this, [this] {
        if (runEnded() || !m_afterWait)
            return;
        auto then = std::move(m_afterWait);
        m_afterWait = nullptr;
        then();
    });
}

void frmSGT::layoutTasks()
{
    picHintergrund->move((width() - 800) / 2, (height() - 600) / 2);
    picHintergrund->stackUnder(picCountdown);
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(picHintergrund, this, { pauseButtonId(), exitButtonId() });
    // Slot 0 to 3 holds whether level 2 to 5 is on.
    SgtLevels levels;
    for (int level = 2; level <= 5; ++level)
        levels.used[std::size_t(level - 2)] = m_sgt.SGTback(level);
    levels.random = m_sgt.SGTRandom();
    m_run = SgtRun(m_sgt.SGTSymbolsPerRun(), m_sgt.SGTNumberOfSymbols(), levels);
    // Seconds become milliseconds rounded half to even, so 1.0 gives 1000 and 0.2 gives 200.
    tmrDisplay.setInterval(int(RoundHalfEven(double(m_sgt.SGTDisplayDuration()) * 1000)));
    tmrInput.setInterval(int(RoundHalfEven(double(m_sgt.SGTInputDuration()) * 1000)));
}

void frmSGT::onRunStarted()
{
    TestAblauf();
}

void frmSGT::wait(int ms, std::function<void()> then)
{
    // Only one continuation is pending at a time; a new wait replaces the previous one.
    m_afterWait = std::move(then);
    tmrWait.start(ms);
}

void frmSGT::TestAblauf()
{
    if (runEnded())
        return;
    const int p = m_run.position();
    if (p == 0) {
        // The floor of 1 keeps the division finite. With 450 of 600 seconds left, the progress
        // passed to startRound is 1 - 0.75 = 0.25.
        const int duration = std::max<int>(1, m_sgt.SGTDuration());
        m_run.startRound(1.0 - double(clock().remaining()) / double(duration), random());
        lblBefehl->setText(QString::number(m_run.level()) + QStringLiteral(" back"));
        lblBefehl->show();
        // The instruction stays for 3 s, then the area stays blank for 1 s before the first
        // symbol.
        wait(3000, [this] {
            lblBefehl->hide();
            wait(1000, [this] { showNextSymbol(); });
        });
        return;
    }
    // Once the position is past the level, for example position 3 at level 2, each symbol gets a
    // further 500 ms gap.
    if (p > m_run.level()) {
        wait(500, [this] { showNextSymbol(); });
        return;
    }
    showNextSymbol();
}

void frmSGT::showNextSymbol()
{
    if (runEnded())
        return;
    const SgtSymbol symbol = m_run.nextSymbol(random());
    // Each symbol is sized by its form and centred in the 800x600 area.
    const QSize size = SgtSymbolSize(symbol.form);
    imgSymbol->setPixmap(SgtSymbolPicture(symbol));
    imgSymbol->setFixedSize(size);
    imgSymbol->move((800 - size.width()) / 2, (600 - size.height()) / 2);
    imgSymbol->show();
    tmrDisplay.start();
}

bool frmSGT::symbolShown() const
{
    return imgSymbol->isVisible();
}

void frmSGT::tmrDisplay_Timer()
{
    if (runEnded())
        return;
    imgSymbol->hide();
    // When an answer is due, the buttons stay up for the answer time. Otherwise the next step
    // follows after a 1 s blank.
    if (m_run.answerDue()) {
        for (QPushButton* button : cmdInput)
            button->show();
        tmrInput.start();
        return;
    }
    wait(1000, [this] { TestAblauf(); });
}

void frmSGT::cmdInput_MouseDown(int index)
{
    // Presses while the buttons are hidden, for example after a time-out, are ignored.
    if (runEnded() || !cmdInput[0]->isVisible())
        return;
    // Stopping the answer timer keeps the same symbol from also counting as unanswered.
    tmrInput.stop();
    for (QPushButton* button : cmdInput)
        button->hide();
    m_run.answer(index == 0);
    TestAblauf();
}

bool frmSGT::eventFilter(QObject* watched, QEvent* event)
{
    // A press of any mouse button answers, the second press of a double click too; it
    // hides both buttons, so nothing is left for the button itself to do with it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 2; ++i) {
            if (watched == cmdInput[std::size_t(i)]) {
                cmdInput_MouseDown(i);
                return true;
            }
        }
    }
    return RunWindowBase::eventFilter(watched, event);
}

void frmSGT::tmrInput_Timer()
{
    if (runEnded())
        return;
    for (QPushButton* button : cmdInput)
        button->hide();
    // The time ran out with no press, so the symbol counts as unanswered.
    m_run.noAnswer();
    TestAblauf();
}

RunOutcome frmSGT::scoreRun()
{
    // Clearing the continuation makes a late tmrWait time-out do nothing.
    m_afterWait = nullptr;
    imgSymbol->hide();
    for (QPushButton* button : cmdInput)
        button->hide();
    SgtCounts counts;
    counts.right = m_run.right();
    counts.wrong = m_run.wrong();
    counts.none = m_run.none();
    counts.levelsUsed = m_run.levelsUsed();
    counts.displaySeconds = m_sgt.SGTDisplayDuration();
    counts.inputSeconds = m_sgt.SGTInputDuration();
    const RunOutcome outcome
        = SgtOutcome(counts, clock().secondsUsed(), m_sgt.SGTDuration(), context().mode() == RunMode::Participant);
    // A run that ran out of time leaves only its result window; after Exit the window
    // stays behind the result window until the test closes.
    if (clock().remaining() < 1)
        UnloadWindow(this);
    return outcome;
}

bool frmSGT::stageDetailsPicture()
{
    picHintergrund->move((width() - 800) / 2, (height() - 600) / 2);
    // A fixed symbol with both buttons shown makes the still picture; nothing is started.
    const SgtSymbol symbol { 4, 1 };
    const QSize size = SgtSymbolSize(symbol.form);
    imgSymbol->setPixmap(SgtSymbolPicture(symbol));
    imgSymbol->setFixedSize(size);
    imgSymbol->move((800 - size.width()) / 2, (600 - size.height()) / 2);
    imgSymbol->show();
    for (QPushButton* button : cmdInput)
        button->show();
    return true;
}

} // namespace cv
