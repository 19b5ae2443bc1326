#pragma once
// Start-up and shutdown. Start-up is a timed sequence: the title window for 40 steps of
// 100 ms (its photographs light up at the ends of steps 10, 15, 20, 25 and 30), then the program
// loads its settings, add-ons and tables, shows the backdrop and the main window, waits
// 20 more steps and enables the main window. Step k is due k x 100 ms after the title
// is on the screen (its window's first expose; building it and the window system's
// mapping come before), on the monotonic clock: a step that comes late (a busy event
// loop) is caught up at once and does not move the steps after it, so the main window is
// enabled 6 s after the title showed. Each step is one call of tick(), which tests may
// also call directly.
#include "core/ui/StartupWindows.h"
#include "core/MonotonicClock.h"
#include "core/RunTimer.h"
#include "mainwindow/frmMenu.h"
#include "registry/ResultStore.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <future>
#include <memory>

namespace cv {

class IniFile;

struct StartOptions {
    QString programFolder;
    // Asked when the screen is not at 96 dpi; false ends the program.
    std::function<bool()> askContinueWithoutNormalDpi;
    std::function<bool()> isNormalDpi;
    bool useTimer = true; // tests drive tick() themselves
    // The clock the steps are due on and the timers that wake the start-up; the steady
    // clock and precise Qt timers when not given.
    std::shared_ptr<MonotonicClock> clock;
    std::shared_ptr<TimerFactory> timers;
};

class ProgramStart : public QObject {
    Q_OBJECT
public:
    static constexpr int TitleSteps = 40;
    static constexpr int ClosingSteps = 20;
    static constexpr int StepMs = 100;
    // A title the window system has not reported on the screen this long after it was
    // shown to it is taken as shown from that moment (a platform that reports nothing).
    static constexpr int TitleShowLimitMs = 2000;

    explicit ProgramStart(StartOptions options, QObject* parent = nullptr);
    ~ProgramStart() override;

    // Step 1 and 2: the screen question and the title window. False when the user
    // chose to end the program.
    bool begin();
    // One 100 ms step.
    void tick();

    bool isFinished() const { return m_finished; }
    int step() const { return m_step; }
    // True once the steps count: the title is on the screen.
    bool isCounting() const { return m_counting; }
    // Waits until the result store, read on its own thread while the title shows, has
    // been read.
    void waitForStoreRead() const;

    frmTitleCV* title() const { return m_title; }
    frmBackground* background() const { return m_background; }
    frmMenu* menu() const { return m_menu; }
    frmIcon* icon() const { return m_icon; }

signals:
    void finished();

private:
    void loadProgram();
    void showMainWindows();
    void finish();
    // The steps count from `startMs` on.
    void startCounting(qint64 startMs);
    // Runs every step that is due by now, then waits for the next one.
    void runDueSteps();

    StartOptions m_options;
    std::unique_ptr<TimerBackend> m_timer;
    qint64 m_startMs = 0;
    qint64 m_titleAskedMs = 0;
    bool m_counting = false;
    int m_step = 0;
    bool m_finished = false;
    QString m_storeMessage;
    // The result store, read on a thread of its own while the title shows.
    struct StoreRead {
        QString folder;
        std::unique_ptr<ResultStore> store;
        StoreLoadStatus status;
    };
    std::future<StoreRead> m_storeRead;
    QPointer<frmTitleCV> m_title;
    QPointer<frmBackground> m_background;
    QPointer<frmMenu> m_menu;
    QPointer<frmIcon> m_icon;
};

// Ends the program in order: gives the display its resolution back, removes the
// backdrop, writes the settings and leaves the event loop. Installed as the program's
// ExitProgram handler by the start-up.
void ExitProgramNow();

// The running start-up object (for ExitProgram and the windows); null before start.
ProgramStart* currentProgram();

// True when the screen runs at 96 logical dpi.
bool IsNormalDpi();

} // namespace cv
