// Shared GoogleTest entry point: one application object for every test, headless.
#include "core/ui/ProgramFonts.h"
#include "QueuedInput.h"
#include "VirtualTimers.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Headless, on a screen of the program's size: 1024 x 768 at 96 dpi.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CORVANA_TEST_DATA_DEFAULT "/offscreen-screen.json");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The program's fonts, as its start-up loads them.
    cv::registerProgramFonts();
    // Between two ticks of virtual time the event loop would take the window system's
    // queued input (the turns of input kept during a blocking wait).
    cv::VirtualTimers::setBetweenTicks(cv::test::takeQueuedInput);
    return RUN_ALL_TESTS();
}
