#include "QueuedInput.h"

#include "families/common/BlockingWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace cv::test {

namespace {
int loopsWithoutUserInput = 0;
std::function<void()> afterEachPass;

// Sees whether a pass took a turn of kept input (the ask for one, or any input event).
class PassWatch : public QObject {
public:
    PassWatch() { qApp->installEventFilter(this); }
    ~PassWatch() override { qApp->removeEventFilter(this); }
    bool turned = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == BlockingWait::NextTurnEvent || event->isInputEvent())
            turned = true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

AfterEachPass::AfterEachPass(std::function<void()> afterPass)
{
    afterEachPass = std::move(afterPass);
}

AfterEachPass::~AfterEachPass()
{
    afterEachPass = {};
}

void takeQueuedInput()
{
    if (loopsWithoutUserInput > 0) {
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // Inside a running event loop (a box's), that loop takes the turns of kept input in
    // its own passes.
    if (QThread::currentThread()->loopLevel() > 0) {
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
        return;
    }
    // Here no event loop runs: its passes are made here, each as an event loop's pass
    // (every posted event, among them the asks for a turn of kept input, queued calls and
    // update requests, the deferred deletes, then the queued input; Qt's own timers are
    // left to the loops a case runs), until a pass takes no turn and nothing is queued.
    static int depth = 0;
    if (depth > 0)
        return;
    ++depth;
    PassWatch watch;
    for (int pass = 0; pass < 100000; ++pass) {
        watch.turned = false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
        if (afterEachPass)
            afterEachPass();
        if (!watch.turned && !QWindowSystemInterfacePrivate::windowSystemEventsQueued())
            break;
    }
    --depth;
}

void runLoopWithoutUserInput(const std::function<bool()>& eachTurn)
{
    QEventLoop loop;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
        if (!eachTurn())
            loop.quit();
    });
    turn.start();
    ++loopsWithoutUserInput;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --loopsWithoutUserInput;
}

} // namespace cv::test
