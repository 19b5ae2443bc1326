// The blocking wait on a window of its own: a clock timer the wait holds, an answer box
// whose Enter may open a real message box, and a button. Input is sent as the window
// system sends it, to the window's QWindow; the event loop runs as virtual time moves on,
// taking the window system's queued input between ticks.
#include "families/common/BlockingWait.h"
#include "QueuedInput.h"
#include "UnderTheBox.h"
#include "VirtualTimers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace cv::test {
namespace {

class BlockingWaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        answer = new QLineEdit(&window);
        answer->setGeometry(10, 10, 200, 24);
        button = new QPushButton(QStringLiteral("Next"), &window);
        button->setGeometry(10, 50, 100, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { log << QStringLiteral("click"); });
        QObject::connect(answer, &QLineEdit::returnPressed, [this] {
            log << QStringLiteral("answer ") + answer->text();
            clockRanAtTheAnswer = clockTimer.isActive();
            answer->clear();
            if (onAnswer)
                onAnswer();
            if (boxOnAnswer) {
                QMessageBox box(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Right!"),
                    QMessageBox::Ok, &window);
                box.exec();
                log << QStringLiteral("box closed");
            }
        });
        clockTimer.attach(*timers);
        clockTimer.setInterval(1000);
        QObject::connect(&clockTimer, &RunTimer::timeout, [this] { log << QStringLiteral("tick"); });
        wait = new BlockingWait(window,
            { [this] {
                 QList<RunTimer*> held;
                 if (clockTimer.hold(timers->clock()->nowMs()))
                     held << &clockTimer;
                 return held;
             },
                [this](const QList<RunTimer*>& held) {
                    for (RunTimer* t : held)
                        t->resume(timers->clock()->nowMs());
                },
                [this] { return ended; } });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        answer->setFocus();
        clockTimer.start();
    }

    // Keys to the window, as the window system sends them.
    void type(const QString& keys)
    {
        for (QChar c : keys) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(window.windowHandle(), Qt::Key_Return);
            else
                QTest::keyClick(window.windowHandle(), c.toLatin1());
        }
    }

    std::shared_ptr<VirtualTimers> timers = std::make_shared<VirtualTimers>();
    QWidget window;
    QLineEdit* answer = nullptr;
    QPushButton* button = nullptr;
    RunTimer clockTimer;
    BlockingWait* wait = nullptr;
    bool ended = false;
    bool boxOnAnswer = false;
    bool clockRanAtTheAnswer = false;
    std::function<void()> onAnswer;
    QStringList log;
};

// The held clock runs again, its tick that fell in the wait due at once, before what was
// typed meanwhile takes effect; the window takes nothing while the wait lasts.
TEST_F(BlockingWaitTest, HeldTimersRunAgainBeforeTheKeptInputTakesEffect)
{
    timers->advance(500);
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("42\n"));
    timers->advance(1500); // the tick due at 1000 falls in the wait
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(answer->text().isEmpty());
    wait->end();
    EXPECT_TRUE(log.isEmpty()) << "the kept input waits for its turn";
    timers->advance(0);
    EXPECT_TRUE(log.contains(QStringLiteral("tick")));
    EXPECT_TRUE(log.contains(QStringLiteral("answer 42")));
    EXPECT_TRUE(clockRanAtTheAnswer) << "the clock was running again when the kept Enter came";
    EXPECT_EQ(QApplication::focusWidget(), answer) << "the focus is back where it was";
    timers->advance(1000);
    EXPECT_EQ(log.count(QStringLiteral("tick")), 2) << "the clock goes on on its beat";
}

// "12 Enter 34 Enter 56" typed in the wait: 12 is answered and its box opens with the clock
// running under it; 34 and Enter go into the box, and Enter answers it; what follows goes
// to the window again once the box has closed.
TEST_F(BlockingWaitTest, InputTypedAheadGoesIntoTheBoxAKeptStepOpensThenBackToTheWindow)
{
    boxOnAnswer = true;
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("12\n34\n56"));
    // A box left open is closed after a while, so the case ends either way.
    UnderTheBox boxes;
    // Inside the box's loop, before its input: a second of the clock passes under it.
    int ticksUnderTheBox = 0;
    onAnswer = [&] {
        QTimer::singleShot(0, [&] {
            if (!QApplication::activeModalWidget())
                return;
            const int before = int(log.count(QStringLiteral("tick")));
            timers->advance(1000);
            ticksUnderTheBox += int(log.count(QStringLiteral("tick"))) - before;
        });
    };
    wait->end();
    timers->advance(0);
    EXPECT_TRUE(clockRanAtTheAnswer);
    EXPECT_EQ(ticksUnderTheBox, 1) << "the clock stood still under the box";
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList { QStringLiteral("answer 12") });
    EXPECT_EQ(boxes.opened.size(), 1);
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept Enter does not answer the box";
    EXPECT_EQ(answer->text(), QStringLiteral("56")) << "what follows the box goes to the window";
}

// A press made in the wait and released after it, both as the window system sends them:
// the button clicks once with the release and is not left down.
TEST_F(BlockingWaitTest, APressKeptInTheWaitClicksWhenItsButtonComesUp)
{
    QWindow* handle = window.windowHandle();
    ASSERT_TRUE(handle);
    const QPoint pos = button->geometry().center();
    wait->begin(BlockingWait::Timers::RunOn);
    QTest::mousePress(handle, Qt::LeftButton, {}, pos);
    EXPECT_FALSE(button->isDown());
    wait->end();
    timers->advance(0);
    EXPECT_TRUE(button->isDown()) << "the kept press took effect";
    EXPECT_TRUE(log.isEmpty()) << "a press alone is no click";
    QTest::mouseRelease(handle, Qt::LeftButton, {}, pos);
    EXPECT_EQ(log, QStringList { QStringLiteral("click") });
    EXPECT_FALSE(button->isDown());
    // The pointer is free again: the next click goes where it is.
    QTest::mouseClick(handle, Qt::LeftButton, {}, pos);
    EXPECT_EQ(log.count(QStringLiteral("click")), 2);
}

// A press made before the wait and released in it: the button stays down through the
// wait and clicks after it, when the release takes effect.
TEST_F(BlockingWaitTest, AReleaseInTheWaitOfAPressBeforeItClicksAfterTheWait)
{
    QWindow* handle = window.windowHandle();
    const QPoint pos = button->geometry().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, pos);
    ASSERT_TRUE(button->isDown());
    wait->begin(BlockingWait::Timers::RunOn);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, pos);
    EXPECT_TRUE(log.isEmpty()) << "a click in the wait";
    wait->end();
    timers->advance(0);
    EXPECT_EQ(log, QStringList { QStringLiteral("click") });
    EXPECT_FALSE(button->isDown());
}

// A box opens between a press and its release, and the user answers it with the mouse:
// the box blocks the window under it, as the window system does, so the release does not
// reach the button; the box takes the click; and the button is left as after the same
// gesture with a live press.
TEST_F(BlockingWaitTest, ABoxBetweenAKeptPressAndItsReleaseBlocksTheReleaseAsForALivePress)
{
    QWindow* handle = window.windowHandle();
    const QPoint pos = button->geometry().center();
    bool down[2] = {};
    QStringList logs[2];
    int closedByTheCase[2] = {};
    for (const bool kept : { false, true }) {
        SCOPED_TRACE(kept ? "pressed in a wait" : "pressed live");
        // Each gesture starts in the active window.
        window.activateWindow();
        takeQueuedInput();
        ASSERT_TRUE(window.isActiveWindow());
        log.clear();
        if (kept)
            wait->begin(BlockingWait::Timers::RunOn);
        QTest::mousePress(handle, Qt::LeftButton, {}, pos);
        if (kept) {
            wait->end();
            timers->advance(0);
        }
        EXPECT_TRUE(button->isDown());
        UnderTheBox boxes;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Note"), QMessageBox::Ok, &window);
        QTimer::singleShot(0, &box, [&] {
            QTest::mouseRelease(handle, Qt::LeftButton, {}, pos);
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
        });
        box.exec();
        down[kept] = button->isDown();
        logs[kept] = log;
        closedByTheCase[kept] = boxes.closedByTheCase;
        // The next gesture starts afresh.
        QTest::mouseClick(handle, Qt::LeftButton, {}, pos);
    }
    EXPECT_EQ(closedByTheCase[0], 0) << "the box did not take the live click";
    EXPECT_EQ(closedByTheCase[1], 0) << "the box did not take the click after the kept press";
    EXPECT_EQ(down[1], down[0]);
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_TRUE(logs[1].isEmpty()) << "the release under the box clicked";
}

// A kept Enter whose step first waits for a sound the read-ahead has not reached (a loop
// that takes no user input) and then opens its box: the rest of the kept input waits
// through the sound and goes into the box, whose Enter it answers.
TEST_F(BlockingWaitTest, AKeptStepThatWaitsForASoundBeforeItsBoxGetsTheRestIntoTheBox)
{
    boxOnAnswer = true;
    bool cameDuringTheSound = false;
    onAnswer = [&] {
        const int answers = int(log.filter(QStringLiteral("answer")).size());
        int turns = 0;
        runLoopWithoutUserInput([&] {
            cameDuringTheSound = cameDuringTheSound || log.filter(QStringLiteral("answer")).size() != answers;
            return ++turns < 10;
        });
    };
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("12\n34\n"));
    UnderTheBox boxes;
    wait->end();
    timers->advance(0);
    EXPECT_FALSE(cameDuringTheSound);
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList { QStringLiteral("answer 12") });
    EXPECT_EQ(boxes.opened.size(), 1);
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept Enter does not answer the box";
    EXPECT_TRUE(answer->text().isEmpty()) << "34 went to the answer box, not into the box";
}

// The held clock's tick that fell in the wait plays a sound the read-ahead has not reached
// when the wait is over: nothing kept comes while that play waits, even as time goes on
// in it; it comes after.
TEST_F(BlockingWaitTest, AHeldTickThatWaitsForASoundGetsNoKeptInputInsideThatWait)
{
    bool cameDuringTheSound = false;
    bool played = false;
    QObject::connect(&clockTimer, &RunTimer::timeout, [&] {
        if (played)
            return;
        played = true;
        int turns = 0;
        runLoopWithoutUserInput([&] {
            timers->advance(100);
            cameDuringTheSound = cameDuringTheSound || !log.filter(QStringLiteral("answer")).isEmpty();
            return ++turns < 10;
        });
    });
    timers->advance(500);
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("7\n"));
    timers->advance(1000); // the tick due at 1000 falls in the wait
    wait->end();
    // Here the tick comes before the kept input's turns (the order of the two is free):
    // the event loop takes no queued input before it.
    VirtualTimers::setBetweenTicks({});
    timers->advance(0);
    VirtualTimers::setBetweenTicks(takeQueuedInput);
    ASSERT_TRUE(played);
    EXPECT_FALSE(cameDuringTheSound) << "the kept input came while the tick's sound was awaited";
    timers->advance(0);
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList { QStringLiteral("answer 7") });
}

// The run ends while input is kept: none of it comes, no held timer comes back, and the
// window stays closed to input.
TEST_F(BlockingWaitTest, TheEndOfTheRunDropsWhatWasKept)
{
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("7\n"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    ended = true;
    wait->drop();
    wait->setBlocked(true);
    wait->end();
    timers->advance(5000);
    timers->advance(0);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(wait->blocked());
}

} // namespace
} // namespace cv::test
