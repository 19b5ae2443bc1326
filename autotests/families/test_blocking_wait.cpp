// The blocking wait on a window of its own: a clock timer the wait holds, an answer box
// whose Enter may open a real message box, and a button. Input is sent as the window
// system sends it, to the window's QWindow; the event loop runs as virtual time moves on,
// taking the window system's queued input between ticks.
#include "families/common/BlockingWait.h"
#include "families/common/ClickLabel.h"
#include "QueuedInput.h"
#include "UnderTheBox.h"
#include "VirtualTimers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyleHints>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <optional>
#include <qpa/qwindowsysteminterface.h>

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
                if (boxAt)
                    box.move(*boxAt);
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
    std::optional<QPoint> boxAt; // where the answer's box opens, when set
    bool clockRanAtTheAnswer = false;
    std::function<void()> onAnswer;
    QStringList log;
};

// What was typed in the wait takes effect before the clock's tick that fell in it; the
// window takes nothing while the wait lasts, and the clock stands until the last kept
// event's turn.
TEST_F(BlockingWaitTest, TheKeptInputTakesEffectBeforeTheTickThatFellDueInTheWait)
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
    EXPECT_EQ(log, (QStringList { QStringLiteral("answer 42"), QStringLiteral("tick") }));
    EXPECT_FALSE(clockRanAtTheAnswer) << "the clock ran while kept input was left";
    EXPECT_EQ(QApplication::focusWidget(), answer) << "the focus is back where it was";
    timers->advance(1000);
    EXPECT_EQ(log.count(QStringLiteral("tick")), 2) << "the clock goes on on its beat";
}

// "7 Enter Enter Enter" typed in the wait, each Enter answering and opening a box: the
// second Enter closes the box, and the third takes effect only once the step that opened
// the box has finished, never inside it.
TEST_F(BlockingWaitTest, EachKeptEventTakesEffectOnceTheStepTheOneBeforeStartedHasFinished)
{
    boxOnAnswer = true;
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("7\n\n\n"));
    UnderTheBox boxes;
    wait->end();
    timers->advance(0);
    const QStringList steps = log.filter(QRegularExpression(QStringLiteral("^(answer|box)")));
    ASSERT_GE(steps.size(), 3) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(steps.mid(0, 3),
        (QStringList { QStringLiteral("answer 7"), QStringLiteral("box closed"), QStringLiteral("answer ") }));
    EXPECT_EQ(boxes.mostOpenAtOnce, 1);
    EXPECT_EQ(boxes.opened.size(), 2);
}

// "12 Enter 34 Enter 56" typed in the wait: 12 is answered and its box opens; 34 and Enter
// go into the box, and Enter answers it; what follows goes to the window again once the
// box has closed. The clock stands until the kept input is through.
TEST_F(BlockingWaitTest, InputTypedAheadGoesIntoTheBoxAKeptStepOpensThenBackToTheWindow)
{
    boxOnAnswer = true;
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("12\n34\n56"));
    // A box left open is closed after a while, so the case ends either way.
    UnderTheBox boxes([&](QMessageBox*) { timers->advance(100); });
    wait->end();
    timers->advance(0);
    EXPECT_FALSE(clockRanAtTheAnswer);
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList { QStringLiteral("answer 12") });
    EXPECT_EQ(log.count(QStringLiteral("tick")), 0) << "the clock ran under the box before the kept input";
    EXPECT_EQ(boxes.opened.size(), 1);
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept Enter does not answer the box";
    EXPECT_EQ(answer->text(), QStringLiteral("56")) << "what follows the box goes to the window";
}

// A box that the last kept events open waits for the user: the clock runs under it.
TEST_F(BlockingWaitTest, TheClockRunsUnderABoxTheLastKeptEventsOpen)
{
    boxOnAnswer = true;
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("12\n"));
    int turnsUnderTheBox = 0;
    UnderTheBox boxes(
        [&](QMessageBox*) {
            ++turnsUnderTheBox;
            timers->advance(100);
        },
        40);
    wait->end();
    timers->advance(0);
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList { QStringLiteral("answer 12") });
    EXPECT_EQ(boxes.closedByTheCase, 1) << "the box did not wait for the user";
    EXPECT_GE(log.count(QStringLiteral("tick")), 2) << "the clock stood under the box (" << turnsUnderTheBox
                                                    << " turns of its loop)";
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

// The held clock's tick that fell in the wait plays a sound the read-ahead has not reached:
// the kept input has taken effect before it, and what is typed while that play waits (the
// window system queues it) comes after the play, not inside its wait.
TEST_F(BlockingWaitTest, AHeldTickThatWaitsForASoundComesAfterTheKeptInputAndGetsNoInputInItsWait)
{
    bool cameDuringTheSound = false;
    bool played = false;
    QStringList answersBeforeTheSound;
    QObject::connect(&clockTimer, &RunTimer::timeout, [&] {
        if (played)
            return;
        played = true;
        answersBeforeTheSound = log.filter(QStringLiteral("answer"));
        int turns = 0;
        runLoopWithoutUserInput([&] {
            if (turns == 1) {
                for (Qt::Key key : { Qt::Key_8, Qt::Key_Return }) {
                    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                        window.windowHandle(), QEvent::KeyPress, key, {}, QString(QLatin1Char(key == Qt::Key_8 ? '8' : '\r')));
                    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                        window.windowHandle(), QEvent::KeyRelease, key, {}, QString(QLatin1Char(key == Qt::Key_8 ? '8' : '\r')));
                }
            }
            timers->advance(100);
            cameDuringTheSound = cameDuringTheSound || log.filter(QStringLiteral("answer")).size() > 1;
            return ++turns < 10;
        });
    });
    timers->advance(500);
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("7\n"));
    timers->advance(1000); // the tick due at 1000 falls in the wait
    wait->end();
    timers->advance(0);
    ASSERT_TRUE(played);
    EXPECT_EQ(answersBeforeTheSound, QStringList { QStringLiteral("answer 7") });
    EXPECT_FALSE(cameDuringTheSound) << "input came while the tick's sound was awaited";
    timers->advance(0);
    EXPECT_EQ(log.filter(QStringLiteral("answer")), (QStringList { QStringLiteral("answer 7"), QStringLiteral("answer 8") }));
}

// A press made before the wait, released in it off every window of the program: the
// window system gives such a release to the window of its press, so after the wait the
// button comes up, without a click.
TEST_F(BlockingWaitTest, AReleaseInTheWaitOffEveryWindowComesUpOnThePressedButton)
{
    QWindow* handle = window.windowHandle();
    const QPoint pos = button->geometry().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, pos);
    ASSERT_TRUE(button->isDown());
    wait->begin(BlockingWait::Timers::RunOn);
    const QPoint offEveryWindow = handle->mapFromGlobal(QPoint(-40, -40));
    ASSERT_FALSE(QGuiApplication::topLevelAt(QPoint(-40, -40)));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, offEveryWindow);
    wait->end();
    timers->advance(0);
    EXPECT_FALSE(button->isDown()) << "the button was left drawn pressed";
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
}

// A kept press whose release came live after its wait; then, in a later wait, Enter (which
// opens a box) and a click, without a move, where the box's OK will be: the kept click
// goes to the window under the pointer by then, and answers the box.
TEST_F(BlockingWaitTest, AKeptClickGoesToTheBoxUnderThePointerAfterAKeptPressReleasedLive)
{
    QWindow* handle = window.windowHandle();
    const QPoint pos = button->geometry().center();
    wait->begin(BlockingWait::Timers::RunOn);
    QTest::mousePress(handle, Qt::LeftButton, {}, pos);
    wait->end();
    timers->advance(0);
    ASSERT_TRUE(button->isDown());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, pos);
    ASSERT_EQ(log, QStringList { QStringLiteral("click") });

    // Where the box's OK will be: the same box, opened at the same place.
    boxOnAnswer = true;
    boxAt = window.mapToGlobal(QPoint(120, 90));
    QPoint okAt;
    {
        QMessageBox probe(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Right!"), QMessageBox::Ok,
            &window);
        probe.move(*boxAt);
        probe.show();
        QAbstractButton* ok = probe.button(QMessageBox::Ok);
        okAt = ok->mapToGlobal(ok->rect().center());
    }
    window.activateWindow();
    takeQueuedInput();
    ASSERT_TRUE(window.isActiveWindow());
    answer->setFocus(); // the click gave it to the button
    ASSERT_TRUE(window.rect().contains(window.mapFromGlobal(okAt)));
    // The pointer is there before the wait; the click comes in it.
    QTest::mouseMove(handle, window.mapFromGlobal(okAt));
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("5\n"));
    QTest::mouseClick(handle, Qt::LeftButton, {}, window.mapFromGlobal(okAt));
    UnderTheBox boxes;
    wait->end();
    timers->advance(0);
    EXPECT_EQ(boxes.opened.size(), 1) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept click did not answer the box";
    EXPECT_TRUE(log.contains(QStringLiteral("box closed")));
    EXPECT_EQ(log.count(QStringLiteral("click")), 1) << "the kept click went to the window under the box";
}

// The window's keyboard shortcuts act on no key of a wait; the kept key acts after it, as
// the live key would.
TEST_F(BlockingWaitTest, AShortcutOfTheWindowActsOnlyAfterTheWait)
{
    QShortcut shortcut(QKeySequence(Qt::Key_F5), &window);
    QObject::connect(&shortcut, &QShortcut::activated, [this] { log << QStringLiteral("shortcut"); });
    QTest::keyClick(window.windowHandle(), Qt::Key_F5);
    ASSERT_EQ(log, QStringList { QStringLiteral("shortcut") }) << "the shortcut does not act live";
    log.clear();
    wait->begin(BlockingWait::Timers::Hold);
    QTest::keyClick(window.windowHandle(), Qt::Key_F5);
    EXPECT_TRUE(log.isEmpty()) << "the shortcut acted in the wait";
    wait->end();
    timers->advance(0);
    EXPECT_EQ(log.filter(QStringLiteral("shortcut")), QStringList { QStringLiteral("shortcut") });
}

// The pointer moved in the wait, once, over a control that follows it: the move reaches
// the control after the wait, from where the pointer was when the wait began.
TEST_F(BlockingWaitTest, APointerMoveInTheWaitReachesTheControlUnderItAfterTheWait)
{
    class Tracker : public QWidget {
    public:
        using QWidget::QWidget;
        QList<QPoint> moves;

    protected:
        void mouseMoveEvent(QMouseEvent* event) override { moves << event->position().toPoint(); }
    };
    auto* tracker = new Tracker(&window);
    tracker->setGeometry(220, 50, 150, 150);
    tracker->setMouseTracking(true);
    tracker->show();
    QWindow* handle = window.windowHandle();
    QTest::mouseMove(handle, QPoint(300, 20));
    wait->begin(BlockingWait::Timers::Hold);
    QTest::mouseMove(handle, QPoint(300, 120));
    EXPECT_TRUE(tracker->moves.isEmpty()) << "the move came in the wait";
    wait->end();
    timers->advance(0);
    EXPECT_EQ(tracker->moves, QList<QPoint> { QPoint(80, 70) });
}

// Clicks on a label, each press and release as the window system sends it with its own
// time, before the wait, in it, or during the turns of the input kept in it: a press the
// window system made the second of a double click stays one (it clicks nothing), a plain
// press stays plain, wherever Qt's own double-click state stands by the time it is made
// again.
TEST_F(BlockingWaitTest, AKeptPressStaysTheDoubleClickOrThePlainPressItWasMadeAs)
{
    auto* label = new ClickLabel(QStringLiteral("cell"), &window);
    label->setGeometry(220, 50, 120, 40);
    label->show();
    int clicks = 0;
    QObject::connect(label, &ClickLabel::clicked, [&] { ++clicks; });
    QWindow* handle = window.windowHandle();
    const QPointF at = label->geometry().center();
    const ulong doubleClickTime = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // Times far after any other case's presses.
    ulong now = 1000000000UL;

    enum class When { Before, InTheWait, InTheTurns };
    struct Case {
        const char* name;
        std::vector<When> presses;
        ulong apart; // ms from one press to the next
        int clicks;
    };
    const ulong close = 100;
    const ulong far = doubleClickTime + 100;
    const Case cases[] = {
        { "a double click before the wait", { When::Before, When::Before }, close, 1 },
        { "a double click whose second press falls in the wait", { When::Before, When::InTheWait }, close, 1 },
        { "a double click in the wait", { When::InTheWait, When::InTheWait }, close, 1 },
        { "a double click whose first press falls in the wait, the second in the turns",
            { When::InTheWait, When::InTheTurns }, close, 1 },
        { "a triple click whose last two presses fall in the wait", { When::Before, When::InTheWait, When::InTheWait },
            close, 2 },
        { "a triple click whose last press falls in the wait", { When::Before, When::Before, When::InTheWait }, close,
            2 },
        { "a triple click whose last press falls in the turns",
            { When::Before, When::InTheWait, When::InTheTurns }, close, 2 },
        { "two clicks further apart than a double click, the second in the wait", { When::Before, When::InTheWait },
            far, 2 },
        { "two clicks further apart than a double click, both in the wait", { When::InTheWait, When::InTheWait }, far,
            2 },
    };
    // As QTest sends them, in the application's coordinates, but at the times given.
    auto clickAt = [&](ulong time) {
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress, {}, int(time));
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
            QEvent::MouseButtonRelease, {}, int(time + 20));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        now += 100000;
        bool waiting = false;
        bool ended = false;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const When when = c.presses[i];
            if (when == When::InTheWait && !waiting) {
                wait->begin(BlockingWait::Timers::Hold);
                waiting = true;
            }
            if (when == When::InTheTurns && !ended) {
                // The wait is over and the first kept event has had its turn.
                wait->end();
                ended = true;
                QCoreApplication::processEvents();
            }
            clickAt(now + i * c.apart);
        }
        if (waiting && !ended)
            wait->end();
        timers->advance(0);
        EXPECT_FALSE(wait->blocked());
        EXPECT_EQ(clicks, c.clicks);
    }
}

// The window's input is blocked and allowed again while the input kept in a wait waits for
// its turns: what was kept is dropped, and the clock the wait held goes on.
TEST_F(BlockingWaitTest, ABlockWhileKeptInputWaitsForItsTurnsLeavesNoTimerHeld)
{
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("42\n"));
    timers->advance(1500);
    wait->end();
    ASSERT_FALSE(clockTimer.isActive()) << "the clock ran before the kept input";
    wait->setBlocked(true);
    wait->setBlocked(false);
    timers->advance(0);
    EXPECT_TRUE(clockTimer.isActive()) << "the clock was left held";
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList()) << "kept input came after the block";
    timers->advance(1000);
    EXPECT_GE(log.count(QStringLiteral("tick")), 2);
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
