#pragma once
// A wait that blocks the program inside a run window (a sound played to its end, a panel
// that lets no event through), and the cover that keeps input off the window.
//
// While a wait lasts the window takes no input, and neither its keyboard shortcuts, but
// the keys, clicks and pointer moves that come are kept in their order, taken before any
// widget sees them (so the release of a press made before the wait waits too); the run's
// running timers may be held with it. When it is over the kept events take effect one at
// a time, as a message queue gives them: each in a pass of the event loop of its own, once
// the loop has come back from everything the one before it started (a box it closed has
// returned, the step that opened the box has finished), and only in a loop that takes user
// input. No tick of the run comes before them: the running timers are held from the wait's
// end (those the wait held, from its start), and so is a timer that a kept event's step
// starts; all run again as the last kept event's turn comes, so they also run under a box
// it opens. Input that comes to the window before the last turn is kept behind the rest. A
// press takes effect as the window system made it, a double click or a plain press,
// whatever Qt has made of the presses since. Each takes effect where the
// same live event would: a key on the focus of the modal box open then, or else of the
// run window; a click on the window under the pointer, and on nothing when a box blocks
// that window; a release, and a drag, on the window its press went to. A kept step that
// begins another wait leaves the rest to that wait's end; nothing kept takes effect once
// the run has ended.
//
// Without a wait the same cover blocks input and keeps none (the countdown, the ended run);
// the drag and release of a press made before it still reach the pressed control.
#include "core/RunTimer.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QInputEvent;
class QWidget;
class QWindow;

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

    // The posted event that asks for the next kept event's turn in the event loop's next
    // pass (an event loop sends it with the other posted events).
    static constexpr QEvent::Type NextTurnEvent = QEvent::Type(QEvent::User + 0x5457);

    // `window` is the run window.
    BlockingWait(QWidget& window, Run run);
    ~BlockingWait() override;

    // Blocks or allows input without keeping any; either ends a wait's keeping, and the
    // timers it held run again.
    void setBlocked(bool blocked);
    // True while the window takes no input.
    bool blocked() const;

    enum class Timers { Hold, RunOn };
    // Begins a wait (a wait already under way goes on, holding these timers too). A window
    // that takes no input (the countdown) keeps none either. Nothing after the run's end.
    void begin(Timers timers);
    void end();
    bool active() const { return m_active; }
    // A timer of the run has been started.
    void timerStarted();
    // The run has ended: what was kept is dropped and no held timer comes back; a wait the
    // run ended in leaves the window taking no input.
    void drop();
    // The window's size changed.
    void fitToWindow();

protected:
    // While input is kept or blocked, the window system's input to the run window stops
    // here, before any widget sees it (and is kept while input is kept): also a release
    // whose press came before the wait reaches its control only after the wait.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept;

    void keep(const QInputEvent& event);
    void showShield(bool shown);
    // Watches the application's events while the window's input is kept or blocked.
    void updateWatching();
    // The last kept event has had its turn (or none was kept): the held timers run again
    // and the window takes its input again.
    void finishKeeping();
    // Asks for the next kept event's turn in the event loop's next pass.
    void askTurn();
    // The pass has come: the window system's input queue gets the turn, so that it comes
    // in order with the input around it and only in a loop that takes user input.
    void queueTurn();
    // A turn has come: the oldest kept event takes effect.
    void takeTurn();
    void replay(const Kept& event);
    // Sets Qt's double-click state so that it takes a kept press as the window system made it.
    static void classifyPress(const Kept& event);

    QWidget& m_window;
    Run m_run;
    InputShield* m_shield = nullptr;
    std::unique_ptr<InputTurns> m_turns;
    bool m_active = false;
    // Input to the window is kept: during a wait, and after it until the last kept event's
    // turn, so that input that comes meanwhile is kept behind what came earlier.
    bool m_keeping = false;
    std::deque<Kept> m_kept;
    // A turn has been asked for and has not come yet.
    bool m_turnAsked = false;
    // Kept events being handed to Qt: they pass the filter.
    int m_replaying = 0;
    QList<RunTimer*> m_held;
    // Where the window system's pointer was when the cover last went up, and whether the
    // next turn sets it back there, so that the kept moves take effect as moves.
    QPointF m_pointerBefore;
    bool m_pointerToReset = false;
    // The window a kept press went to: its drag and release go there too.
    QPointer<QWindow> m_pressWindow;
    // The application's events are watched for the window's input.
    bool m_watching = false;
};

} // namespace cv
