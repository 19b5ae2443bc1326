/*
 * Builds the fixed 1024×768 frameless main window: a banner, a bottom bar, a left strip of five
 * tab images, four bordering strips and five stacked page labels, of which imgTab_Click shows one.
 * A tab's state is the pixmap its label shows (inactive, hover or active), compared by cache key.
 * Mouse events of the bars, tabs and pages pass through eventFilter, which drives the hover
 * pictures and, via m_tabClick, the tab clicks; a 200 ms timer clears hover once the cursor leaves
 * the strip. Button and page actions go to optional hooks set elsewhere, and the instance is
 * published through mainWindow().
 */
#include "frmMenu.h"

#include "DisabledInput.h"
#include "FrameLayout.h"
#include "MainWindowArt.h"
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/StartupWindows.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace cv {

namespace {
// Set by the constructor; the destructor clears it only while it still points to that window.
frmMenu* g_mainWindow = nullptr;

const QColor kPageColour(208, 208, 255);
const QColor kInnerLine(208, 208, 255);

// Converts points at 96 pixels per inch, so 14.25 pt gives 19 px and 9 pt gives 12 px.
QFont arialPoints(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QWidget* blackStrip(QWidget* parent, const QString& name)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(name);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, Qt::black);
    strip->setPalette(pal);
    return strip;
}

// A strip with its inner line painted in the frame colour.
class BorderStrip : public QWidget {
public:
    BorderStrip(QWidget* parent, const QString& name)
        : QWidget(parent)
    {
        setObjectName(name);
    }
    // A line in the strip's own coordinates, set by the strip lambda in buildFrame after
    // construction.
    QLine inner;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The whole strip is painted black first, so only the inner line shows the frame colour.
        p.fillRect(rect(), Qt::black);
        p.setPen(kInnerLine);
        p.drawLine(inner);
    }
};
} // namespace

frmMenu* mainWindow() { return g_mainWindow; }

// A tool window has no task-bar entry: the program's one entry is the icon window's.
frmMenu::frmMenu(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    g_mainWindow = this;
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    setFixedSize(1024, 768);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
    move(screenCentredPosition(size()));
    // The window accepts no input until other code calls setEnabled(true).
    setEnabled(false);

    // The frame must be built first: createButtons places buttons on picTop and the pages made
    // there.
    buildFrame();
    createButtons();
    // The destructor removes this registration again with forget.
    buttonDispatcher().setMainWindow(this);
    ButtonSet(this)->useStandardHandlers();

    // The timer polls the cursor because no watched widget gets a move event once the cursor
    // leaves the window, which would leave a tab showing its hover picture.
    tmrTabMouseOut.setInterval(200);
    connect(&tmrTabMouseOut, &QTimer::timeout, this, &frmMenu::tmrTabMouseOut_Timer);
    tmrTabMouseOut.start();

    // Restores the saved tab. The hooks are all still empty here, so none of its hook calls run
    // yet.
    imgTab_Click(mainSettings().SelectedTab);
}

void frmMenu::setPlanPageHandlers(std::function<void()> load, std::vector<std::function<void()>> commands)
{
    hooks.loadTrainingPlans = std::move(load);
    // At most the 16 entries of planCommand are filled; extra commands are dropped and missing
    // ones stay empty.
    for (std::size_t i = 0; i < std::size(hooks.planCommand) && i < commands.size(); ++i)
        hooks.planCommand[i] = std::move(commands[i]);
}

frmMenu::~frmMenu()
{
    buttonDispatcher().forget(static_cast<MainWindowButtonCommands*>(this));
    // Checking identity keeps a newer window's registration from being cleared.
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

void frmMenu::buildFrame()
{
    picTop = new QLabel(this);
    picTop->setObjectName(QStringLiteral("picTop"));
    picTop->setGeometry(0, 0, 1024, 100);
    picTop->setAutoFillBackground(true);
    QPalette barPal = picTop->palette();
    barPal.setColor(QPalette::Window, QColor(3, 48, 152));
    picTop->setPalette(barPal);
    picTop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picTop->setPixmap(main_art::banner());
    // The strip is a child of the banner, so its coordinates are in banner space.
    auto* linVerTop = blackStrip(picTop, QStringLiteral("linVerTop"));
    linVerTop->setGeometry(0, 98, 1024, 3);

    picBottom = new QLabel(this);
    picBottom->setObjectName(QStringLiteral("picBottom"));
    picBottom->setGeometry(0, 733, 1024, 36);
    picBottom->setAutoFillBackground(true);
    picBottom->setPalette(barPal);
    picBottom->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    picBottom->setPixmap(main_art::bottomBar());
    auto* linVerBottom = blackStrip(picBottom, QStringLiteral("linVerBottom"));
    linVerBottom->setGeometry(0, 0, 1024, 3);

    picTabStrip = new QWidget(this);
    picTabStrip->setObjectName(QStringLiteral("picTabStrip"));
    // The strip starts below the banner and, at 632 pixels, ends at y 732, right above the bottom
    // bar at 733.
    picTabStrip->setGeometry(0, 101, TabWidth, 632);
    for (int i = 0; i < TabCount; ++i) {
        imgTabDeakt1[i] = main_art::tab(i, main_art::TabLook::Inactive);
        imgTabMouseMove1[i] = main_art::tab(i, main_art::TabLook::Hover);
        imgTabAkt1[i] = main_art::tab(i, main_art::TabLook::Active);
        imgTab[i] = new QLabel(picTabStrip);
        imgTab[i]->setObjectName(QStringLiteral("imgTab%1").arg(i));
        // Mouse tracking delivers moves without a pressed button, which the hover handling needs.
        imgTab[i]->setMouseTracking(true);
        imgTab[i]->installEventFilter(this);
        // A negative top parks the tab hidden at y 454.
        if (TabTops[i] >= 0) {
            imgTab[i]->setGeometry(0, TabTops[i], TabWidth, TabHeight);
            imgTab[i]->show();
        } else {
            imgTab[i]->setGeometry(0, 454, TabWidth, TabHeight);
            imgTab[i]->hide();
        }
        // Every tab starts inactive; the constructor's imgTab_Click then marks the saved one.
        setTabPicture(i, imgTabDeakt1[i]);
    }

    // Derives the four border rectangles, their inner lines and the page area from the window
    // size, the bar heights 100 and 36 and the tab width.
    const FrameLayout f = computeFrameLayout(size(), 100, 36, 0, TabWidth);
    auto strip = [this](const QString& name, const QRect& geometry, const QLine& inner) {
        auto* s = new BorderStrip(this, name);
        s->setGeometry(geometry);
        s->inner = inner;
        return s;
    };
    picBorderLeft = strip(QStringLiteral("picBorderLeft"), f.borderLeft, f.innerLeft);
    picBorderTop = strip(QStringLiteral("picBorderTop"), f.borderTop, f.innerTop);
    picBorderBottom = strip(QStringLiteral("picBorderBottom"), f.borderBottom, f.innerBottom);
    picBorderRight = strip(QStringLiteral("picBorderRight"), f.borderRight, f.innerRight);
    picBorderRight->hide();

    static const char* const titles[TabCount] = { "Informations about the DLR pilots' test", "Operational Abilities",
        "Seminar", "Training Plan", "Technical Knowledge" };
    const QPixmap background = main_art::pageBackground();
    for (int i = 0; i < TabCount; ++i) {
        auto* page = new QLabel(this);
        page->setObjectName(QStringLiteral("picTab%1").arg(i));
        // All five pages share one rectangle and are stacked; imgTab_Click shows one and raises
        // it.
        page->setGeometry(f.page);
        page->setAutoFillBackground(true);
        QPalette pagePal = page->palette();
        pagePal.setColor(QPalette::Window, kPageColour);
        page->setPalette(pagePal);
        page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        page->setPixmap(background);
        page->setMouseTracking(true);
        page->installEventFilter(this);
        page->hide();
        picTab[i] = page;

        lblTabTitle[i] = new QLabel(QString::fromLatin1(titles[i]), page);
        lblTabTitle[i]->setObjectName(QStringLiteral("lblTabTitle%1").arg(i));
        lblTabTitle[i]->setFont(arialPoints(14.25, true));
        lblTabTitle[i]->move(40, 30);
        lblTabTitle[i]->adjustSize();
    }

    lblTab2Text = new QLabel(picTab[2]);
    lblTab2Text->setObjectName(QStringLiteral("lblTab2Text"));
    lblTab2Text->setText(QStringLiteral(
        "This training software offers the possibility of practicing the tests in an assessment center situation "
        "like it is expected at the DLR. This means that you only have to log in with an identification at the "
        "software system at the seminar, then all relevant tests are provided to you by the instructor "
        "automatically, without worrying about their settings. After terminating each test your gained results "
        "are submitted to the instructor, so he can get a picture of your training state and is able to discuss "
        "your results with you in detail."));
    lblTab2Text->setWordWrap(true);
    lblTab2Text->setFont(arialPoints(9, false));
    lblTab2Text->setGeometry(40, 80, 640, 120);
    lblNoACModeBecauseOfUpgrades = new QLabel(picTab[2]);
    lblNoACModeBecauseOfUpgrades->setObjectName(QStringLiteral("lblNoACModeBecauseOfUpgrades"));
    lblNoACModeBecauseOfUpgrades->setText(QStringLiteral(
        "The seminar mode isn't available if software updates were added. Please remove them and run the seminar "
        "mode again."));
    lblNoACModeBecauseOfUpgrades->setWordWrap(true);
    lblNoACModeBecauseOfUpgrades->setFont(arialPoints(9, true));
    lblNoACModeBecauseOfUpgrades->setGeometry(40, 240, 640, 40);
    // The notice is shown exactly when createButtons skips buttons 7 and 8.
    lblNoACModeBecauseOfUpgrades->setVisible(!addons().isEmpty());

    // Moves over the bars are watched so they can clear tab hover and button state.
    picTop->setMouseTracking(true);
    picTop->installEventFilter(this);
    picBottom->setMouseTracking(true);
    picBottom->installEventFilter(this);
}

void frmMenu::createButtons()
{
    struct Row {
        int16 id;
        const char* caption;
        // The container is -1 for the banner, otherwise the index into picTab.
        int container; // -1 top bar, else page
        int16 left, top, width, height, size;
        bool bold;
    };
    static const Row rows[] = {
        { 1, "Options", -1, 910, 8, 100, 26, 11, true },
        { 2, "About", -1, 910, 37, 100, 26, 11, true },
        { 3, "End", -1, 910, 66, 100, 26, 11, true },
        { 4, "Run test", 1, 392, 546, 180, 46, 11, true },
        { 5, "Detailed description", 1, 600, 546, 313, 46, 11, false },
        { 6, "Run test", 4, 392, 352, 180, 46, 11, true },
        { 24, "Detailed description", 4, 600, 352, 313, 46, 11, false },
        { 7, "Run participant mode", 2, 40, 240, 220, 25, 11, false },
        { 9, "Resume training", 3, 720, 552, 217, 41, 11, true },
        { 10, "New", 3, 48, 232, 55, 22, 8, false },
        { 11, "Delete", 3, 109, 232, 55, 22, 8, false },
        { 12, "Erase", 3, 170, 232, 55, 22, 8, false },
        { 13, "Copy", 3, 48, 260, 85, 22, 8, false },
        { 14, "Rename", 3, 140, 260, 85, 22, 8, false },
        { 15, "Import", 3, 48, 288, 85, 22, 8, false },
        { 16, "Export", 3, 140, 288, 85, 22, 8, false },
        { 17, "Add test", 3, 48, 316, 85, 22, 8, false },
        { 18, "Remove test", 3, 140, 316, 85, 22, 8, false },
        { 19, "Change", 3, 864, 110, 65, 20, 8, false },
        { 20, "Change", 3, 864, 150, 65, 20, 8, false },
        { 21, "Change", 3, 864, 226, 65, 20, 8, false },
        { 22, "Change", 3, 864, 361, 65, 20, 8, false },
        { 23, "Adjust", 3, 864, 462, 65, 20, 8, false },
        { 25, "Help", 3, 720, 22, 217, 20, 9, true },
        { 8, "Run instructor mode", 2, 40, 278, 220, 25, 11, false },
    };
    const bool seminarAllowed = addons().isEmpty();
    for (const Row& r : rows) {
        // With any addon present, the participant and instructor buttons are never created.
        if ((r.id == 7 || r.id == 8) && !seminarAllowed)
            continue;
        QWidget* container = r.container < 0 ? static_cast<QWidget*>(picTop) : picTab[std::size_t(r.container)];
        CreateButton(r.id, r.left, r.top, QString::fromLatin1(r.caption), container, this, r.width, r.height,
            QStringLiteral("Arial"), r.size, r.bold);
    }
}

// Reads the settings, so it returns what imgTab_Click stored last.
int16 frmMenu::selectedTab() const { return mainSettings().SelectedTab; }

void frmMenu::setTabPicture(int i, const QPixmap& picture) { imgTab[i]->setPixmap(picture); }

bool frmMenu::tabShows(int i, const QPixmap& picture) const
{
    // Copies of one QPixmap share its cache key, so the pixmap held by the label matches the
    // stored one it was set from. This comparison is the only record of a tab's state.
    return imgTab[i]->pixmap().cacheKey() == picture.cacheKey();
}

bool frmMenu::tabIsActive(int i) const { return tabShows(i, imgTabAkt1[i]); }
bool frmMenu::tabIsHovered(int i) const { return tabShows(i, imgTabMouseMove1[i]); }

void frmMenu::imgTab_Click(int16 index)
{
    for (QWidget* page : picTab)
        page->hide();
    // An out-of-range index leaves every page hidden and no tab active, but is still stored as
    // SelectedTab below.
    const bool valid = index >= 0 && index < TabCount;
    if (valid) {
        QWidget* page = picTab[index];
        page->setGeometry(picTab[0]->geometry());
        page->show();
        page->raise();
    }
    for (int i = 0; i < TabCount; ++i) {
        // Only the tab that is currently active is switched back, so hover pictures on other tabs
        // stay.
        if (i != index && tabIsActive(i))
            setTabPicture(i, imgTabDeakt1[i]);
    }
    if (valid)
        setTabPicture(index, imgTabAkt1[index]);

    // The instructor window is looked up once and used both in the switch and after it.
    QWidget* instructor = hooks.instructorWindow ? hooks.instructorWindow() : nullptr;
    switch (index) {
    case 1:
        if (hooks.showTestResults)
            hooks.showTestResults();
        if (hooks.reselectAptitudeTest)
            hooks.reselectAptitudeTest();
        break;
    case 2:
        if (program().flags.ACServerActive && instructor) {
            instructor->show();
            instructor->raise();
            instructor->activateWindow();
        } else if (lblTabTitle[2]->isHidden()) {
            lblTabTitle[2]->show();
            SetButtonVisible(this, 7, true);
            SetButtonVisible(this, 8, true);
        }
        break;
    case 3:
        if (hooks.loadTrainingPlans)
            hooks.loadTrainingPlans();
        break;
    default:
        break;
    }
    // Leaving the seminar tab hides a running instructor window.
    if (index != 2 && program().flags.ACServerActive && instructor)
        instructor->hide();
    // Every tab switch clears the current plan and saves the tab.
    program().CurrentPlanID.clear();
    mainSettings().SelectedTab = index;
    // -1 means no test is selected.
    if (program().SelectedTest == -1 && hooks.showSelectTestHint)
        hooks.showSelectTestHint();
}

void frmMenu::imgTab_MouseMove(int16 index)
{
    for (int i = 0; i < TabCount; ++i) {
        if (i != index && tabIsHovered(i))
            setTabPicture(i, imgTabDeakt1[i]);
    }
    // An active tab never takes the hover picture, and an already hovered one is not set again.
    if (index >= 0 && index < TabCount && !tabIsHovered(index) && !tabIsActive(index))
        setTabPicture(index, imgTabMouseMove1[index]);
}

void frmMenu::imgTabMouseOut()
{
    for (int i = 0; i < TabCount; ++i) {
        // Only hovered tabs are reset; the active tab keeps its picture.
        if (tabIsHovered(i))
            setTabPicture(i, imgTabDeakt1[i]);
    }
}

void frmMenu::tmrTabMouseOut_Timer()
{
    const QPoint cursor = QCursor::pos();
    // The strip's position is mapped to global coordinates because QCursor::pos() is global.
    const QPoint origin = mapToGlobal(picTabStrip->pos());
    const int left = origin.x(), right = left + picTabStrip->width();
    const int top = origin.y(), bottom = top + picTabStrip->height();
    if (cursor.x() < left || cursor.x() > right || cursor.y() < top || cursor.y() > bottom)
        imgTabMouseOut();
}

void frmMenu::picTab_MouseMove(int16 index, QPoint pos)
{
    Q_UNUSED(index);
    imgTabMouseOut();
    const int16 tab = selectedTab();
    // Only the aptitude and knowledge pages (1 and 4) get page moves; pos is in the page's
    // coordinates.
    if ((tab == 1 || tab == 4) && hooks.pageMouseMove)
        hooks.pageMouseMove(tab, pos);
    ResetButtons(this, 0);
    if (hooks.clearContentLinkHover)
        hooks.clearContentLinkHover();
}

void frmMenu::picTop_MouseMove()
{
    ResetButtons(this, 0);
    imgTabMouseOut();
}

void frmMenu::picBottom_MouseMove() { imgTabMouseOut(); }

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Input flagged by isInputToDisabledWidget goes straight to the base class, with no hover or
    // click handling.
    if (isInputToDisabledWidget(watched, event))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (watched == picTop)
            picTop_MouseMove();
        else if (watched == picBottom)
            picBottom_MouseMove();
        for (int i = 0; i < TabCount; ++i) {
            if (watched == imgTab[i])
                imgTab_MouseMove(int16(i));
            else if (watched == picTab[i])
                picTab_MouseMove(int16(i), move->position().toPoint());
        }
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
        || event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < TabCount; ++i) {
            if (watched != imgTab[i])
                continue;
            // Press and double-click both start a tab click; the release counts only over the same
            // tab, with -1 passed when the pointer has left it.
            if (event->type() != QEvent::MouseButtonRelease)
                m_tabClick.press(*mouse, i);
            else if (m_tabClick.release(
                         *mouse, imgTab[i]->rect().contains(mouse->position().toPoint()) ? i : -1))
                imgTab_Click(int16(i));
        }
    }
    // Events are never consumed, so the watched widgets still receive them.
    return QWidget::eventFilter(watched, event);
}

void frmMenu::OpenOptions()
{
    if (hooks.openOptions)
        hooks.openOptions();
}

void frmMenu::OpenAbout()
{
    if (hooks.openAbout)
        hooks.openAbout();
}

void frmMenu::ExitProgram() { cv::ExitProgram(); }

void frmMenu::RunTest(int16 testType, int16 index)
{
    if (hooks.runTest)
        hooks.runTest(testType, index);
}

void frmMenu::ShowTestDescription(int16 testType, int16 testIndex)
{
    if (hooks.showTestDescription)
        hooks.showTestDescription(testType, testIndex);
}

void frmMenu::JumpToText(int16 page, bool dontShowTexts)
{
    if (hooks.jumpToText)
        hooks.jumpToText(page, dontShowTexts);
}

void frmMenu::plan(int command)
{
    // The index comes from the cmdPlan overrides, 0 to 14; an empty entry does nothing.
    if (hooks.planCommand[command])
        hooks.planCommand[command]();
}

void frmMenu::cmdACClient_Click()
{
    QWidget* window = hooks.openParticipantWindow ? hooks.openParticipantWindow() : nullptr;
    if (!window)
        return;
    // The main window stays disabled while the participant window is open; the guarded pointer
    // becomes null when that window is destroyed.
    m_participantWindow = window;
    setEnabled(false);
    window->activateWindow();
}

void frmMenu::cmdACServer_Click()
{
    QWidget* window = hooks.openInstructorWindow ? hooks.openInstructorWindow() : nullptr;
    if (!window)
        return;
    window->activateWindow();
    // Every tab image is hidden, along with the seminar title and buttons; imgTab_Click on tab 2
    // shows the title and buttons again once no instructor window is active.
    for (QLabel* tab : imgTab)
        tab->hide();
    lblTabTitle[2]->hide();
    SetButtonVisible(this, 7, false);
    SetButtonVisible(this, 8, false);
}

void frmMenu::Form_Activate()
{
    QWidget* instructor = hooks.instructorWindow ? hooks.instructorWindow() : nullptr;
    if (program().flags.ACServerActive && instructor && instructor->isVisible())
        instructor->raise();
}

void frmMenu::Form_Click()
{
    QWidget* instructor = hooks.instructorWindow ? hooks.instructorWindow() : nullptr;
    if (picTab[2]->isVisible() && program().flags.ACServerActive && instructor)
        instructor->raise();
}

void frmMenu::changeEvent(QEvent* event)
{
    // ActivationChange fires on both gaining and losing focus; isActiveWindow() keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void frmMenu::mousePressEvent(QMouseEvent* event)
{
    // Index 0 stands for the window surface itself; a double-click does the same as a click.
    if (m_formClick.press(*event, 0) == ElementClick::Press::DblClick)
        Form_DblClick();
    QWidget::mousePressEvent(event);
}

void frmMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // The release counts as a click only inside the window's rectangle.
    if (m_formClick.release(*event, rect().contains(event->position().toPoint()) ? 0 : -1))
        Form_Click();
    QWidget::mouseReleaseEvent(event);
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    // The program ends only through End, which writes the settings.
    event->ignore();
}

} // namespace cv
