/*
 * Runs the instruments test on screen. Eight dial views and eight answer buttons are created once;
 * each task shows the first n, and they are hidden between tasks. Control cycles from
 * AufgabeGenerieren to an answer by click or by the 50 ms keyboard poll (cmdEingabe_Click), then
 * through the 250 ms wait timer back to AufgabeGenerieren; in mode 1 the display timer hides the
 * dials. keyPressEvent stores key-down times in m_pressedAt for the poll to use, and all answers
 * go into InsRun, which scoring and the chart read afterwards.
 */
#include "frmInS.h"

#include "InsDialView.h"
#include "InsScoring.h"
#include "modInS.h"

#include "core/Random.h"
#include "core/ui/DrawnButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace cv {

frmInS::frmInS(modInS& module)
    : RunWindowBase(module)
    , m_ins(module)
{
    setBackgroundColour(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(48); // 36 pt
    font.setBold(true);
    // Eight of each exist whatever n is, matching InsMaxDials, so a change of n only repositions
    // and shows them.
    for (int i = 0; i < 8; ++i) {
        auto* dial = new InsDialView(this);
        dial->hide();
        picInstrument[std::size_t(i)] = dial;
        auto* button = new QPushButton(QString::number(InsButtonValue(i)), this);
        button->setFont(font);
        button->resize(InsButtonSize, InsButtonSize);
        // Keys stay with the window, which polls them.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // A click is timed when it is handled.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdEingabe_Click(i, now()); });
        cmdEingabe[std::size_t(i)] = button;
    }

    tmrTastatur.setInterval(50);
    registerTimer(&tmrTastatur);
    connect(&tmrTastatur, &RunTimer::timeout, this, &frmInS::tmrTastatur_Timer);
    // Single shot; its interval is given per task from the display time.
    tmrEinblendung.setSingleShot(true);
    registerTimer(&tmrEinblendung);
    connect(&tmrEinblendung, &RunTimer::timeout, this, &frmInS::tmrEinblendung_Timer);
    tmrWartezeit.setInterval(250);
    tmrWartezeit.setSingleShot(true);
    registerTimer(&tmrWartezeit);
    connect(&tmrWartezeit, &RunTimer::timeout, this, &frmInS::tmrWartezeit_Timer);
}

qint64 frmInS::now() const
{
    return context().clock->nowMs();
}

void frmInS::placeTasks(int n)
{
    const InsLayout layout = InsLayoutFor(n, width(), height());
    for (int i = 0; i < n; ++i) {
        picInstrument[std::size_t(i)]->move(layout.dials[std::size_t(i)]);
        cmdEingabe[std::size_t(i)]->move(layout.buttons[std::size_t(i)]);
    }
    // Keeps the countdown above the dials and buttons in stacking order.
    picCountdown->raise();
}

void frmInS::layoutTasks()
{
    // Clamped like the layout, so the eight-element arrays are never overrun.
    m_n = std::clamp<int>(m_ins.InSNumInstruments(), 2, InsMaxDials);
    m_m = m_ins.InSNumbersPerInstrument();
    // A new run, poll and key-time table, so nothing carries over from an earlier run.
    m_run = InsRun();
    m_poll.reset();
    m_pressedAt.clear();
    hideTask();
    placeTasks(m_n);
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(this, this, { pauseButtonId(), exitButtonId() });
}

void frmInS::onRunStarted()
{
    AufgabeGenerieren();
}

void frmInS::hideTask()
{
    for (int i = 0; i < 8; ++i) {
        picInstrument[std::size_t(i)]->hide();
        cmdEingabe[std::size_t(i)]->hide();
    }
}

void frmInS::showTask(const InsTask& task, int n, int m)
{
    for (int i = 0; i < n; ++i) {
        picInstrument[std::size_t(i)]->setDial(InsHandAngle(task.hands[std::size_t(i)], m), m);
        picInstrument[std::size_t(i)]->show();
        cmdEingabe[std::size_t(i)]->show();
    }
}

void frmInS::AufgabeGenerieren()
{
    if (runEnded())
        return;
    const InsTask task = GenerateInsTask(m_n, m_m, random());
    showTask(task, m_n, m_m);
    tmrTastatur.start();
    if (m_ins.InSMode() == 1)
        tmrEinblendung.start(m_ins.InSShowDuration() * 1000);
    // The start is recorded after the task is shown.
    m_run.showTask(task, now());
    // Presses made before the task appeared are not answers to it.
    for (int key : InsKeyPoll::keys())
        keys().pressedSinceLastRead(key);
}

void frmInS::cmdEingabe_Click(int index, qint64 atMs)
{
    // Ignored without a task on screen, so a second click or key during the 250 ms wait does
    // nothing; an index of n or more would be a hidden button.
    if (runEnded() || inputBlocked() || !m_run.taskOnScreen() || index < 0 || index >= m_n)
        return;
    m_run.answer(InsButtonValue(index), atMs);
    hideTask();
    tmrWartezeit.start();
    // Both timers stop so no poll or hiding acts on the hidden task.
    tmrTastatur.stop();
    tmrEinblendung.stop();
}

void frmInS::tmrTastatur_Timer()
{
    if (runEnded())
        return;
    const int answered = m_poll.poll(
        [this](int key) {
            // The latch is read first, so it is cleared even while the key is still down; either
            // reading counts, so a tap between polls is still seen.
            const bool latched = keys().pressedSinceLastRead(key);
            return latched || keys().isDown(key);
        },
        m_n, !cmdEingabe[0]->isHidden());
    if (answered < 0)
        return;
    // Uses the key-down time when one was stored, e.g. down at 1020 ms and polled at 1050 ms
    // counts 1020.
    cmdEingabe_Click(answered, m_pressedAt.value(m_poll.answeredKey(), now()));
}

void frmInS::tmrEinblendung_Timer()
{
    tmrEinblendung.stop();
    // Only the dials are hidden; the buttons stay, so an answer is still possible.
    for (InsDialView* dial : picInstrument)
        dial->hide();
}

void frmInS::tmrWartezeit_Timer()
{
    tmrWartezeit.stop();
    AufgabeGenerieren();
}

void frmInS::cmdPause_Click()
{
    if (runEnded())
        return;
    const qint64 before = now();
    RunWindowBase::cmdPause_Click();
    // The time spent inside the pause is added to the task's start by holdTask.
    m_run.holdTask(now() - before);
}

void frmInS::keyPressEvent(QKeyEvent* event)
{
    // An answer is timed when its key goes down, not when the poll finds it.
    if (!event->isAutoRepeat() && InsButtonForKey(event->key(), InsMaxDials) >= 0)
        m_pressedAt.insert(event->key(), now());
    RunWindowBase::keyPressEvent(event);
}

void frmInS::resizeEvent(QResizeEvent* event)
{
    RunWindowBase::resizeEvent(event);
    // Repositioned after the base resize, so the layout uses the new size.
    placeTasks(m_n);
}

RunOutcome frmInS::scoreRun()
{
    const InsScore score
        = ScoreIns(m_run.correct(), m_run.answerSeconds(), clock().secondsUsed(), m_n, m_m);
    // The run's used seconds are booked, and the configured duration is passed as the message
    // seconds.
    return InsOutcome(score, clock().secondsUsed(), m_ins.InSDuration());
}

InsChartLines frmInS::chart() const
{
    const auto& seconds = m_run.answerSeconds();
    const float max = seconds.empty() ? 0.0f : *std::max_element(seconds.begin(), seconds.end());
    // 353 x 81 is 5295 x 1215 divided by 15, the chart view's size in the result window.
    return InsChart(m_run.taskStarts(), seconds, InsProgressCurve(m_run.correct()), max, 353, 81);
}

QString frmInS::maxSecondsText() const
{
    const auto& seconds = m_run.answerSeconds();
    // With fewer than two answers the chart is empty, so the label keeps its initial text.
    if (seconds.size() < 2)
        return QStringLiteral("0,00 s");
    return InsMaxSecondsText(*std::max_element(seconds.begin(), seconds.end()));
}

bool frmInS::stageDetailsPicture()
{
    // Overrides n and m for the sample: hands 1, 5, 1, 6 put dials 0 and 2 together, so the
    // sample's answer is 2.
    m_n = 4;
    m_m = 8;
    placeTasks(m_n);
    InsTask task;
    task.equalHands = 2;
    task.hands = { 1, 5, 1, 6 };
    showTask(task, m_n, m_m);
    return true;
}

} // namespace cv
