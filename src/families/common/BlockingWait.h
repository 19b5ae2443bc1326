#pragma once
// A wait that blocks the program inside a run window (a sound played to its end, a panel
// that lets no event through), and the cover that keeps input off the window.
//
// While a wait lasts the window takes no input, but the keys, clicks and pointer moves
// that come are kept in their order, taken before any widget sees them (so the release
// of a press made before the wait waits too); the run's running timers may be held with
// it. When it is over the held timers run again at once (a tick that fell in the wait is
// due), and the kept events go back into the window system's input queue, one turn each
// behind whatever input came before. Each takes effect when its turn comes, where the
// same live event would: a key on the focus of the modal box open then, or else of the
// run window; a click on what is under the pointer, and on nothing when a box blocks the
// window there; a release on the control its press went to. Their turns come only in a
// loop that takes user input, never in one that waits without it. A kept step that
// begins another wait leaves the rest to that wait's end; nothing kept takes effect once
// the run has ended.
//
// Without a wait the same cover blocks input and keeps none (the countdown, the ended run);
// the drag and release of a press made before it still reach the pressed control.
#include "core/RunTimer.h"

#include <QList>
#include <QObject>
#include <QPointF>

#include <deque>
#include <functional>
#include <memory>

class QInputEvent;
class QWidget;

namespace cv {

class InputShield;
class InputTurns;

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

    // `window` is the run window.
    BlockingWait(QWidget& window, Run run);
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
    // While the cover is on, the window system's input to the run window stops here, before
    // any widget sees it (and is kept while the cover keeps input): also a release whose
    // press came before the wait reaches its control only after the wait.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep(const QInputEvent& event);
    void showShield(bool shown);
    void stopKeeping();
    // Asks the window system for a turn for each kept event that has none yet.
    void queueTurns();
    // A turn has come: the oldest kept event takes effect.
    void takeTurn();

    QWidget& m_window;
    Run m_run;
    InputShield* m_shield = nullptr;
    std::unique_ptr<InputTurns> m_turns;
    bool m_active = false;
    // The cover keeps input: during a wait, and after it until the first kept event's turn,
    // so that input queued before the wait's end is kept behind what came earlier.
    bool m_keeping = false;
    struct Kept;
    std::deque<Kept> m_kept;
    // Turns asked for and not come yet.
    int m_turnsQueued = 0;
    QList<RunTimer*> m_held;
    // Where the window system's pointer was when the cover began to keep input.
    QPointF m_pointerBefore;
    // The application's events are watched for the window's input while the cover is on.
    bool m_watching = false;
};

} // namespace cv
