/*
 * Runs the character memory test on screen. layoutTasks builds a BgtRun from the module's
 * settings, and onRunStarted shows the first memory set. When the single-shot display timer fires,
 * the set is hidden and the first probe shown. Answers from the 100 ms key poll and from mouse
 * releases go through answer(), which judges them with the run, optionally shows the feedback box,
 * and then shows the next probe or set. scoreRun ends the run and scores the counts.
 */
#include "frmBGT.h"

#include "BgtScoring.h"
#include "modBGT.h"

#include "core/ui/DrawnButton.h"
#include "families/common/FrameFonts.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

namespace cv {

namespace {

const QColor Background(64, 64, 64);

QLabel* panelLabel(QWidget* parent, const QSize& size, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->resize(size);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    // Clicks on the letter panel are answers of the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

frmBGT::frmBGT(modBGT& module)
    : RunWindowBase(module)
    , m_bgt(module)
{
    setBackgroundColour(Background);
    picHintergrund = new QWidget(this);
    picHintergrund->resize(800, 600);
    // The panel lets clicks through to the window, which answers on release, and sits under the
    // countdown picture so the countdown stays on top.
    picHintergrund->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont letters(QStringLiteral("Verdana"));
    letters.setPixelSize(67);
    letters.setBold(true);
    lblBuchstaben = panelLabel(picHintergrund, QSize(593, 89), letters, Qt::white);
    lblGegeben = panelLabel(picHintergrund, QSize(225, 33), ArialPixelFont(9.75), Qt::white);
    lblGegeben->hide();
    lblBemerkung = panelLabel(picHintergrund, QSize(665, 17), ArialPixelFont(8.25), QColor(128, 128, 128));
    picHintergrund->stackUnder(picCountdown);

    tmrAbfrageStarten.setSingleShot(true);
    registerTimer(&tmrAbfrageStarten);
    connect(&tmrAbfrageStarten, &RunTimer::timeout, this, &frmBGT::tmrAbfrageStarten_Timer);
    tmrTasten.setInterval(100);
    registerTimer(&tmrTasten);
    connect(&tmrTasten, &RunTimer::timeout, this, &frmBGT::tmrTasten_Timer);
}

frmBGT::~frmBGT() = default;

void frmBGT::layoutTasks()
{
    // With the 800 by 600 panel, the letters label sits at (103, 255), the "Memory set:" caption
    // right above it at (287, 222) and the hint line on the bottom edge at (67, 583).
    picHintergrund->move((width() - picHintergrund->width()) / 2, (height() - picHintergrund->height()) / 2);
    const int panelW = picHintergrund->width();
    const int panelH = picHintergrund->height();
    lblBuchstaben->move((panelW - lblBuchstaben->width()) / 2, (panelH - lblBuchstaben->height()) / 2);
    lblGegeben->move((panelW - lblGegeben->width()) / 2, lblBuchstaben->y() - lblGegeben->height());
    lblBemerkung->move((panelW - lblBemerkung->width()) / 2, panelH - lblBemerkung->height());
    lblGegeben->setText(QStringLiteral("Memory set:"));
    lblGegeben->hide();
    lblBuchstaben->clear();
    lblBemerkung->clear();

    const BgtSizes sizes = BgtSizesOfMode(m_bgt.BGTMode(), m_bgt.BGTNumGiven(), m_bgt.BGTNumQuest());
    m_quest = sizes.quest;
    // Display seconds are clamped to 1 to 60, then turned into milliseconds: 15 gives 15000, and 0
    // gives 1000.
    tmrAbfrageStarten.setInterval(qBound(1, int(m_bgt.BGTShowDuration()), 60) * 1000);
    // A fresh run is built on each layout; vowelsAllowed is the negated no-vowels flag, and the
    // poll's held keys are cleared.
    m_run = std::make_unique<BgtRun>(
        sizes, m_bgt.BGTQuestsPerGiven(), !m_bgt.BGTNoVowels(), m_bgt.BGTFeedback(), random());
    m_keyPoll = BgtKeyPoll();
}

void frmBGT::onRunStarted()
{
    GeneriereAngabe();
}

void frmBGT::GeneriereAngabe()
{
    if (runEnded() || !m_run)
        return;
    m_run->startSet();
    lblBuchstaben->setText(BgtCaption(m_run->set()));
    lblGegeben->show();
    tmrAbfrageStarten.start();
    lblBemerkung->setText(QStringLiteral("Memorize these characters"));
}

void frmBGT::tmrAbfrageStarten_Timer()
{
    tmrAbfrageStarten.stop();
    // answer() refuses input while this caption is visible, so hiding it opens the probe for
    // answers.
    lblGegeben->hide();
    GeneriereAbfrage();
}

void frmBGT::GeneriereAbfrage()
{
    if (runEnded() || !m_run)
        return;
    // Started only when not running, so it stays on across later sets (the feedback box restarts
    // it); answers given during a set display are refused in answer().
    if (!tmrTasten.isActive()) {
        // A key held from the set phase does not answer the first probe.
        drainKeys();
        tmrTasten.start();
    }
    m_run->endDisplay();
    showProbe();
}

void frmBGT::showProbe()
{
    lblBuchstaben->setText(BgtCaption(m_run->probe()));
    lblBemerkung->setText(
        QStringLiteral("Press <Y> or <N> on the keyboard or with the mouse (left = Yes, right = No)"));
}

void frmBGT::drainKeys()
{
    KeyState& k = keys();
    // The bitwise | evaluates all three latch reads, where || would stop after the first press;
    // the answers the poll returns are dropped, and only its held state changes.
    const bool yes = (int(k.pressedSinceLastRead(Qt::Key_J)) | int(k.pressedSinceLastRead(Qt::Key_Y))
                         | int(k.pressedSinceLastRead(Qt::Key_Z)))
        || k.isDown(Qt::Key_J) || k.isDown(Qt::Key_Y) || k.isDown(Qt::Key_Z);
    const bool no = k.pressedSinceLastRead(Qt::Key_N) || k.isDown(Qt::Key_N);
    m_keyPoll.poll(yes, no);
}

void frmBGT::tmrTasten_Timer()
{
    if (runEnded())
        return;
    KeyState& k = keys();
    // Every key's latch is read on each poll, as the keyboard query reads each key.
    const bool j = k.pressedSinceLastRead(Qt::Key_J) || k.isDown(Qt::Key_J);
    const bool y = k.pressedSinceLastRead(Qt::Key_Y) || k.isDown(Qt::Key_Y);
    const bool z = k.pressedSinceLastRead(Qt::Key_Z) || k.isDown(Qt::Key_Z);
    const bool n = k.pressedSinceLastRead(Qt::Key_N) || k.isDown(Qt::Key_N);
    // A poll gives up to two answers, yes first; the run is checked before each, since an answer's
    // modal box can outlast the run.
    for (bool yes : m_keyPoll.poll(j || y || z, n)) {
        if (runEnded())
            return;
        answer(yes);
    }
}

void frmBGT::answer(bool yes)
{
    // A set is on show while the display timer runs or the caption is visible; outside the probe
    // phase the run refuses answers itself.
    if (runEnded() || inputBlocked() || !m_run || tmrAbfrageStarten.isActive() || lblGegeben->isVisible())
        return;
    const std::optional<BgtJudgement> judged = m_run->answer(yes);
    if (!judged)
        return;
    if (m_bgt.BGTFeedback()) {
        // The key poll rests while the box is open; the clock goes on.
        tmrTasten.stop();
        QString text = judged->message;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        context().showMessage(this, judged->warning ? BoxIcon::Warning : BoxIcon::Information, text);
        if (runEnded())
            return;
        // Presses made while the box was open are read and marked held, so they do not answer the
        // next probe.
        drainKeys();
        tmrTasten.start();
        if (m_run->advance()) {
            GeneriereAngabe();
            return;
        }
        showProbe();
        return;
    }
    // Without feedback the run has moved on already.
    if (m_run->phase() == BgtPhase::Set) {
        lblBuchstaben->setText(BgtCaption(m_run->set()));
        lblGegeben->show();
        tmrAbfrageStarten.start();
        lblBemerkung->setText(QStringLiteral("Memorize these characters"));
    } else {
        showProbe();
    }
}

void frmBGT::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from going on to the parent; the answer is taken on release.
    event->accept();
}

void frmBGT::mouseReleaseEvent(QMouseEvent* event)
{
    // The menu strip takes no answers.
    if (picMenu && picMenu->geometry().contains(event->position().toPoint()))
        return;
    // The left button answers yes; right, middle and any other button answer no.
    answer(event->button() == Qt::LeftButton);
}

RunOutcome frmBGT::scoreRun()
{
    // Once the run has ended, later answers return nothing.
    if (m_run)
        m_run->end();
    const BgtScore score = ScoreBgt(anzahlRichtig(), anzahlFalsch(), m_quest, clock().duration());
    return BgtOutcome(score, clock().secondsUsed(), clock().duration());
}

bool frmBGT::stageDetailsPicture()
{
    // The details picture uses a full layout, which also builds a fresh run, and then shows a
    // fixed sample set instead of a drawn one.
    layoutTasks();
    lblBuchstaben->setText(QStringLiteral("K R T M W"));
    lblGegeben->show();
    lblBemerkung->setText(QStringLiteral("Memorize these characters"));
    return true;
}

} // namespace cv
