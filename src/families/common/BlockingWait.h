#pragma once
// A wait that blocks the program inside a run window (a sound played to its end, a panel
// that lets no event through), and the cover that keeps input off the window.
//
// While a wait lasts the window takes no input, but the keys and clicks that come are
// kept in their order; the run's running timers may be held with it. When it is over:
// - the held timers run again first, a tick that fell in the wait at once;
// - one step later the kept input takes effect in its order, each event on what takes
//   input at that moment: a key on the focus, a click on the control under the pointer
//   (a disabled one does nothing). A kept step that opens a box sends what follows into
//   that box (Enter answers it) and, once the box has closed, to the window again;
//   a kept step that begins another wait leaves the rest to that wait's end;
// - a press kept in the wait whose button is still down clicks when the button comes up:
//   the release goes where the press went, as the window system sends it.
// Nothing kept takes effect once the run has ended.
//
// Without a wait the same cover blocks input and keeps none (the countdown, the ended run).
#include "core/RunTimer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QInputEvent;
class QWidget;

namespace cv {

class InputShield;

class BlockingWait : public QObject {
public:
    // What the wait asks of its run.
    struct Run {
        // Holds the timers that are running and gives them back.
        std::function<QList<RunTimer*>()> holdTimers;
        // Resumes those held timers that still live.
        std::function<void(const QList<RunTimer*>&)> resumeTimers;
        std::function<bool()> ended;
    };

    // `window` is the run window; the kept input's step after the wait ticks on `timers`.
    BlockingWait(QWidget& window, TimerFactory& timers, Run run);
    ~BlockingWait() override;

    // Blocks or allows input without keeping any; either ends a wait's keeping.
    void setBlocked(bool blocked);
    // True while the window takes no input.
    bool blocked() const;

    enum class Timers { Hold, RunOn };
    // Begins a wait (a wait already under way goes on, holding these timers too). A window
    // that takes no input (the countdown) keeps none either. Nothing after the run's end.
    void begin(Timers timers);
    void end();
    bool active() const { return m_active; }
    // The run has ended: what was kept is dropped and no held timer comes back; a wait the
    // run ended in leaves the window taking no input.
    void drop();
    // The window's size changed.
    void fitToWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep(const QInputEvent& event);
    void showShield(bool shown);
    void stopKeeping();
    // The step after the wait: the cover goes, then the kept input comes.
    void deliverKept();
    // Sends kept events in order until none is left, a wait begins, the run ends, or the
    // box they went into (`box`, when not null) has closed.
    void deliverInOrder(QWidget* box);
    void deliver(QInputEvent& event, QWidget* box);
    void holdReleaseForPress();
    void releasePressGrab();

    QWidget& m_window;
    Run m_run;
    InputShield* m_shield = nullptr;
    bool m_active = false;
    // The cover keeps input: during a wait, and after it until the kept input has come.
    bool m_keeping = false;
    std::deque<std::unique_ptr<QInputEvent>> m_kept;
    QList<RunTimer*> m_held;
    QPointer<QWidget> m_focusBefore;
    // The kept input's step, after the ticks that fell in the wait.
    RunTimer m_deliverStep;
    // Fires only inside the loop of a box that a kept step opened: the rest goes there.
    QTimer m_intoBox;
    // Where the last kept press went, for its release.
    QPointer<QWidget> m_pressTarget;
    // That press's control holds the pointer until its button comes up.
    QPointer<QWidget> m_pressGrab;
};

} // namespace cv
