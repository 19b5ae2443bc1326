// The program's message boxes over a window that the program unloads while the box is
// open: the box that a result could not be saved, the main window's notice and the
// joystick control's refusal, each as the program's own wiring opens it. The window
// outlives its box (its loop returns into a window that still lives) and goes once the
// box has closed.
#include "ProgramStarted.h"
#include "core/ProgramState.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/WindowWaits.h"
#include "joystick/FakeJoystickBackend.h"
#include "joystick/PelJoystick.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace cv;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ProgramBoxes : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<ProgramStart> start;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        start = test::startedProgram(dir.path());
        ASSERT_TRUE(start && start->menu());
    }

    struct Seen {
        bool boxShown = false;
        QString text;
        bool windowLivedUnderTheBox = false;
        bool boxLivedOn = false;
    };

    // Opens a window, lets `open` open a box over it and, inside the box's own loop, asks
    // for the window's unload (`boxes` as an abort does or not) and runs the deletions that
    // loop would run; then the user answers OK if the box is still there.
    Seen unloadUnderTheBox(const std::function<void(QWidget* window)>& open, OpenBoxes boxes)
    {
        Seen seen;
        QPointer<QWidget> window = new QWidget;
        window->resize(300, 200);
        window->show();
        QApplication::setActiveWindow(window);
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.boxShown = true;
            seen.text = box->text();
            UnloadWhenFree(window, boxes);
            flushDeletes();
            seen.windowLivedUnderTheBox = !window.isNull();
            seen.boxLivedOn = !box.isNull() && box->isVisible();
            if (seen.boxLivedOn)
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        open(window);
        EXPECT_FALSE(window.isNull()) << "back in the window's handler";
        flushDeletes();
        EXPECT_TRUE(window.isNull()) << "the window goes once its box has closed";
        return seen;
    }
};

TEST_F(ProgramBoxes, AWindowOutlivesEachOfTheProgramsBoxes)
{
    const struct {
        const char* name;
        std::function<void(QWidget*)> open;
        QString text;
    } places[] = {
        { "result not saved",
            [this](QWidget*) {
                // The result store's file cannot be replaced: the booking reports it.
                const QString store = resultStore().filePath();
                QFile::remove(store);
                ASSERT_TRUE(QDir().mkpath(store));
                testRunner().BookResult(0, 60, 50.0f);
                QDir(store).removeRecursively();
            },
            QStringLiteral("could not be saved") },
        { "main window notice",
            [](QWidget* window) {
                program().SelectedTest = -1;
                ButtonClick(window, 4);
            },
            QStringLiteral("Please first select the test you want to run!") },
        { "joystick refusal",
            [](QWidget* window) {
                FakeJoystickBackend backend;
                auto* joystick = new PelJoystick(backend, window);
                joystick->setJoystickID(-1);
                delete joystick;
            },
            QStringLiteral("Invalid Property Value") },
    };
    for (const auto& place : places) {
        for (const OpenBoxes boxes : { OpenBoxes::Keep, OpenBoxes::Close }) {
            SCOPED_TRACE(std::string(place.name) + (boxes == OpenBoxes::Close ? ", closed" : ", kept"));
            const Seen seen = unloadUnderTheBox(place.open, boxes);
            ASSERT_TRUE(seen.boxShown);
            EXPECT_TRUE(seen.text.contains(place.text)) << seen.text.toStdString();
            EXPECT_TRUE(seen.windowLivedUnderTheBox);
            // An abort closes the box at once; otherwise it waits for the user.
            EXPECT_EQ(seen.boxLivedOn, boxes == OpenBoxes::Keep);
        }
    }
}

} // namespace
