/*
 * Plays the running memory span test inside a fixed 800 x 600 panel centred in the window.
 * layoutTasks copies the interval and the no-zero flag and clears the counters; onRunStarted arms
 * a one-second timer that starts the first round. The play sequence's completion opens the
 * questions, keypad answers walk backwards through m_zahlen, and endQuestions arms the round pause
 * that starts the next round. scoreRun turns the two counters into the outcome.
 */
#include "frmRMS.h"

#include "RmsRounds.h"
#include "modRMS.h"

#include "core/DrawnButtonStyle.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"

#include <QLabel>
#include <QPushButton>

namespace cv {

namespace {
const QColor Background(37, 37, 37);
constexpr QSize PanelSize { 800, 600 };
constexpr int RoundPauseMs = 3000;

QFont verdanaFont(double points)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Verdana")));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(true);
    return font;
}
} // namespace

frmRMS::frmRMS(modRMS& module)
    : RunWindowBase(module)
    , m_rms(module)
{
    setBackgroundColour(Background);
    picHintergrund = new QWidget(this);
    picHintergrund->setObjectName(QStringLiteral("picHintergrund"));
    picHintergrund->resize(PanelSize);
    picHintergrund->setAutoFillBackground(true);
    QPalette pal = picHintergrund->palette();
    pal.setColor(QPalette::Window, Background);
    picHintergrund->setPalette(pal);
    // The panel is kept beneath picCountdown so the frame's countdown stays visible above it.
    picHintergrund->stackUnder(picCountdown);

    lblAbfrage = new QLabel(picHintergrund);
    lblAbfrage->setGeometry((PanelSize.width() - 585) / 2, 100, 585, 97);
    lblAbfrage->setFont(verdanaFont(24));
    lblAbfrage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAbfrage->setTextFormat(Qt::PlainText);
    QPalette white = lblAbfrage->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblAbfrage->setPalette(white);
    lblAbfrage->hide();

    picEingabe = new QWidget(picHintergrund);
    picEingabe->setGeometry((PanelSize.width() - 305) / 2, 180, 305, 361);
    picEingabe->setAutoFillBackground(true);
    QPalette pad = picEingabe->palette();
    pad.setColor(QPalette::Window, QColor(64, 64, 64));
    picEingabe->setPalette(pad);
    // Laid out like a calculator: 7 8 9 / 4 5 6 / 1 2 3 / 0.
    for (int digit = 0; digit <= 9; ++digit) {
        auto* button = new QPushButton(QString::number(digit), picEingabe);
        button->setObjectName(QStringLiteral("cmdEingabe%1").arg(digit));
        button->setFont(verdanaFont(24));
        button->setFocusPolicy(Qt::NoFocus);
        if (digit == 0)
            button->setGeometry(120, 264, 57, 57);
        else
            button->setGeometry(48 + 72 * ((digit - 1) % 3), 192 - 72 * ((digit - 1) / 3), 57, 57);
        // The digit is captured by value, so each button reports its own digit.
        connect(button, &QPushButton::clicked, this, [this, digit] { cmdEingabe_Click(digit); });
        cmdEingabe[std::size_t(digit)] = button;
    }
    picEingabe->hide();

    tmrTestStarten.setInterval(1000);
    tmrTestStarten.setSingleShot(true);
    registerTimer(&tmrTestStarten);
    connect(&tmrTestStarten, &RunTimer::timeout, this, &frmRMS::tmrTestStarten_Timer);
    tmrRundenpause.setInterval(RoundPauseMs);
    tmrRundenpause.setSingleShot(true);
    registerTimer(&tmrRundenpause);
    connect(&tmrRundenpause, &RunTimer::timeout, this, &frmRMS::startRound);
}

void frmRMS::layoutTasks()
{
    picHintergrund->move((width() - PanelSize.width()) / 2, (height() - PanelSize.height()) / 2);
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(picHintergrund, this, { pauseButtonId(), exitButtonId() });
    // The run works on these copies, so later changes to the settings do not affect a run that is
    // under way.
    m_wartezeit = m_rms.RMSPause();
    m_noNull = m_rms.RMSNoNull();
    m_anzahlRichtig = 0;
    m_anzahlDurchgaenge = 0;
    m_zahlen.clear();
    m_asking = false;
    lblAbfrage->hide();
    picEingabe->hide();
}

void frmRMS::onRunStarted()
{
    tmrTestStarten.start();
}

void frmRMS::tmrTestStarten_Timer()
{
    startRound();
}

void frmRMS::startRound()
{
    // The round-pause timer can fire after the run has ended; this guard keeps a new round from
    // starting then.
    if (runEnded())
        return;
    // The round is counted before its series plays, so a round cut off by the end is included;
    // ScoreRms then leaves it out.
    ++m_anzahlDurchgaenge;
    // A 17-second draw at a 1-second interval gives 17 digits, and each digit becomes a play step
    // followed by a pause step.
    const int digits = RmsDigitCount(RmsRoundSeconds(random(), m_wartezeit), m_wartezeit);
    m_zahlen.clear();
    std::vector<PlayStep> steps;
    for (int i = 0; i < digits; ++i) {
        const int digit = RmsDrawDigit(random(), m_noNull);
        m_zahlen.push_back(digit);
        steps.push_back(PlayStep::play(
            program().paths.resolve(QStringLiteral("/snd/voice1e/num/%1.wav").arg(digit))));
        steps.push_back(PlayStep::pause(RmsPauseMs(m_wartezeit)));
    }
    // The end of the run stops the sequence: a series cut off by it asks nothing.
    sequence().start(std::move(steps), [this] {
        if (!runEnded())
            startQuestions();
    });
}

void frmRMS::startQuestions()
{
    // Questioning starts at the last digit heard, so the first question is "Number 1 from
    // behind?". A series with no digits goes straight to the round pause.
    m_frage = int(m_zahlen.size());
    if (m_frage == 0) {
        endQuestions();
        return;
    }
    lblAbfrage->show();
    picEingabe->show();
    m_asking = true;
    ask();
}

void frmRMS::ask()
{
    // With 5 digits and m_frage at 4, this asks for number 2 from behind, which is m_zahlen[3].
    lblAbfrage->setText(RmsQuestionText(int(m_zahlen.size()) - m_frage + 1));
}

void frmRMS::cmdEingabe_Click(int index)
{
    // Clicks are ignored outside a question, after the run has ended, and while input is blocked.
    if (!m_asking || runEnded() || inputBlocked())
        return;
    // The first wrong digit ends the round's questions without adding to the count; every right
    // digit adds one.
    if (index != m_zahlen[std::size_t(m_frage - 1)]) {
        endQuestions();
        return;
    }
    ++m_anzahlRichtig;
    if (--m_frage == 0)
        endQuestions();
    else
        ask();
}

void frmRMS::endQuestions()
{
    m_asking = false;
    lblAbfrage->hide();
    picEingabe->hide();
    tmrRundenpause.start();
}

RunOutcome frmRMS::scoreRun()
{
    // A question that waits ends with the run.
    m_asking = false;
    // m_anzahlDurchgaenge still includes the round under way, and ScoreRms subtracts it.
    const RmsScore score = ScoreRms(m_anzahlRichtig, m_anzahlDurchgaenge, m_wartezeit);
    return RmsOutcome(score, m_wartezeit, clock().secondsUsed(), clock().duration(),
        context().mode() == RunMode::Participant);
}

// Sets up the details picture: centres the panel and shows the first question with the keypad.
bool frmRMS::stageDetailsPicture()
{
    picHintergrund->move((width() - PanelSize.width()) / 2, (height() - PanelSize.height()) / 2);
    lblAbfrage->setText(RmsQuestionText(1));
    lblAbfrage->show();
    picEingabe->show();
    return true;
}

} // namespace cv
