// The blocking wait on a window of its own: a clock timer the wait holds, an answer box
// whose Enter may open a real message box, and a button. Input is sent as the window
// system sends it: keys to the focus, mouse events to the window's QWindow.
#include "families/common/BlockingWait.h"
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
            answer->clear();
            if (boxOnAnswer) {
                QMessageBox box(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Right!"),
                    QMessageBox::Ok, &window);
                openBox = &box;
                box.exec();
                log << QStringLiteral("box closed");
            }
        });
        clockTimer.attach(*timers);
        clockTimer.setInterval(1000);
        QObject::connect(&clockTimer, &RunTimer::timeout, [this] { log << QStringLiteral("tick"); });
        wait = new BlockingWait(window, *timers,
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

    void type(const QString& keys)
    {
        for (QChar c : keys) {
            QWidget* focus = QApplication::focusWidget();
            if (c == QLatin1Char('\n'))
                QTest::keyClick(focus ? focus : &window, Qt::Key_Return);
            else
                QTest::keyClick(focus ? focus : &window, c.toLatin1());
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
    QPointer<QMessageBox> openBox;
    QStringList log;
};

// The held clock runs again, its tick that fell in the wait first, before what was typed
// meanwhile takes effect; the window takes nothing while the wait lasts.
TEST_F(BlockingWaitTest, HeldTimersRunAgainBeforeTheKeptInputTakesEffect)
{
    timers->advance(500);
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("42\n"));
    timers->advance(1500); // the tick due at 1000 falls in the wait
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(answer->text().isEmpty());
    wait->end();
    timers->advance(0);
    EXPECT_EQ(log, (QStringList { QStringLiteral("tick"), QStringLiteral("answer 42") }));
    EXPECT_EQ(QApplication::focusWidget(), answer) << "the focus is back where it was";
    timers->advance(1000);
    EXPECT_EQ(log.count(QStringLiteral("tick")), 2) << "the clock goes on on its beat";
}

// "12 Enter 34 Enter" and more typed in the wait: 12 is answered and its box opens with the
// clock running under it; 34 and Enter go into the box, and Enter answers it; what follows
// goes to the window again once the box has closed.
TEST_F(BlockingWaitTest, InputTypedAheadGoesIntoTheBoxAKeptStepOpensThenBackToTheWindow)
{
    boxOnAnswer = true;
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("12\n34\n56"));
    bool clockRanUnderTheBox = false;
    // Its timers go with the case, whatever happens.
    QObject caseTimers;
    // Inside the box's loop, as soon as it shows: the clock's time goes on.
    QTimer::singleShot(0, &caseTimers, [&] {
        if (!openBox)
            return;
        const int before = int(log.count(QStringLiteral("tick")));
        timers->advance(3000);
        clockRanUnderTheBox = log.count(QStringLiteral("tick")) == before + 3;
        // A box the kept input did not answer is closed here, so the test ends either way.
        QTimer::singleShot(200, &caseTimers, [&] {
            if (openBox && openBox->isVisible()) {
                log << QStringLiteral("closed by the test");
                openBox->close();
            }
        });
    });
    wait->end();
    timers->advance(0);
    EXPECT_TRUE(clockRanUnderTheBox) << "the clock stood still under the box";
    EXPECT_EQ(log.filter(QStringLiteral("answer")), QStringList { QStringLiteral("answer 12") });
    EXPECT_TRUE(log.contains(QStringLiteral("box closed")));
    EXPECT_FALSE(log.contains(QStringLiteral("closed by the test"))) << "the kept Enter answers the box";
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

// The run ends while input is kept: none of it comes, no held timer comes back, and the
// window stays closed to input.
TEST_F(BlockingWaitTest, TheEndOfTheRunDropsWhatWasKept)
{
    wait->begin(BlockingWait::Timers::Hold);
    type(QStringLiteral("7\n"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    ended = true;
    wait->drop();
    wait->end();
    timers->advance(5000);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(wait->blocked());
}

} // namespace
} // namespace cv::test
