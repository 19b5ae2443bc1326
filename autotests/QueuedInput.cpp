#include "QueuedInput.h"

#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace cv::test {

namespace {
int loopsWithoutUserInput = 0;
}

void takeQueuedInput()
{
    QWindowSystemInterface::flushWindowSystemEvents(
        loopsWithoutUserInput > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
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
