#pragma once
// The window system's input queue as the event loop takes it, for the widgets tests:
// input queued asynchronously (the turns of input kept during a blocking wait, each asked
// for with a posted event in the pass before) takes effect here. Virtual time takes it
// between two ticks (VirtualTimers::setBetweenTicks), as the program's event loop does
// between two timers.
#include <QEventLoop>

#include <functional>

namespace cv::test {

// Takes the queued input, unless the event loop running now takes no user input. Outside
// any event loop it makes the passes of one, as QEventLoop makes them (every posted event,
// deferred deletes too, then the queued input; not Qt's own timers), until a pass has taken
// no turn of kept input and nothing is left queued; inside one (a box's) that loop makes
// its own passes.
void takeQueuedInput();

// Runs `afterPass` after each pass that takeQueuedInput makes outside any event loop, for
// as long as it lives: a case moves virtual time on there as a busy machine's passes take
// time, or makes input between two passes.
class AfterEachPass {
public:
    explicit AfterEachPass(std::function<void()> afterPass);
    ~AfterEachPass();
    AfterEachPass(const AfterEachPass&) = delete;
    AfterEachPass& operator=(const AfterEachPass&) = delete;
};

// Runs a local event loop that takes no user input, as a play does while it waits for a
// sound the read-ahead has not reached: timers fire, and `eachTurn` runs on every turn of
// the loop until it returns false. The queued input stays queued meanwhile, also when
// virtual time moves on inside it.
void runLoopWithoutUserInput(const std::function<bool()>& eachTurn);

} // namespace cv::test
