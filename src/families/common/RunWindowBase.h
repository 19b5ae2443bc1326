#pragma once
// The frame of a full-screen run window (frm<Code>): the menu strip picMenu in the top
// right corner with the drawn Pause and Exit buttons (not in participant mode) and the
// clock, the 3-2-1 start countdown during which the window takes no input, the clock
// that counts the remaining seconds down and ends the run at zero, Pause and Exit.
//
// Contract for a family's window:
// - build its task controls in the constructor or in layoutTasks() (called by
//   beginRun() after the frame is laid out, before the countdown starts);
// - register every timer of its own with registerTimer(), so that pause, abort and the
//   evaluation stop them with the frame's and they tick through the run context's timer
//   factory; the frame holds them weakly, so a timer that is a member of the family's
//   window may die with it before the frame does;
// - do its first task in onRunStarted() and score the run in scoreRun(), which runs
//   once per run, after every timer has stopped.
// Ticks reach the window through tmrCountdown_Timer() and tmrZeitgeber_Timer(); tests
// move the run context's virtual time on instead of waiting.
#include "KeyState.h"
#include "PlaySequence.h"
#include "core/RunClock.h"
#include "RunContext.h"
#include "RunOutcome.h"
#include "core/RunTimer.h"

#include "core/Types.h"
#include "core/ui/ButtonDispatcher.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace cv {

class PelJoystick;
class TestModuleBase;
class BlockingWait;

// The menu strip's shape: its size, the clock's box and label, the Pause and Exit
// buttons and their ids (0: the window number's n * 100 + 1 and + 2).
struct MenuStripShape {
    QSize size { 321, 57 };
    QRect clockBox { 216, 8, 97, 32 };
    QRect clockLabel { 216, 15, 97, 33 };
    QRect pauseButton { 8, 8, 97, 32 };
    QRect exitButton { 112, 8, 97, 32 };
    int16 pauseId = 0;
    int16 exitId = 0;
    // The Exit button's caption (a window that keeps its German captions says "Beenden").
    QString exitCaption = QStringLiteral("Exit");
    // The strip's distance from the window's right and top edges.
    int cornerMargin = 0;

    // Pause, Exit and the clock side by side (321 x 57).
    static MenuStripShape sideBySide() { return {}; }
    // The clock over Pause over Exit (113 x 116).
    static MenuStripShape stacked(int16 pauseId = 0, int16 exitId = 0)
    {
        return { { 113, 116 }, { 0, 16, 100, 26 }, { 0, 20, 97, 33 }, { 0, 47, 100, 26 }, { 0, 78, 100, 26 },
            pauseId, exitId };
    }
};

class RunWindowBase : public QWidget, public RunWindowButtonCommands {
    Q_OBJECT
public:
    // The area the window covers at least: the program's 1024 x 768 screen.
    static constexpr QSize MinimumArea { 1024, 768 };

    explicit RunWindowBase(TestModuleBase& module);
    ~RunWindowBase() override;

    // Form_Load: lays the window out full screen, creates the drawn buttons outside
    // participant mode, lets the family lay out its tasks, shows the full duration on
    // the clock (unless the family leaves it empty until the first tick) and starts the
    // countdown. Does nothing and returns false while TestRunning is clear.
    bool beginRun(int seconds);

    // The knowledge road, where the run window comes first and its settings dialog opens
    // over it: no countdown, no drawn Pause or Exit, no clock on show.
    // Form_Load of such a window: lays it out full screen and blocks its input until the
    // dialog is confirmed. Does nothing and returns false while TestRunning is clear.
    bool openForSettings();
    // The dialog's OK: input on and the run on at once; a participant's run lasts
    // `seconds`, any other has no time limit. The family's onRunStarted() runs.
    void startWithoutCountdown(int seconds);

    void tmrCountdown_Timer();
    void tmrZeitgeber_Timer();
    void cmdPause_Click() override;
    // Exit: ends the run early; the evaluation counts the seconds used.
    void cmdBeenden_Click() override;

    const RunClock& clock() const { return m_clock; }
    bool runEnded() const { return m_clock.ended(); }
    // True while the window takes no mouse or key input (countdown, after evaluation).
    bool inputBlocked() const;
    // Blocks or allows input without greying the window: the countdown and the ended
    // run behind its result window take no input.
    void setInputBlocked(bool blocked);
    void stopAllTimers();
    // The road ends without an evaluation (abort, CloseTest): the run counts as ended, so
    // nothing of it goes on, and every timer stops.
    void abandonRun();
    // Every live timer of the window, the frame's first.
    QList<RunTimer*> timers() const;
    // A wait inside the run that lets no tick through (an information panel, a tone the
    // run waits for): holds the timers that are running and gives them back, so that
    // resumeTimers() goes on with exactly those. Each keeps the moment of its next tick;
    // one whose tick fell in the wait ticks once right after it.
    QList<RunTimer*> holdRunningTimers();
    void resumeTimers(const QList<RunTimer*>& held);

    // A wait that blocks the program (a sound played to its end, a panel that lets no
    // event through): the window takes no input while it lasts but keeps the keys and
    // clicks that come meanwhile; with WaitTimers::Hold the running timers are held too.
    enum class WaitTimers { Hold, RunOn };
    void beginBlockingWait(WaitTimers timers = WaitTimers::Hold);
    // The wait is over: the kept keys and clicks take effect in their order, on what takes
    // input by then, and the run's timers go on with the last of them, a tick that fell
    // due meanwhile first (BlockingWait.h).
    void endBlockingWait();
    bool inBlockingWait() const;
    // Plays a sound the run waits for: the wait begins at the play, so a wait for the
    // sound's file to be read is part of it, and lasts until endBlockingWait(). Gives the
    // sound's length in ms; one that cannot play (0) ends the wait at once.
    qint64 playInBlockingWait(const QString& path, WaitTimers timers = WaitTimers::Hold);

    // The run window as the details panel shows it: laid out at 1024 x 768 as after the
    // countdown, with the drawn Pause and Exit and `seconds` on the clock, and the
    // family's sample state (stageDetailsPicture). Null when the family shows none. The
    // window must not be running.
    QPixmap renderPicture(int seconds);

    // The keys as the run reads them, fed from this window's key events.
    KeyState& keys() { return m_keys; }

    // Spoken and played sequences of the run: "play file" and "pause ms" steps on the
    // run context's sound output and timers, the event loop running meanwhile. Each
    // sound is a blocking wait that holds the run's timers. Every stop of the window's
    // timers (end of the run, abort) ends the sequence too.
    PlaySequence& sequence();

    // The joystick slot: the PelJoystick2 control joyJoystick on the run context's
    // backend, with the main settings' JoystickID (also when JoystickOn is off). Null
    // until the family asks for it with useJoystick().
    PelJoystick* joyJoystick = nullptr;
    // True while the slot's control polls the stick.
    bool joystickPolling() const;

    int16 pauseButtonId() const;
    int16 exitButtonId() const;

    QWidget* picMenu = nullptr;
    QLabel* lblZeit = nullptr;
    QWidget* picCountdown = nullptr;
    QLabel* lblCountdown = nullptr;
    RunTimer tmrCountdown;
    RunTimer tmrZeitgeber;

protected:
    void registerTimer(RunTimer* timer);
    // Who starts the joystick's polling: the frame from the end of the countdown to the
    // end of the run, or the family itself (a tracking task of some levels). Either way
    // the frame stops it for a pause (and starts it again afterwards when it was polling)
    // and at the end of the run, and only while JoystickOn is on.
    enum class JoystickPolling { WithTheRun, ByTheFamily };
    // Called in the family's constructor: creates joyJoystick.
    PelJoystick* useJoystick(JoystickPolling polling = JoystickPolling::WithTheRun);
    // The family's start and stop of polling (JoystickPolling::ByTheFamily); nothing
    // while JoystickOn is off or after the run.
    void startJoystick();
    void stopJoystick();
    RunContext& context() const;
    // The run's random source (the run context's).
    RandomSource& random() const { return context().random(); }
    // The family's own layout and state reset, before the countdown starts.
    virtual void layoutTasks() { }
    // The family's sample of a run for the details panel's picture, on the laid-out
    // window (its tasks laid out by itself); false: the family shows no picture.
    virtual bool stageDetailsPicture() { return false; }
    // The family's step at the end of the countdown, after the clock has started.
    virtual void onRunStarted() { }
    // The family's step on every clock step of a run that goes on.
    virtual void onClockTick() { }
    // Set before beginRun(): the clock counts up, is not shown and never ends the run.
    void setUnlimitedTime(bool unlimited) { m_unlimitedTime = unlimited; }
    // Set before beginRun(): the clock shows nothing until its first tick (otherwise
    // the full time from the load on).
    void setClockEmptyUntilFirstTick(bool empty) { m_clockEmptyUntilFirstTick = empty; }
    // Set before beginRun(): this task widget takes mouse clicks already during the
    // countdown (it stays under the countdown box); the rest of the window takes none.
    void setCountdownInput(QWidget* widget) { m_countdownInput = widget; }
    // Set before beginRun(): the menu strip's shape and button ids.
    void setMenuStripShape(const MenuStripShape& shape);
    const MenuStripShape& menuStripShape() const { return m_strip; }
    // Scores the run; the timers have stopped. Called once per run.
    virtual RunOutcome scoreRun() = 0;
public:
    // A family whose results live in its run window shows them here (its review).
    virtual void showOutcome(const RunOutcome& outcome) { }
protected:

    // The evaluation road: marks the run ended (once), stops every timer, scores and
    // hands the outcome to the module. Later calls do nothing.
    void finishRun();
    void setClockTextVisible(bool visible);
    TestModuleBase& module() { return m_module; }
    QColor backgroundColour() const { return m_background; }
    void setBackgroundColour(const QColor& colour);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void layOutFullScreen();
    void layOut(const QRect& geometry);
    void createMenuButtons();

    TestModuleBase& m_module;
    RunClock m_clock;
    // Weak: the family's timers are destroyed before this frame's destructor runs.
    QList<QPointer<RunTimer>> m_timers;
    // The input cover and the blocking waits (a child of this window).
    BlockingWait* m_wait = nullptr;
    QColor m_background { 224, 224, 224 };
    KeyState m_keys;
    std::unique_ptr<PlaySequence> m_sequence;
    bool m_unlimitedTime = false;
    bool m_clockEmptyUntilFirstTick = false;
    QPointer<QWidget> m_countdownInput;
    MenuStripShape m_strip;
    JoystickPolling m_joystickPolling = JoystickPolling::WithTheRun;
};

} // namespace cv
