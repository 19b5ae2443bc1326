/*
 * Builds the widgets of the aptitude and knowledge test lists and keeps them in step with the
 * TestListLayout model. createWidgets makes the fixed widgets of each list. growWidgets adds link,
 * figure and title labels until there is one for each model element. Each handler first updates
 * the model, then copies its geometry and visibility onto the widgets: syncWidgets does this for
 * everything, syncBars only for the selection and hover bars. installTestListPages makes the
 * instance, stores it in a static QPointer and binds the menu and runner hooks through QPointer
 * guards, so a hook that fires after the pages are destroyed does nothing.
 */
#include "TestListPages.h"

#include "ResultSummary.h"
#include "TestScreenshots.h"
#include "core/ui/MessageBoxes.h"
#include "core/Addons.h"
#include "core/DrawnButtonStyle.h"
#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/StartupWindows.h"
#include "frmMenu.h"
#include "registry/ResultStore.h"
#include "registry/TestFamily.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "registry/ui/ChartInfoBox.h"
#include "registry/ui/ProgressChart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace cv {

using namespace list_metrics;

namespace {
// Holds the installed instance. Because it is a QPointer, it reads null once the QObject is
// deleted, for example together with its parent menu.
QPointer<TestListPages>& installed()
{
    static QPointer<TestListPages> pages;
    return pages;
}

// Converts the size from points to a pixel size, so the text height follows fontPixelsForPoints
// rather than the platform's point scaling.
QFont arial(double points, bool bold)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Arial")));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

void setTextColour(QLabel* label, QColor colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// Windows colour values are &HBBGGRR.
QColor fromBgr(unsigned bgr)
{
    // Example: 0x0080FF gives red 0xFF, green 0x80 and blue 0x00, that is QColor(255, 128, 0).
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
} // namespace

ListLabel::ListLabel(QWidget* parent)
    : QLabel(parent)
{
    // Plain text, so a test caption is never read as rich text. The label stays hidden until
    // syncWidgets shows it.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking makes moved fire with no button held, which the hover bar needs.
    setMouseTracking(true);
    hide();
}

void ListLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (moved)
        moved(event->position().toPoint());
}

void ListLabel::mousePressEvent(QMouseEvent* event)
{
    m_click.press(*event, 0);
    // The base press handler still runs after the press is recorded for element 0.
    QLabel::mousePressEvent(event);
}

void ListLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Element 0 means the release happened over the label and -1 means it left the label. clicked
    // runs only when m_click.release accepts the click and a handler is set.
    if (m_click.release(*event, rect().contains(event->position().toPoint()) ? 0 : -1) && clicked)
        clicked();
}

ListBar::ListBar(QWidget* parent, QColor border, QColor fill)
    : QWidget(parent)
    , m_border(border)
    , m_fill(fill)
{
    // The bars let every mouse event through, so links and the page beneath them still receive
    // moves and clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(BarWidth, BarHeight);
    hide();
}

void ListBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(m_border);
    // Shrinks the rect by one pixel so the one-pixel border is drawn inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TestListPages::TestListPages(frmMenu& menu, ProgramState& state)
    : QObject(&menu)
    , model(state)
    , m_menu(menu)
    , m_state(state)
{
    // Services are set before the widgets exist. Tests may then replace single members.
    services = defaultServices();
    // When the model selects a test, the details panel of that list shows it.
    model.onSelect = [this](int16 list, int16 index) { ShowTestDetails(list, index); };
    createWidgets();
}

QWidget* TestListPages::page(int list) const
{
    // List 0 lives on menu page 1; any other list value lives on page 4.
    return m_menu.page(list == 0 ? 1 : 4);
}

int16 TestListPages::visibleList() const
{
    // Page 1 is checked first, so it wins if both pages are shown.
    if (!m_menu.page(1)->isHidden())
        return AptitudeList;
    if (!m_menu.page(4)->isHidden())
        return KnowledgeList;
    return -1;
}

TestStartServices TestListPages::defaultServices()
{
    TestStartServices s;
    s.setMainWindowEnabled = [this](bool enabled) { m_menu.setEnabled(enabled); };
    s.openFamily = [](int16 fixedId) {
        TestFamily* family = familyTable().family(fixedId);
        // False tells RunTest to end the run without a result, because no family exists for that
        // fixed id.
        if (!family)
            return false;
        family->OpenTest();
        return true;
    };
    s.runExternalKnowledge = [] { RunExternalModule(testRunner().externalKnowledgeProgram()); };
    s.runUpgradeTest = [](int16 id) { testRunner().RunUpgradeTest(id); };
    s.runEndedWithoutResult = [] { testRunner().RunEndedWithoutResult(); };
    s.testFinished = [] { testRunner().TestFinished(); };
    s.notice = [this](const QString& text) {
        ShowMessageBox(&m_menu, BoxIcon::Information, text);
    };
    s.jumpToText = [this](int16 helpPage) { m_menu.JumpToText(helpPage, false); };
    return s;
}

void TestListPages::createWidgets()
{
    // The bars first, so that every link lies in front of them.
    for (int list = 0; list < 2; ++list) {
        shpTestSelection[list] = new ListBar(page(list), fromBgr(0xF3A476), fromBgr(0xFADAC4));
        shpTestSelectionMouseOver[list] = new ListBar(page(list), fromBgr(0x0080FF), fromBgr(0x80C0FF));
        for (ListBar* bar : { shpTestSelection[list], shpTestSelectionMouseOver[list] })
            bar->move(BarLeft, 0);

        cmdScrollDown[list] = new QToolButton(page(list));
        cmdScrollDown[list]->setArrowType(Qt::UpArrow);
        cmdScrollDown[list]->setGeometry(ScrollLeft, ScrollDownTop, 33, 29);
        cmdScrollDown[list]->setIconSize(QSize(16, 16));
        cmdScrollDown[list]->hide();
        // The list is captured by value, so each button of each page drives its own list.
        connect(cmdScrollDown[list], &QToolButton::clicked, this, [this, list] { cmdScrollDown_Click(list); });
        cmdScrollUp[list] = new QToolButton(page(list));
        cmdScrollUp[list]->setArrowType(Qt::DownArrow);
        cmdScrollUp[list]->setGeometry(ScrollLeft, ScrollUpTop, 33, 29);
        cmdScrollUp[list]->setIconSize(QSize(16, 16));
        cmdScrollUp[list]->hide();
        connect(cmdScrollUp[list], &QToolButton::clicked, this, [this, list] { cmdScrollUp_Click(list); });

        picFrameDescription[list] = new DetailsPanel(page(list));
    }
    // Only the aptitude page has a statistics frame. When its chart removes a run, the percent and
    // time figures are recomputed.
    picFrameStatistics1 = new StatisticsFrame(page(0));
    connect(picFrameStatistics1->picStatistics1, &ProgressChart::runRemoved, this, [this] { ShowTestResults(); });
    // Creates labels for the elements the model already holds at construction.
    growWidgets();
}

void TestListPages::growWidgets()
{
    for (int list = 0; list < 2; ++list) {
        // Labels are only ever added, never removed. Labels beyond the model's current count are
        // left as they are, because syncWidgets only touches the first model.links[list].size() of
        // them.
        while (lblTestLink[list].size() < model.links[list].size()) {
            // The position is captured by value, so each label's lambdas always target that one
            // position.
            const int16 index = int16(lblTestLink[list].size());
            auto* link = new ListLabel(page(list));
            link->setFont(arial(9, true));
            link->clicked = [this, list, index] { lblTestLink_Click(list, index); };
            link->moved = [this, list, index](QPoint) { lblTestLink_MouseMove(list, index); };
            lblTestLink[list].push_back(link);
            // Knowledge links get no figures. lblTestProzent and lblTestZeit therefore have
            // exactly one entry per aptitude link, at the same index as in lblTestLink[0].
            if (list != 0)
                continue;
            // The figures beside an aptitude link act on the link.
            auto* percent = new ListLabel(page(0));
            percent->setFont(arial(9, false));
            percent->setAlignment(Qt::AlignRight | Qt::AlignTop);
            percent->setText(QStringLiteral("0%"));
            setTextColour(percent, QColor(255, 0, 0));
            auto* time = new ListLabel(page(0));
            time->setFont(arial(9, false));
            time->setAlignment(Qt::AlignRight | Qt::AlignTop);
            time->setText(QStringLiteral("0:00"));
            setTextColour(time, Qt::black);
            for (ListLabel* figure : { percent, time }) {
                // The link's handlers are copied into the figure labels, so pressing or hovering a
                // figure behaves as it would on the link.
                figure->clicked = link->clicked;
                figure->moved = link->moved;
            }
            lblTestProzent.push_back(percent);
            lblTestZeit.push_back(time);
        }
    }
    while (lblTestsTitle.size() < model.titles.size()) {
        const int16 index = int16(lblTestsTitle.size());
        // A title's page is fixed when its label is created, from that title's list at that
        // moment.
        QWidget* holder = page(model.titles[std::size_t(index)].list);
        auto* title = new ListLabel(holder);
        title->setFont(arial(11.25, true));
        // A group title counts as the page background.
        title->moved = [this, index](QPoint pos) { m_menu.picTab_MouseMove(index, pos); };
        lblTestsTitle.push_back(title);
        // The underline is a black, filled widget one pixel high; syncWidgets gives it its
        // position and width.
        auto* line = new QWidget(holder);
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, Qt::black);
        line->setPalette(pal);
        line->hide();
        linTestsTitle.push_back(line);
    }
}

// Touches only the two bars of one list. This is enough for clicks and hovers, which change
// neither the links nor the scroll state.
void TestListPages::syncBars(int list)
{
    shpTestSelection[list]->move(BarLeft, model.selection[list].top);
    shpTestSelection[list]->setVisible(model.selection[list].visible);
    shpTestSelectionMouseOver[list]->move(BarLeft, model.hover[list].top);
    shpTestSelectionMouseOver[list]->setVisible(model.hover[list].visible);
}

void TestListPages::syncWidgets()
{
    // Growing first keeps the index into lblTestLink, lblTestProzent and lblTestsTitle below
    // within range.
    growWidgets();
    for (int list = 0; list < 2; ++list) {
        for (std::size_t i = 0; i < model.links[list].size(); ++i) {
            const ListElement& e = model.links[list][i];
            ListLabel* link = lblTestLink[list][i];
            link->setGeometry(e.left, e.top, e.width, e.height);
            link->setText(e.caption);
            link->setVisible(e.visible);
            if (list == 0) {
                // The figures sit in fixed columns and take the link's top and height, so they
                // share its row.
                lblTestProzent[i]->setGeometry(PercentLeft, e.top, PercentWidth, e.height);
                lblTestZeit[i]->setGeometry(TimeLeft, e.top, TimeWidth, e.height);
                lblTestProzent[i]->setVisible(e.visible);
                lblTestZeit[i]->setVisible(e.visible);
            }
        }
        syncBars(list);
        const ScrollButtons& b = model.scroll[list];
        cmdScrollDown[list]->setEnabled(b.downEnabled);
        cmdScrollUp[list]->setEnabled(b.upEnabled);
        cmdScrollDown[list]->setVisible(b.visible);
        cmdScrollUp[list]->setVisible(b.visible);
    }
    for (std::size_t i = 0; i < model.titles.size(); ++i) {
        const TitleElement& t = model.titles[i];
        lblTestsTitle[i]->setGeometry(t.left, t.top, t.width, t.height);
        lblTestsTitle[i]->setText(t.caption);
        lblTestsTitle[i]->setVisible(t.visible);
        const QLine& u = t.underline;
        // Width is x2 - x1. Example: an underline from (10, 40) to (110, 40) becomes a 100 x 1
        // widget at (10, 40).
        linTestsTitle[i]->setGeometry(u.x1(), u.y1(), u.x2() - u.x1(), 1);
        linTestsTitle[i]->setVisible(t.visible);
    }
}

void TestListPages::AlignTestLinks()
{
    // Reads fresh inputs from the program before laying out, and reloads the add-on pictures so
    // the details panel shows the current ones.
    model.inputs = TestListInputsFromProgram();
    if (!addons().isEmpty())
        loadAddonScreenshots(addons());
    model.AlignTestLinks();
    syncWidgets();
}

void TestListPages::ShowTestResults()
{
    const MainSettings& settings = mainSettings();
    // The loop position serves as the test id, since aptitude positions equal test ids.
    for (std::size_t i = 0; i < lblTestProzent.size(); ++i) {
        const ResultSummary summary = SummariseTest(resultStore(), int16(i), settings.StatisticsSmoothing,
            settings.StatisticsSmoothingFactor);
        lblTestProzent[i]->setText(summary.percentText);
        // The colour changes only when the summary supplies one. Otherwise the label keeps its
        // last colour, which starts as red.
        if (summary.colour)
            setTextColour(lblTestProzent[i], QColor(summary.colour->red, summary.colour->green, summary.colour->blue));
        lblTestZeit[i]->setText(summary.timeText);
    }
}

void TestListPages::ShowTestDetails(int16 testType, int16 index)
{
    const int list = testType == AptitudeList ? 0 : 1;
    // A knowledge position lies after TestCount. Example: with TestCount 24, index 2 gives test id
    // 26.
    const int id = testType == AptitudeList ? index : m_state.TestCount + index;
    // An id out of range leaves the panel unchanged, but the hint below is still hidden.
    if (id >= 0 && id < testTable().TestNames.size()) {
        picFrameDescription[list]->showTest(testTable().TestNames[id], testTable().TestDescriptions.value(id),
            testScreenshot(int16(id)));
        if (testType == AptitudeList)
            picFrameStatistics1->picStatistics1->DrawStatisticsChart({ int16(id) }, QString(), false);
    }
    // The "select a test" hint is hidden on whichever test page is visible.
    if (!m_menu.page(1)->isHidden())
        picFrameDescription[0]->lblSelectATest->hide();
    if (!m_menu.page(4)->isHidden())
        picFrameDescription[1]->lblSelectATest->hide();
}

void TestListPages::UpdateTestDetails()
{
    if (!m_menu.page(1)->isHidden()) {
        ShowTestResults();
        if (m_state.SelectedTest >= 0)
            ShowTestDetails(m_state.SelectedTestType, m_state.SelectedTest);
    }
    // The chart is redrawn only while page 3 is shown.
    if (!m_menu.page(3)->isHidden())
        RedrawChartPicture();
}

void TestListPages::RunTest(int16 testType, int16 index)
{
    cv::RunTest(m_state, services, testType, index);
}

void TestListPages::ShowTestDescription(int16 testType, int16 testIndex)
{
    // The visible list is passed as pageType, so a selection made on the other list counts as
    // none.
    cv::ShowTestDescription(m_state, services, testType, testIndex, visibleList());
}

void TestListPages::lblTestLink_Click(int list, int16 index)
{
    model.lblTestLink_Click(list, index);
    // A click changes only the selection, so only the bars are synced.
    syncBars(list);
}

void TestListPages::lblTestLink_MouseMove(int list, int16 index)
{
    model.lblTestLink_MouseMove(list, index);
    syncBars(list);
}

void TestListPages::cmdScrollUp_Click(int list)
{
    // Scrolling re-reads the program's inputs and moves every link, hence the full sync
    // afterwards.
    model.inputs = TestListInputsFromProgram();
    model.cmdScrollUp_Click(list);
    syncWidgets();
}

void TestListPages::cmdScrollDown_Click(int list)
{
    model.inputs = TestListInputsFromProgram();
    model.cmdScrollDown_Click(list);
    syncWidgets();
}

void TestListPages::reselectAptitudeTest()
{
    // Selects again only when the selection bar is shown, and uses the model's
    // LastAptitudeTestIndex.
    if (model.selection[0].visible)
        lblTestLink_Click(0, model.LastAptitudeTestIndex);
}

void TestListPages::showSelectTestHint()
{
    for (DetailsPanel* panel : picFrameDescription)
        panel->showSelectHint();
}

void TestListPages::pageMouseMove(int16 tab, QPoint pos)
{
    // Tab 1 maps to list 0 and tab 4 to list 1; moves on any other tab are ignored.
    const int list = tab == 1 ? 0 : tab == 4 ? 1 : -1;
    if (list < 0)
        return;
    model.pageMouseMove(list, pos);
    syncBars(list);
}

TestListPages* installTestListPages(frmMenu& menu)
{
    return installTestListPages(menu, program());
}

TestListPages* installTestListPages(frmMenu& menu, ProgramState& state)
{
    auto* pages = new TestListPages(menu, state);
    // Replaces any instance installed earlier, so testListPages returns the newest one.
    installed() = pages;
    // The hooks can outlive the pages. Each hook checks the guard and skips a deleted instance.
    QPointer<TestListPages> guard(pages);
    menu.hooks.showTestResults = [guard] {
        if (guard)
            guard->ShowTestResults();
    };
    menu.hooks.reselectAptitudeTest = [guard] {
        if (guard)
            guard->reselectAptitudeTest();
    };
    menu.hooks.showSelectTestHint = [guard] {
        if (guard)
            guard->showSelectTestHint();
    };
    menu.hooks.pageMouseMove = [guard](int16 tab, QPoint pos) {
        if (guard)
            guard->pageMouseMove(tab, pos);
    };
    menu.hooks.runTest = [guard](int16 type, int16 index) {
        if (guard)
            guard->RunTest(type, index);
    };
    menu.hooks.showTestDescription = [guard](int16 type, int16 index) {
        if (guard)
            guard->ShowTestDescription(type, index);
    };
    testRunner().hooks.UpdateTestDetails = [guard] {
        if (guard)
            guard->UpdateTestDetails();
    };

    // The window switched to its stored tab before the pages existed: catch up on what
    // that switch does for them.
    pages->AlignTestLinks();
    if (!menu.page(1)->isHidden())
        pages->ShowTestResults();
    // -1 means nothing is selected, so both panels show the hint.
    if (state.SelectedTest == -1)
        pages->showSelectTestHint();
    return pages;
}

TestListPages* testListPages()
{
    // Null before the first install and after the installed pages are destroyed.
    return installed().data();
}

} // namespace cv
