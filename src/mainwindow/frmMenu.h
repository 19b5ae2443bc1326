#pragma once
// The main window: a top bar with Options/About/End, a tab strip on the left, five tab
// pages of which one is visible, a thin frame around the page area and a bottom bar.
// It is loaded disabled at start-up and enabled when the title window has gone; the
// program ends through its End button.
#include "core/Types.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/ElementClick.h"
#include "core/ui/PageHost.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace cv {

class frmMenu : public QWidget, public MainWindowButtonCommands, public PageHost {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;

    // What the pages and other windows add to the frame. Each is optional.
    struct Hooks {
        std::function<void()> showTestResults;       // refresh the aptitude list's results
        std::function<void()> reselectAptitudeTest;  // select the last aptitude test again
        std::function<void()> loadTrainingPlans;     // reread the plan file and refill the plan tab
        std::function<void()> showSelectTestHint;    // centre "Please select a test from the left."
        std::function<void(int16 tab, QPoint pos)> pageMouseMove; // clear stale list hover marks
        std::function<void()> clearContentLinkHover; // remove the underline of contents links
        std::function<void(int16 page, bool dontShowTexts)> jumpToText;
        std::function<void()> openOptions;
        std::function<void()> openAbout;
        std::function<void(int16 type, int16 index)> runTest;
        std::function<void(int16 type, int16 index)> showTestDescription;
        std::function<QWidget*()> openParticipantWindow; // loads and shows it
        std::function<QWidget*()> openInstructorWindow;  // loads and shows it
        std::function<QWidget*()> instructorWindow;      // the open instructor window, or null
        std::function<void()> planCommand[16];           // ids 9 to 23 and 25 in route order
    };
    Hooks hooks;

    // The page of tab i (0 help, 1 aptitude, 2 seminar, 3 plan, 4 knowledge).
    QWidget* page(int i) const override { return picTab[std::size_t(i)]; }
    QWidget* hostWindow() override { return this; }
    void showTestResults() override
    {
        if (hooks.showTestResults)
            hooks.showTestResults();
    }
    void setPlanPageHandlers(std::function<void()> load, std::vector<std::function<void()>> commands) override;
    int16 selectedTab() const;

    // Tab switching and hover handling.
    void imgTab_Click(int16 index);
    void imgTab_MouseMove(int16 index);
    void imgTabMouseOut();
    void tmrTabMouseOut_Timer();
    void picTab_MouseMove(int16 index, QPoint pos);
    void picTop_MouseMove();
    void picBottom_MouseMove();
    bool tabIsActive(int i) const;
    bool tabIsHovered(int i) const;

    // Main-window commands of the drawn buttons.
    void OpenOptions() override;
    void OpenAbout() override;
    void ExitProgram() override;
    void RunTest(int16 testType, int16 index) override;
    void ShowTestDescription(int16 testType, int16 testIndex) override;
    void cmdACClient_Click() override;
    void cmdACServer_Click() override;
    void JumpToText(int16 page, bool dontShowTexts) override;
    void cmdPlanTrainieren_Click() override { plan(0); }
    void cmdPlanNeu_Click() override { plan(1); }
    void cmdPlanEntfernen_Click() override { plan(2); }
    void cmdPlanLeeren_Click() override { plan(3); }
    void cmdPlanKopieren_Click() override { plan(4); }
    void cmdUmbenennen_Click() override { plan(5); }
    void cmdPlanImportieren_Click() override { plan(6); }
    void cmdPlanExportieren_Click() override { plan(7); }
    void cmdPlanTestNeu_Click() override { plan(8); }
    void cmdPlanTestEntfernen_Click() override { plan(9); }
    void cmdPlanSchedule_Click() override { plan(10); }
    void cmdPlanTestfolge_Click() override { plan(11); }
    void cmdPlanAnzBestehen_Click() override { plan(12); }
    void cmdPlanTestZiel_Click() override { plan(13); }
    void cmdPlanTerminAnpassen_Click() override { plan(14); }

    // Brings the instructor window in front when it is open (activation and clicks).
    void Form_Activate();
    void Form_Click();
    void Form_DblClick() { Form_Click(); }

    QLabel* picTop = nullptr;
    QWidget* picTabStrip = nullptr;
    QWidget* picBorderLeft = nullptr;
    QWidget* picBorderTop = nullptr;
    QWidget* picBorderBottom = nullptr;
    QWidget* picBorderRight = nullptr;
    QLabel* picBottom = nullptr;
    std::array<QWidget*, 5> picTab {};
    std::array<QLabel*, 5> imgTab {};
    std::array<QLabel*, 5> lblTabTitle {};
    QLabel* lblTab2Text = nullptr;
    QLabel* lblNoACModeBecauseOfUpgrades = nullptr;
    QTimer tmrTabMouseOut;

    // The three pictures of every tab; a tab's state is the picture it shows.
    std::array<QPixmap, 5> imgTabDeakt1, imgTabMouseMove1, imgTabAkt1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void createButtons();
    void setTabPicture(int i, const QPixmap& picture);
    bool tabShows(int i, const QPixmap& picture) const;
    void plan(int command);

    QPointer<QWidget> m_participantWindow;
    // Clicks on the window's own surface, and on the tab images by index.
    ElementClick m_formClick;
    ElementClick m_tabClick;
};

// The program's main window once the start-up has loaded it (null before).
frmMenu* mainWindow();

} // namespace cv
