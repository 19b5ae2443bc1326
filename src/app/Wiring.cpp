#include "Wiring.h"

#include "core/ProgramState.h"
#include "core/ui/MessageBoxes.h"
#include "joystick/PelJoystick.h"
#include "mainwindow/HelpView.h"
#include "mainwindow/TestListPages.h"
#include "mainwindow/TestScreenshots.h"
#include "registry/TestTable.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include "mainwindow/frmInfoCV.h"
#include "mainwindow/frmMenu.h"
#include "mainwindow/frmOptions.h"
#include "registry/TestRunner.h"
#include "registry/ui/ProgressChart.h"
#include "seminar/ui/frmACClient.h"
#include "seminar/ui/frmACServer.h"
#include "families/Registration.h"
#include "families/common/RunContext.h"
#include "app/ProgramRunContext.h"
#include "families/common/TestModuleBase.h"
#include "seminar/ui/frmACExternalStart.h"
#include "training/PlanRunner.h"
#include "training/ui/PlanTab.h"

namespace cv {

namespace {

// While the participant window is loaded the main window stays disabled under it: a run
// that ends, or a start that comes to nothing, hands the screen back to the participant
// window instead. True when it did so.
bool participantWindowKeepsFront()
{
    frmACClient* participant = frmACClient::instance();
    if (!participant)
        return false;
    if (frmMenu* menu = mainWindow())
        menu->setEnabled(false);
    participant->show();
    participant->raise();
    participant->activateWindow();
    return true;
}

} // namespace

void wireProgram()
{
    // A run that ends with nothing to count leaves the main window usable. The training
    // plans chain their own handling in front of this.
    testRunner().hooks.RunEndedWithoutResult = [] {
        if (participantWindowKeepsFront())
            return;
        if (frmMenu* menu = mainWindow()) {
            if (!program().flags.ACServerActive || !menu->isEnabled()) {
                menu->setEnabled(true);
                menu->raise();
                menu->activateWindow();
            }
        }
    };
    testRunner().hooks.notice = [](const QString& text) {
        ShowMessageBox(QApplication::activeWindow(), BoxIcon::Warning, text);
    };
    // The joystick control's boxes are the program's boxes as well.
    PelJoystick::setMessageService([](QWidget* window, const QString& title, const QString& text) {
        ShowMessageBox(window, BoxIcon::Critical, text, title);
    });
    registerExternalPlaceholder();
    // The run context of every family: the program's own services and devices.
    static RunContext families = ProgramRunContext();
    families.activateMainWindow = [] {
        if (participantWindowKeepsFront())
            return;
        if (frmMenu* menu = mainWindow()) {
            menu->setEnabled(true);
            menu->raise();
            menu->activateWindow();
        }
    };
    registerBuiltInFamilies(families);
    installTrainingPlans();
}

void wireMainWindow(frmMenu& menu)
{
    menu.hooks.openOptions = [&menu] {
        OptionsMainWindowHooks hooks;
        hooks.testPageVisible = [&menu] { return menu.selectedTab() == 1 || menu.selectedTab() == 4; };
        hooks.AlignTestLinks = [] {
            if (TestListPages* pages = testListPages())
                pages->AlignTestLinks();
        };
        hooks.ShowTestResults = [&menu] {
            if (menu.hooks.showTestResults)
                menu.hooks.showTestResults();
        };
        hooks.DrawStatisticsChart = [] { RedrawChartPicture(); };
        hooks.ClearStatisticsChart = [] {
            if (ProgressChart* chart = ChartPicture())
                chart->ClearStatisticsChart();
        };
        ShowOptionsDialog(&menu, hooks);
    };
    menu.hooks.openAbout = [&menu] { ShowAboutBox(&menu); };

    auto* help = new HelpView(QString(), menu.page(0));
    help->move(HelpView::PagePosition);
    help->show();
    help->onShowHelpTab = [&menu] { menu.imgTab_Click(0); };
    help->AlignContentLinks(0);
    menu.hooks.jumpToText = [help](int16 page, bool dontShowTexts) { help->JumpToText(page, dontShowTexts); };
    menu.hooks.clearContentLinkHover = [help] { help->clearLinkHover(); };
    help->JumpToText(program().paths.StartPageID, true);
    // Pictures of our own run windows, made when the details panel first shows a test:
    // the shipped file, or else the family's own rendering of its run window.
    setTestScreenshotProvider([](int16 fixedId) -> QPixmap {
        if (fixedId < 0 || std::size_t(fixedId) >= builtInTests().size())
            return {};
        const QString code = QString::fromLatin1(builtInTests()[std::size_t(fixedId)].code);
        if (!code.isEmpty()) {
            const QString file = program().paths.resolve(QStringLiteral("/screenshots/") + code + QStringLiteral(".png"));
            if (QFile::exists(file)) {
                if (const QPixmap shipped(file); !shipped.isNull())
                    return shipped;
            }
        }
        for (TestModuleBase* family : registeredFamilies()) {
            if (family->fixedId() == fixedId)
                return family->detailsPicture();
        }
        return {};
    });
    installTestListPages(menu);
    installPlanTab(menu);
    menu.hooks.openParticipantWindow = [&menu]() -> QWidget* { return frmACClient::open(&menu); };
    menu.hooks.openInstructorWindow = [&menu]() -> QWidget* {
        QWidget* page = menu.page(2);
        return frmACServer::open(&menu, page->mapToGlobal(QPoint(0, 0)), page->palette().color(QPalette::Window));
    };
    menu.hooks.instructorWindow = []() -> QWidget* { return frmACServer::instance(); };
    // Closing the instructor window shows the seminar page with its entries and the tabs again.
    frmACServer::closedCallback() = [&menu] {
        menu.imgTab_Click(2);
        for (int i = 0; i < 5; ++i) {
            if (i != 2)
                menu.imgTab[std::size_t(i)]->show();
        }
    };
}

} // namespace cv
