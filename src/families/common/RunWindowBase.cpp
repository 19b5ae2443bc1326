/*
 * Builds the frameless full-screen window of a run: a menu strip with the clock and the Pause and
 * Exit buttons, a centred countdown box, and a BlockingWait that gates input. beginRun() shows the
 * countdown; when tmrCountdown reports the start, input opens and tmrZeitgeber ticks the clock.
 * Time-up or Exit leads to finishRun(), which scores the run once and hands the outcome to the
 * module. The registered timers draw their ticks from the context's factory and are held during
 * blocking waits such as sounds. On resume they keep their beat.
 */
#include "RunWindowBase.h"

#include "platform/AudioPlayer.h"

#include "BlockingWait.h"
#include "FrameFonts.h"
#include "TestModuleBase.h"

#include "NumberText.h"

#include "core/DrawnButtonStyle.h"
#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "joystick/PelJoystick.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace cv {

namespace {

// The menu strip with the rounded box behind the clock (shpZeit).
class MenuStrip : public QWidget {
public:
    using QWidget::QWidget;
    // The rounded clock box in strip coordinates; setMenuStripShape() replaces it, and lblZeit is
    // placed over it.
    QRect clockBox { 216, 8, 97, 32 };

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(192, 192, 255));
        p.setBrush(QColor(0, 0, 64));
        // The half-pixel inset puts the one-pixel antialiased pen on pixel centres inside the box.
        p.drawRoundedRect(QRectF(clockBox).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// The countdown box: blue with a 3-pixel bevel.
class CountdownBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int w = width();
        const int h = height();
        p.fillRect(rect(), QColor(0, 0, 192));
        const QColor light(128, 128, 255);
        const QColor dark(0, 0, 64);
        // Three nested rings: light on top and left, dark on right and bottom, each one pixel
        // further in, so the box looks raised.
        for (int i = 0; i < 3; ++i) {
            p.setPen(light);
            p.drawLine(i, i, w - 1 - i, i);
            p.drawLine(i, i, i, h - 1 - i);
            p.setPen(dark);
            p.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
            p.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
        }
    }
};

} // namespace


// A tool window, so that a run adds no task-bar entry of its own.
RunWindowBase::RunWindowBase(TestModuleBase& module)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_module(module)
{
    setObjectName(QStringLiteral("frm") + module.code());
    setAutoFillBackground(true);
    setBackgroundColour(m_background);

    picMenu = new MenuStrip(this);
    picMenu->setObjectName(QStringLiteral("picMenu"));
    picMenu->setFixedSize(321, 57);

    lblZeit = new QLabel(picMenu);
    lblZeit->setObjectName(QStringLiteral("lblZeit"));
    lblZeit->setGeometry(216, 15, 97, 33);
    lblZeit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblZeit->setFont(ArialPixelFont(11.25, true));
    // The label is transparent so the strip's painted box shows behind the white digits.
    lblZeit->setAttribute(Qt::WA_TranslucentBackground);
    QPalette clockPalette = lblZeit->palette();
    // The colour is set for every group so the clock stays white while the window is inactive or
    // disabled.
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        clockPalette.setColor(group, QPalette::WindowText, Qt::white);
    lblZeit->setPalette(clockPalette);

    picCountdown = new CountdownBox(this);
    picCountdown->setObjectName(QStringLiteral("picCountdown"));
    picCountdown->setFixedSize(125, 125);
    lblCountdown = new QLabel(QStringLiteral("3"), picCountdown);
    lblCountdown->setGeometry(8, 32, 110, 62);
    lblCountdown->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCountdown->setFont(ArialPixelFont(36, true));
    QPalette countdownPalette = lblCountdown->palette();
    countdownPalette.setColor(QPalette::WindowText, Qt::white);
    lblCountdown->setPalette(countdownPalette);

    // The wait is given three callbacks: one holds the running timers, one resumes those it held,
    // and one tells whether the run has ended.
    m_wait = new BlockingWait(*this,
        { [this] { return holdRunningTimers(); }, [this](const QList<RunTimer*>& held) { resumeTimers(held); },
            [this] { return m_clock.ended(); } });

    // Both one-second timers are registered here, so they tick through the context's factory.
    for (RunTimer* timer : { &tmrCountdown, &tmrZeitgeber }) {
        timer->setInterval(1000);
        registerTimer(timer);
    }
    connect(&tmrCountdown, &RunTimer::timeout, this, &RunWindowBase::tmrCountdown_Timer);
    connect(&tmrZeitgeber, &RunTimer::timeout, this, &RunWindowBase::tmrZeitgeber_Timer);
}

RunWindowBase::~RunWindowBase()
{
    // The family's part is gone by now; its timers have stopped with it and their
    // weak entries are empty.
    stopAllTimers();
}

RunContext& RunWindowBase::context() const
{
    return m_module.context();
}

void RunWindowBase::registerTimer(RunTimer* timer)
{
    // A second registration is ignored, which also keeps the started signal from being connected
    // twice.
    if (m_timers.contains(timer))
        return;
    timer->attach(*context().timers);
    m_timers.append(timer);
    // Started while kept input waits for its turns, it waits for them too.
    connect(timer, &RunTimer::started, m_wait, [this] { m_wait->timerStarted(); });
}

QList<RunTimer*> RunWindowBase::timers() const
{
    QList<RunTimer*> live;
    // The entries are weak pointers: a timer that has been destroyed simply drops out of the list.
    for (const QPointer<RunTimer>& timer : m_timers) {
        if (timer)
            live.append(timer.data());
    }
    return live;
}

void RunWindowBase::stopAllTimers()
{
    for (const QPointer<RunTimer>& timer : std::as_const(m_timers)) {
        if (timer)
            timer->stop();
    }
    // The play sequence steps on a timer of its own, so it is stopped apart from the registered
    // ones.
    if (m_sequence)
        m_sequence->stop();
    stopJoystick();
}

void RunWindowBase::abandonRun()
{
    // The clock is ended first, so resumeTimers() restarts nothing and closeEvent() lets the
    // window close.
    m_clock.end();
    stopAllTimers();
    m_wait->drop();
}

PlaySequence& RunWindowBase::sequence()
{
    if (!m_sequence) {
        // A sound plays to its end before the program goes on: the keys and clicks
        // that come meanwhile take effect when it has ended, and no tick of the run comes
        // while it sounds (one that fell due comes after it and after the kept input).
        // The sequence steps on a timer of its own, not one of the run's.
        m_sequence = std::make_unique<PlaySequence>(
            *context().timers, [this](const QString& path) { return int(context().sound().playTimed(path)); });
        // A sound's start holds the run's timers, and its end releases the wait.
        m_sequence->setSoundStarted([this] { beginBlockingWait(WaitTimers::Hold); });
        m_sequence->setSoundEnded([this] { endBlockingWait(); });
    }
    return *m_sequence;
}

PelJoystick* RunWindowBase::useJoystick(JoystickPolling polling)
{
    // The joystick is created once, hidden and stopped; each later call only changes the polling
    // choice.
    if (!joyJoystick) {
        joyJoystick = new PelJoystick(context().joystick(), this);
        joyJoystick->setObjectName(QStringLiteral("joyJoystick"));
        joyJoystick->hide();
        joyJoystick->TStop();
        joyJoystick->setJoystickID(context().joystickId());
    }
    m_joystickPolling = polling;
    return joyJoystick;
}

bool RunWindowBase::joystickPolling() const
{
    return joyJoystick && joyJoystick->pollInterval() > 0;
}

void RunWindowBase::startJoystick()
{
    // Polling starts only when the joystick is switched on in the settings and the clock is
    // Running, never during the countdown.
    if (joyJoystick && context().joystickOn() && m_clock.phase() == RunClock::Phase::Running)
        joyJoystick->TStart();
}

void RunWindowBase::stopJoystick()
{
    if (joyJoystick)
        joyJoystick->TStop();
}

int16 RunWindowBase::pauseButtonId() const
{
    // A zero id in the strip shape falls back to the id derived from the window number.
    return m_strip.pauseId ? m_strip.pauseId : PauseButtonId(m_module.windowNumber());
}

int16 RunWindowBase::exitButtonId() const
{
    return m_strip.exitId ? m_strip.exitId : ExitButtonId(m_module.windowNumber());
}

void RunWindowBase::setMenuStripShape(const MenuStripShape& shape)
{
    m_strip = shape;
    picMenu->setFixedSize(shape.size);
    static_cast<MenuStrip*>(picMenu)->clockBox = shape.clockBox;
    lblZeit->setGeometry(shape.clockLabel);
}

void RunWindowBase::setBackgroundColour(const QColor& colour)
{
    m_background = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    if (picMenu)
        picMenu->setPalette(pal);
}

void RunWindowBase::layOutFullScreen()
{
    QSize area = MinimumArea;
    QPoint origin(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The area is never smaller than MinimumArea, so on a smaller screen the window extends
        // past it.
        area = area.expandedTo(screen->geometry().size());
        origin = screen->geometry().topLeft();
    }
    layOut(QRect(origin, area));
}

void RunWindowBase::layOut(const QRect& geometry)
{
    const QSize area = geometry.size();
    setGeometry(geometry);
    // The strip sits in the top-right corner within the shape's margin. On a 1024 by 768 area the
    // 125 by 125 countdown box sits at (449, 321).
    picMenu->move(area.width() - picMenu->width() - m_strip.cornerMargin, m_strip.cornerMargin);
    picCountdown->move(
        (area.width() - picCountdown->width()) / 2, (area.height() - picCountdown->height()) / 2);
}

void RunWindowBase::createMenuButtons()
{
    const QString arial = QStringLiteral("Arial");
    const QRect pause = m_strip.pauseButton;
    const QRect exit = m_strip.exitButton;
    CreateButton(pauseButtonId(), int16(pause.left()), int16(pause.top()), QStringLiteral("Pause"), picMenu, this,
        int16(pause.width()), int16(pause.height()), arial, 11, true, false);
    CreateButton(exitButtonId(), int16(exit.left()), int16(exit.top()), m_strip.exitCaption, picMenu, this,
        int16(exit.width()), int16(exit.height()), arial, 11, true, false);
}

QPixmap RunWindowBase::renderPicture(int seconds)
{
    // The program's screen, whatever the screen here.
    layOut(QRect(QPoint(0, 0), MinimumArea));
    picCountdown->hide();
    lblZeit->setText(ClockText(seconds));
    if (m_unlimitedTime)
        setClockTextVisible(false);
    createMenuButtons();
    if (!stageDetailsPicture())
        return {};
    return grab();
}

bool RunWindowBase::openForSettings()
{
    // Without the running-test flag nothing is opened and the caller gets false.
    if (!context().flags().TestRunning)
        return false;
    layOutFullScreen();
    picCountdown->hide();
    picMenu->hide();
    // For settings the window shows only the tasks, with no countdown, no strip and input blocked.
    layoutTasks();
    setInputBlocked(true);
    return true;
}

void RunWindowBase::startWithoutCountdown(int seconds)
{
    // Only a participant's run is timed; the other modes run unlimited, and the countdown is
    // skipped in both cases.
    if (context().mode() == RunMode::Participant)
        m_clock.start(seconds);
    else
        m_clock.startUnlimited();
    m_clock.skipCountdown();
    setInputBlocked(false);
    raise();
    activateWindow();
    tmrZeitgeber.start();
    if (m_joystickPolling == JoystickPolling::WithTheRun)
        startJoystick();
    onRunStarted();
}

bool RunWindowBase::beginRun(int seconds)
{
    if (!context().flags().TestRunning)
        return false;
    layOutFullScreen();

    // The participant has no Pause or Exit. For the other modes, moving the mouse over the window,
    // the strip or the clock resets both buttons, and the dispatcher routes their clicks here.
    if (context().mode() != RunMode::Participant) {
        createMenuButtons();
        const QList<int16> pair { pauseButtonId(), exitButtonId() };
        ButtonSet(this)->useStandardHandlers(pair);
        ResetButtonsOnMouseMove(this, this, pair);
        ResetButtonsOnMouseMove(picMenu, this, pair);
        ResetButtonsOnMouseMove(lblZeit, this, pair);
        buttonDispatcher().setRunWindow(m_module.windowNumber(), this);
    }

    if (m_unlimitedTime)
        m_clock.startUnlimited();
    else
        m_clock.start(seconds);
    // Some families leave the clock blank until the first tick.
    lblZeit->setText(m_clockEmptyUntilFirstTick ? QString() : m_clock.clockText());
    if (m_unlimitedTime)
        setClockTextVisible(false);
    layoutTasks();

    lblCountdown->setText(m_clock.countdownText());
    picCountdown->show();
    picCountdown->raise();
    setInputBlocked(true);
    // Countdown input goes above the tasks, but the countdown box is raised again above it.
    if (m_countdownInput) {
        m_countdownInput->raise();
        picCountdown->raise();
    }
    // Input stays blocked until the countdown reports RunStarted.
    tmrCountdown.start();
    return true;
}

void RunWindowBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The wait is fitted to the new window size.
    m_wait->fitToWindow();
}

bool RunWindowBase::inputBlocked() const
{
    return m_wait->blocked();
}

void RunWindowBase::setInputBlocked(bool blocked)
{
    m_wait->setBlocked(blocked);
}

void RunWindowBase::beginBlockingWait(WaitTimers timers)
{
    m_wait->begin(timers == WaitTimers::Hold ? BlockingWait::Timers::Hold : BlockingWait::Timers::RunOn);
}

void RunWindowBase::endBlockingWait()
{
    m_wait->end();
}

bool RunWindowBase::inBlockingWait() const
{
    return m_wait->active();
}

qint64 RunWindowBase::playInBlockingWait(const QString& path, WaitTimers timers)
{
    beginBlockingWait(timers);
    const qint64 ms = context().sound().playTimed(path);
    // A sound without a length ends the wait at once, so input is not left blocked.
    if (ms <= 0)
        endBlockingWait();
    return ms;
}

void RunWindowBase::setClockTextVisible(bool visible)
{
    lblZeit->setVisible(visible);
}

void RunWindowBase::tmrCountdown_Timer()
{
    // Nothing means the clock is not counting down (ended or never started), and the timer stops
    // itself.
    switch (m_clock.countdownTick()) {
    case RunClock::Step::CountdownDigit:
        lblCountdown->setText(m_clock.countdownText());
        break;
    // The countdown timer stops before the clock timer starts, and input opens before
    // onRunStarted(), so the family's start sees an open window.
    case RunClock::Step::RunStarted:
        tmrCountdown.stop();
        picCountdown->hide();
        setInputBlocked(false);
        tmrZeitgeber.start();
        if (m_joystickPolling == JoystickPolling::WithTheRun)
            startJoystick();
        onRunStarted();
        break;
    default:
        tmrCountdown.stop();
        break;
    }
}

void RunWindowBase::tmrZeitgeber_Timer()
{
    const RunClock::Step step = m_clock.clockTick();
    // A clock that is not Running stops its own timer instead of updating the label.
    if (step == RunClock::Step::Nothing) {
        tmrZeitgeber.stop();
        return;
    }
    // The label shows the last value before finishRun() scores the run.
    lblZeit->setText(m_clock.clockText());
    if (step == RunClock::Step::TimeUp)
        finishRun();
    else
        onClockTick();
}

QList<RunTimer*> RunWindowBase::holdRunningTimers()
{
    // All timers are held against the same reading, so their due times stay consistent with each
    // other.
    const qint64 now = context().clock->nowMs();
    QList<RunTimer*> held;
    for (RunTimer* timer : timers()) {
        if (timer->hold(now))
            held.append(timer);
    }
    return held;
}

void RunWindowBase::resumeTimers(const QList<RunTimer*>& held)
{
    // After the run has ended nothing is resumed.
    if (m_clock.ended())
        return;
    const qint64 now = context().clock->nowMs();
    const QList<RunTimer*> live = timers();
    for (RunTimer* timer : held) {
        // A timer destroyed during the wait is skipped.
        if (live.contains(timer))
            timer->resume(now);
    }
}

void RunWindowBase::keyPressEvent(QKeyEvent* event)
{
    m_keys.press(event->key(), event->isAutoRepeat());
    QWidget::keyPressEvent(event);
}

void RunWindowBase::keyReleaseEvent(QKeyEvent* event)
{
    m_keys.release(event->key(), event->isAutoRepeat());
    QWidget::keyReleaseEvent(event);
}

void RunWindowBase::focusOutEvent(QFocusEvent* event)
{
    // Keys released elsewhere never reach us: none stays down.
    m_keys.releaseAll();
    QWidget::focusOutEvent(event);
}

void RunWindowBase::cmdPause_Click()
{
    if (m_clock.ended())
        return;
    // The whole program stands still until the pause program has ended; the stick
    // with it.
    const bool polling = joystickPolling();
    stopJoystick();
    context().showPauseScreen();
    if (polling)
        startJoystick();
}

void RunWindowBase::cmdBeenden_Click()
{
    // Exit counts only while Running; it is ignored during the countdown and after the end.
    if (m_clock.phase() != RunClock::Phase::Running)
        return;
    finishRun();
}

void RunWindowBase::finishRun()
{
    // end() is true only once, so scoring and delivery happen once, whether time-up or Exit comes
    // first.
    if (!m_clock.end())
        return;
    stopAllTimers();
    m_wait->drop();
    // Timers stop and the wait is dropped before scoring, so nothing ticks during the evaluation.
    const RunOutcome outcome = scoreRun();
    m_module.deliverOutcome(this, outcome);
}

void RunWindowBase::closeEvent(QCloseEvent* event)
{
    // A run under way ends through its clock or Exit, never by closing the window; the
    // program unloads it through CloseTest or the deferred unloader.
    if (!m_clock.ended() && m_clock.phase() != RunClock::Phase::Idle) {
        event->ignore();
        return;
    }
    stopAllTimers();
    event->accept();
}

} // namespace cv
