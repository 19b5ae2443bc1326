#pragma once
// Start-up and shutdown. Start-up is a timed sequence: the title window for 40 steps of
// 100 ms (its photographs light up at the ends of steps 10, 15, 20, 25 and 30), then the program
// loads its settings, add-ons and tables, shows the backdrop and the main window, waits
// 20 more steps and enables the main window. The steps are driven by tick(), which the
// window timer calls every 100 ms and tests call directly.
#include "core/ui/StartupWindows.h"
#include "mainwindow/frmMenu.h"
#include "registry/ResultStore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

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
};

class ProgramStart : public QObject {
    Q_OBJECT
public:
    static constexpr int TitleSteps = 40;
    static constexpr int ClosingSteps = 20;

    explicit ProgramStart(StartOptions options, QObject* parent = nullptr);
    ~ProgramStart() override;

    // Step 1 and 2: the screen question and the title window. False when the user
    // chose to end the program.
    bool begin();
    // One 100 ms step.
    void tick();

    bool isFinished() const { return m_finished; }
    int step() const { return m_step; }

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

    StartOptions m_options;
    QTimer m_timer;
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
