// The message service's boxes as the user meets them: Escape and the window's close box
// close an OK box, but a Yes/No question waits for Yes or No; a box the program closes
// answers Dismissed.
#include "core/ui/MessageBoxes.h"
#include "core/ui/WindowWaits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv;

namespace {

enum class Gesture { Escape, CloseBox };

// Sends `gesture` to the open box as the window system delivers it.
void send(QMessageBox* box, Gesture gesture)
{
    QWindow* window = box->windowHandle();
    ASSERT_TRUE(window);
    if (gesture == Gesture::Escape) {
        QTest::keyClick(window, Qt::Key_Escape);
        return;
    }
    // The close request of the window system reaches the window as this event.
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
}

// Runs `open`, which opens one box, and inside the box's loop does `inside` with it.
void insideTheBox(const std::function<void()>& open, const std::function<void(QMessageBox*)>& inside)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        seen = true;
        inside(box);
    });
    open();
    EXPECT_TRUE(seen);
}

struct MessageBoxes : ::testing::Test {
    QWidget window;
    void SetUp() override
    {
        window.resize(300, 200);
        window.show();
    }
};

} // namespace

TEST_F(MessageBoxes, EscapeAndTheCloseBoxDoNothingOnAQuestion)
{
    for (const Gesture gesture : { Gesture::Escape, Gesture::CloseBox }) {
        for (const bool yesIsDefault : { true, false }) {
            for (const QMessageBox::StandardButton chosen : { QMessageBox::Yes, QMessageBox::No }) {
                SCOPED_TRACE(testing::Message() << (gesture == Gesture::Escape ? "Escape" : "close box")
                                                << (yesIsDefault ? ", Yes default" : ", No default") << ", then "
                                                << (chosen == QMessageBox::Yes ? "Yes" : "No"));
                bool openAfterGesture = false;
                BoxAnswer answer = BoxAnswer::Dismissed;
                insideTheBox(
                    [&] {
                        answer = AskYesNoBox(&window, BoxIcon::Question, QStringLiteral("Go on?"), QString(),
                            yesIsDefault);
                    },
                    [&](QMessageBox* found) {
                        QPointer<QMessageBox> box = found;
                        send(box, gesture);
                        if (box)
                            send(box, gesture);
                        openAfterGesture = box && box->isVisible();
                        if (openAfterGesture)
                            QTest::mouseClick(box->button(chosen), Qt::LeftButton);
                    });
                EXPECT_TRUE(openAfterGesture);
                EXPECT_EQ(answer, chosen == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No);
            }
        }
    }
}

TEST_F(MessageBoxes, EscapeAndTheCloseBoxCloseANotice)
{
    for (const Gesture gesture : { Gesture::Escape, Gesture::CloseBox }) {
        SCOPED_TRACE(gesture == Gesture::Escape ? "Escape" : "close box");
        std::optional<bool> openAfterGesture;
        bool returned = false;
        insideTheBox(
            [&] {
                ShowMessageBox(&window, BoxIcon::Information, QStringLiteral("Done."));
                returned = true;
            },
            [&](QMessageBox* found) {
                QPointer<QMessageBox> box = found;
                send(box, gesture);
                openAfterGesture = box && box->isVisible();
                if (*openAfterGesture)
                    box->button(QMessageBox::Ok)->click();
            });
        EXPECT_TRUE(returned);
        EXPECT_EQ(openAfterGesture, std::optional<bool>(false));
    }
}

// The program closes a question when it unloads the window under it (an abort): that
// answers neither Yes nor No.
TEST(MessageBoxClosedByTheProgram, AQuestionIsDismissed)
{
    QPointer<QWidget> window = new QWidget;
    window->show();
    BoxAnswer answer = BoxAnswer::Yes;
    insideTheBox([&] { answer = AskYesNoBox(window, BoxIcon::Question, QStringLiteral("Go on?")); },
        [&](QMessageBox*) { UnloadWhenFree(window, OpenBoxes::Close); });
    EXPECT_EQ(answer, BoxAnswer::Dismissed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
