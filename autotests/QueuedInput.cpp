#include "QueuedInput.h"

#include "families/common/BlockingWait.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace cv::test {

namespace {
int loopsWithoutUserInput = 0;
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
    // Here no event loop runs: its passes are made here, each taking the asks for a turn
    // of kept input that were posted, then the queued input, until nothing is left.
    for (int pass = 0; pass < 100000; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, BlockingWait::NextTurnEvent);
        if (!QWindowSystemInterfacePrivate::windowSystemEventsQueued())
            return;
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
    }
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
