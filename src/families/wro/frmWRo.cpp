/*
 * Runs a cube rotation test: shows or speaks each step WroRounds hands out, then offers six cube
 * buttons for the answer. Steps advance by Next or, in automatic mode, by tmrWartezeit; both go
 * through cmdWeiter_Click, which in text mode blanks the label for a short gap before
 * AbfrageGenerieren takes the next step. An answer is stored at once and is counted when
 * tmrAntwortpause calls AbfrageGenerieren, which begins the next round.
 */
#include "frmWRo.h"

#include "modWRo.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "platform/AudioPlayer.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace cv {

namespace {

const QColor kDark(37, 37, 37);

QFont verdana(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Draws an 80 by 80 wire cube whose back face is the front face moved by (14, -16). The face at
// index gets a red cross from corner 0 to 2 and from 1 to 3; e.g. top spans (14,30), (54,30),
// (68,14), (28,14). Any other index draws no cross.
QPixmap WroCubePicture(int index)
{
    // A cube in oblique view: front square, back square up and to the right.
    QPixmap picture(80, 80);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF f[4] = { { 14, 30 }, { 54, 30 }, { 54, 70 }, { 14, 70 } }; // front: tl, tr, br, bl
    const QPointF d(14, -16);
    auto b = [&](int i) { return f[i] + d; };
    // The corners of each face, in the order of the answer buttons.
    const QPointF faces[WroFaceCount][4] = {
        { f[0], b(0), b(3), f[3] }, // left
        { f[1], b(1), b(2), f[2] }, // right
        { f[0], f[1], b(1), b(0) }, // top
        { f[3], f[2], b(2), b(3) }, // bottom
        { f[0], f[1], f[2], f[3] }, // in front
        { b(0), b(1), b(2), b(3) }, // behind
    };
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    for (const auto& face : faces)
        p.drawPolygon(face, 4);
    if (index >= 0 && index < WroFaceCount) {
        const auto& face = faces[index];
        p.setPen(QPen(QColor(220, 30, 30), 3));
        p.drawLine(face[0], face[2]);
        p.drawLine(face[1], face[3]);
    }
    return picture;
}

frmWRo::frmWRo(modWRo& module)
    : RunWindowBase(module)
    , m_wro(module)
{
    setObjectName(QStringLiteral("frmWRo"));
    setBackgroundColour(kDark);
    picHintergrund = new QWidget(this);
    picHintergrund->resize(AreaSize);

    lblText = new QLabel(picHintergrund);
    lblText->resize(593, 137);
    lblText->move((AreaSize.width() - lblText->width()) / 2, (AreaSize.height() - lblText->height()) / 2);
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setFont(verdana(48, true)); // Verdana 36
    lblText->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    cmdWeiter = new QPushButton(QStringLiteral("Next"), picHintergrund);
    cmdWeiter->setGeometry(616, 504, 137, 49);
    cmdWeiter->setFont(verdana(19)); // Verdana 14.25
    cmdWeiter->setAutoDefault(false);
    cmdWeiter->hide();
    // Clicks are dropped while input is blocked; the automatic timer calls cmdWeiter_Click
    // directly and bypasses this check.
    connect(cmdWeiter, &QPushButton::clicked, this, [this] {
        if (!inputBlocked())
            cmdWeiter_Click();
    });

    const QPoint places[WroFaceCount] = { { 88, 216 }, { 584, 216 }, { 336, 48 }, { 336, 432 }, { 264, 280 },
        { 408, 200 } };
    for (int i = 0; i < WroFaceCount; ++i) {
        auto* button = new QToolButton(picHintergrund);
        button->setGeometry(QRect(places[i], QSize(120, 120)));
        button->setText(WroFaceWord(i));
        button->setIcon(WroCubePicture(i));
        button->setIconSize(QSize(80, 80));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(verdana(13)); // Verdana 9.75
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, i] { cmdEingabe_Click(i); });
        cmdEingabe.push_back(button);
    }

    tmrAkustisch.setInterval(WordMs);
    connect(&tmrAkustisch, &RunTimer::timeout, this, &frmWRo::tmrAkustisch_Timer);
    registerTimer(&tmrAkustisch);
    connect(&tmrWartezeit, &RunTimer::timeout, this, &frmWRo::tmrWartezeit_Timer);
    registerTimer(&tmrWartezeit);
    tmrLuecke.setSingleShot(true);
    tmrLuecke.setInterval(TextGapMs);
    connect(&tmrLuecke, &RunTimer::timeout, this, [this] {
        lblText->show();
        cmdWeiter->setEnabled(true);
        AbfrageGenerieren();
    });
    registerTimer(&tmrLuecke);
    // Stopped with every other timer by the evaluation: no round follows it.
    tmrAntwortpause.setSingleShot(true);
    tmrAntwortpause.setInterval(AnswerPauseMs);
    connect(&tmrAntwortpause, &RunTimer::timeout, this, [this] {
        if (!runEnded())
            AbfrageGenerieren();
    });
    registerTimer(&tmrAntwortpause);
}

int frmWRo::waitMs() const
{
    return int(std::lround(double(m_waitSeconds) * 1000.0));
}

void frmWRo::layoutTasks()
{
    picHintergrund->move((width() - AreaSize.width()) / 2, (height() - AreaSize.height()) / 2);
    picHintergrund->stackUnder(picCountdown);
    // Every layout starts a fresh WroRounds with the stored rotations, which drops earlier counts.
    m_rounds = WroRounds(m_wro.WRoRotationen());
    m_spoken = !m_wro.WRoOptisch();
    m_automatic = m_wro.WRoAutomatisch();
    m_waitSeconds = m_wro.WRoWartezeit();
    // A stored wait of nothing would fire the step timer without pause.
    if (m_automatic && !(m_waitSeconds >= WroMinWait))
        m_waitSeconds = WroMinWait;
    tmrAkustisch.setInterval(WordMs);
    tmrWartezeit.setInterval(waitMs());
    lblText->clear();
    lblText->show();
    showAnswers(false);
    cmdWeiter->setVisible(!m_automatic);
    // In spoken mode Next starts disabled; tmrAkustisch_Timer enables it once a word has had its
    // time.
    cmdWeiter->setEnabled(!m_spoken);
}

void frmWRo::onRunStarted()
{
    AbfrageGenerieren();
}

void frmWRo::showAnswers(bool visible)
{
    for (QToolButton* button : cmdEingabe)
        button->setVisible(visible);
}

void frmWRo::AbfrageGenerieren()
{
    if (runEnded())
        return;
    if (cmdWeiter->isVisible() && cmdWeiter->isEnabled())
        cmdWeiter->setFocus();
    const WroStep step = m_rounds.next(random());
    if (step.kind == WroStep::Kind::Answers) {
        tmrWartezeit.stop();
        lblText->clear();
        lblText->hide();
        cmdWeiter->hide();
        showAnswers(true);
        return;
    }
    // First step after an answer: the buttons go and the label returns. In automatic mode the
    // timer restarts with W + 3 s for the new round's start face.
    if (step.answerCounted) {
        showAnswers(false);
        lblText->show();
        if (!m_automatic) {
            cmdWeiter->show();
            cmdWeiter->setFocus();
        } else {
            tmrWartezeit.setInterval(waitMs() + 3000);
            tmrWartezeit.start();
        }
    }
    if (step.kind == WroStep::Kind::StartPosition) {
        // Spoken start: the start word plays under the longer StartWordMs, and tmrAkustisch_Timer
        // then plays the marked face's word.
        if (m_spoken) {
            tmrAkustisch.setInterval(StartWordMs);
            AkustischeWiedergabe(wro_words::StartSound);
        } else {
            lblText->setText(wro_words::StartHeading + QStringLiteral(":\n") + step.word);
            lblText->show();
        }
        if (!m_automatic)
            cmdWeiter->show();
    } else if (m_spoken) {
        AkustischeWiedergabe(step.word);
    } else {
        lblText->setText(step.word);
    }
    // The first command comes W + 3 s after the start face, the others every W s.
    if (m_rounds.stepCount() <= 1)
        tmrWartezeit.setInterval(waitMs() + 3000);
    // With W = 2.5 s, the first command follows the start face after 5500 ms, and
    // tmrWartezeit_Timer then cuts the interval to 2500 ms. In manual mode the timer is stopped at
    // every step, so only Next advances.
    if (m_automatic) {
        if (!tmrWartezeit.isActive())
            tmrWartezeit.start();
    } else {
        tmrWartezeit.stop();
    }
}

void frmWRo::AkustischeWiedergabe(const QString& name)
{
    // E.g. "left" plays links.wav. The text and Next stay down until tmrAkustisch fires.
    const QString word = WroSoundWord(name);
    lblText->hide();
    cmdWeiter->setEnabled(false);
    tmrAkustisch.start();
    context().sound().play(program().paths.resolve(QStringLiteral("/snd/voice1e/wrd/") + word + QStringLiteral(".wav")));
}

void frmWRo::tmrAkustisch_Timer()
{
    tmrAkustisch.stop();
    cmdWeiter->setEnabled(true);
    // The interval tells the start word apart from the others: only after the start word does the
    // marked face's word follow, with the interval set back to WordMs.
    if (tmrAkustisch.interval() == StartWordMs) {
        tmrAkustisch.setInterval(WordMs);
        AkustischeWiedergabe(m_rounds.markedFace());
    }
}

void frmWRo::cmdWeiter_Click()
{
    // Presses during the text gap are ignored, so one press cannot take two steps.
    if (runEnded() || tmrLuecke.isActive())
        return;
    if (!m_spoken) {
        // The text goes for a moment, so that two equal commands are seen as two.
        lblText->hide();
        cmdWeiter->setEnabled(false);
        tmrLuecke.start();
        return;
    }
    AbfrageGenerieren();
}

void frmWRo::tmrWartezeit_Timer()
{
    // A longer interval means the first wait of W + 3 s has run; from here on, steps come every W.
    if (tmrWartezeit.interval() > waitMs()) {
        tmrWartezeit.setInterval(waitMs());
        tmrWartezeit.start();
    }
    cmdWeiter_Click();
}

void frmWRo::cmdEingabe_Click(int index)
{
    // Ignored during the answer pause, so a round takes one answer; next() counts it on its
    // following call.
    if (runEnded() || inputBlocked() || tmrAntwortpause.isActive())
        return;
    m_rounds.answer(WroFaceWord(index));
    showAnswers(false);
    tmrAntwortpause.start();
}

RunOutcome frmWRo::scoreRun()
{
    // The remaining seconds are passed as duration minus seconds used. roundCount includes the
    // round under way, which the scoring drops.
    return WroOutcome({ m_rounds.right(), m_rounds.wrong(), m_rounds.roundCount() }, m_rounds.rotationsPerRound(),
        clock().duration(), clock().duration() - clock().secondsUsed());
}

bool frmWRo::stageDetailsPicture()
{
    // Lays the window out again, which also restarts the rounds, then shows the answer buttons
    // without Next.
    layoutTasks();
    cmdWeiter->hide();
    showAnswers(true);
    return true;
}

} // namespace cv
