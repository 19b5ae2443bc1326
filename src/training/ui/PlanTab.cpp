/*
 * Builds the training-plan page inside a page of the host window and keeps it in step with the
 * plan model: a sorted list of plan names, a scrolled grid of rows for the selected plan's tests,
 * three property panels and a progress chart. Control runs from loadTrainingPlans or a list click
 * through lstPlaene_Click, which sets the model's CurrentPlanIndex, CurrentPlanTestIndex and
 * CurrentPlanID, then ShowPlanTests, which fills rows with fillRow and selects one through
 * lblPlanTest_MouseDown, which in turn redraws the properties and the chart. The rows share
 * m_rowPositions, which maps each grid row to a plan position, and the highlight bar, whose
 * position marks the selected row. installPlanTab creates the tab, registers it with the model as
 * view and prompts, and gives the host guarded handlers for the page load and for fifteen menu
 * commands in a fixed order.
 */
#include "PlanTab.h"

#include "PlanTabLogic.h"
#include "PlanTabPrompts.h"
#include "frmTrainingAddTest.h"
#include "frmTrainingFileDialog.h"
#include "frmTrainingSchedule.h"
#include "frmTrainingScheduleFix.h"

#include "core/DrawnButtonStyle.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/ElementClick.h"
#include "core/ui/PageHost.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "registry/ui/ChartInfoBox.h"
#include "registry/ui/ProgressChart.h"
#include "training/PlanModel.h"
#include "training/PlanRecords.h"
#include "training/PlanRunner.h"
#include "training/Schedule.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>

namespace cv {

namespace {

const QColor kListColour(214, 214, 214);
const QColor kPanelColour(232, 232, 255);
const QColor kPanelHeader(3, 48, 152);
// The two entries of the sort box. ShowPlanTests compares the box's current text with them, so a
// change to either string changes which order the grid uses and whether its arrows show.
const QString kSortedByOrder = QStringLiteral("sorted by order");
const QString kSortedByResults = QStringLiteral("sorted by results");

// The family comes from drawnButtonFontFamily given "Arial", and the size is set in pixels
// converted from points by fontPixelsForPoints, not by setPointSize.
QFont arial(double points, bool bold = false)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Arial")));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

// A label whose mouse press and click are handed to the tab (ElementClick).
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Either callback may stay empty and is then skipped. Text labels of a row set only onPress,
    // arrows set only onClick.
    std::function<void()> onPress;
    std::function<void()> onClick;

protected:
    // Accepting the press keeps it from travelling on to the parent box. The label passes itself
    // as element 0, and onPress runs only when ElementClick reports the press as MouseDown.
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (m_click.press(*event, 0) == ElementClick::Press::MouseDown && onPress)
            onPress();
    }
    // A release inside the label is reported as element 0 and one dragged off it as -1. onClick
    // runs only when ElementClick's release returns true.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (m_click.release(*event, rect().contains(event->position().toPoint()) ? 0 : -1) && onClick)
            onClick();
    }

private:
    ElementClick m_click;
};

// A caption or value of the tab. It takes no mouse input: some lie partly over the drawn
// buttons beside them, whose clicks must reach the buttons.
QLabel* textLabel(QWidget* parent, const QString& text, QRect geometry, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Plain text makes names with markup characters show exactly as stored.
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial(9, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

// A heading in white on a panel's header band.
QLabel* heading(QWidget* parent, const QString& text, QRect geometry)
{
    QLabel* label = textLabel(parent, text, geometry, true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

// The background picture of a panel: a light face with a dark header band.
QPixmap panelPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(kPanelColour);
    QPainter p(&pixmap);
    // The header band is 22 pixels high at every panel width, and the headings are placed on it.
    p.fillRect(0, 0, size.width(), 22, kPanelHeader);
    p.setPen(QColor(120, 120, 180));
    // Width and height minus one keep the one-pixel frame inside the pixmap; for a 193 by 146
    // panel it runs from 0,0 to 192,145.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

QLabel* panel(QWidget* parent, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setPixmap(panelPicture(geometry.size()));
    // Lowering puts the panel at the bottom of its parent's stacking order, so overlapping
    // siblings are drawn above it whether they were created before or after it.
    label->lower();
    return label;
}

// The black arrow of a row: a triangle 16 wide at its base and 8 high.
QPixmap arrowPicture(bool up)
{
    // Both triangles span rows 4 to 12 of the 16-pixel square, so up and down arrows placed side
    // by side line up.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QPainterPath path;
    if (up) {
        path.moveTo(0, 12);
        path.lineTo(16, 12);
        path.lineTo(8, 4);
    } else {
        path.moveTo(0, 4);
        path.lineTo(16, 4);
        path.lineTo(8, 12);
    }
    path.closeSubpath();
    p.fillPath(path, Qt::black);
    return pixmap;
}

// Read from the application palette on each call, so rows recoloured later pick up the palette in
// force at that time.
QColor buttonTextColour()
{
    return QApplication::palette().color(QPalette::ButtonText);
}

QColor highlightTextColour()
{
    return QApplication::palette().color(QPalette::HighlightedText);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

// The host window is the QObject parent, so the tab is deleted with that window. The page used is
// the host's page 3.
PlanTab::PlanTab(PageHost& host, PlanModel& model, ResultStore& store, PlanTabPrompts* prompts)
    : QObject(host.hostWindow())
    , m_host(host)
    , m_menu(host.hostWindow())
    , m_page(host.page(3))
    , m_model(model)
    , m_store(store)
    , m_prompts(prompts)
{
    // Without prompts from the caller the tab creates and owns its own, held in m_ownPrompts for
    // the tab's lifetime.
    if (!m_prompts) {
        m_ownPrompts = std::make_unique<QtPlanTabPrompts>();
        m_prompts = m_ownPrompts.get();
    }
    // The default action of the first menu command; cmdPlanTrainieren_Click runs whatever m_resume
    // holds.
    m_resume = [] { planRunner().StartNextPlanTest(); };
    buildLists();
    buildProperties();
    buildChart();
}

PlanTab::~PlanTab()
{
    // Each registration is cleared only while the model still points at this tab or these prompts,
    // so a tab registered later keeps its own. Both happen before m_ownPrompts is destroyed with
    // the members, so the model never keeps a pointer to freed prompts.
    if (m_model.view() == this)
        m_model.setView(nullptr);
    if (m_model.prompts() == m_prompts)
        m_model.setPrompts(nullptr);
    // An open plan dialog still held in m_dialog is scheduled for deletion rather than deleted at
    // once.
    if (m_dialog)
        m_dialog->deleteLater();
}

void PlanTab::buildLists()
{
    lblTxtVorhandenePlaene
        = textLabel(m_page, QStringLiteral("Existing training olans:"), QRect(40, 68, 193, 17), true);
    lblTxtTestsDesPlans
        = textLabel(m_page, QStringLiteral("Tests of the selected training plan:"), QRect(248, 68, 268, 17), true);

    lstPlaene = new QListWidget(m_page);
    lstPlaene->setGeometry(40, 88, 193, 94);
    lstPlaene->setFont(arial(9));
    // Sorting orders the list by name, so a list row does not match the same index in
    // TrainingPlans; lstPlaene_Click and selectPlanInList therefore match plans by name.
    lstPlaene->setSortingEnabled(true);
    QPalette listPal = lstPlaene->palette();
    listPal.setColor(QPalette::Base, kListColour);
    lstPlaene->setPalette(listPal);
    // The list's click: a press that selects an entry (the selection changes only after
    // the entry became the current one), a key that moves the selection, and a press on
    // the entry that is selected already, which changes no selection.
    connect(lstPlaene, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection also emits this signal; only a change that leaves an item
        // selected counts as a click.
        if (!lstPlaene->selectedItems().isEmpty())
            lstPlaene_Click();
    });
    // A press on the item that is already selected changes no selection, so no selection signal
    // comes. The event filter records such an item before the list handles the press, and the
    // reset keeps one recorded press from counting for a later one.
    connect(lstPlaene, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (item && item == m_pressedSelectedItem)
            lstPlaene_Click();
        m_pressedSelectedItem = nullptr;
    });
    // Mouse presses reach the viewport, not the list widget itself, so the filter sits on the
    // viewport.
    m_listViewport = lstPlaene->viewport();
    m_listViewport->installEventFilter(this);

    QLabel* actions = panel(m_page, QRect(40, 200, 193, 146));
    (void)actions;
    lblTxtTrainingsplanAktionen
        = heading(m_page, QStringLiteral("Training plan actions"), QRect(48, 203, 180, 17));

    cmbPlanTestsSortierung = new QComboBox(m_page);
    cmbPlanTestsSortierung->setEditable(true);
    cmbPlanTestsSortierung->setGeometry(520, 65, 177, 23);
    cmbPlanTestsSortierung->setFont(arial(9));
    cmbPlanTestsSortierung->addItems({ kSortedByOrder, kSortedByResults });
    cmbPlanTestsSortierung->setEditText(kSortedByOrder);
    // activated is emitted only for a choice made by the user, not when the text is set from code.
    connect(cmbPlanTestsSortierung, &QComboBox::activated, this, [this] { cmbPlanTestsSortierung_Click(); });

    picPlanTests = new QWidget(m_page);
    picPlanTests->setGeometry(248, 88, 449, 257);
    picPlanTests->setAutoFillBackground(true);
    QPalette boxPal = picPlanTests->palette();
    boxPal.setColor(QPalette::Window, kListColour);
    picPlanTests->setPalette(boxPal);

    // The highlight of the selected row, 18 high, one pixel above and below a 15-pixel row label.
    // Hidden means no row is selected, and selectedRow finds the selected row from its position.
    shpPlanTestSelect = new QWidget(picPlanTests);
    shpPlanTestSelect->setGeometry(0, 0, 428, 18);
    shpPlanTestSelect->setAutoFillBackground(true);
    QPalette markPal = shpPlanTestSelect->palette();
    markPal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Highlight));
    shpPlanTestSelect->setPalette(markPal);
    shpPlanTestSelect->hide();

    // The value is the plan position shown in row 0, so row r shows position value + r; one step
    // moves by one row. It starts empty and disabled until a plan with more than MaxRows tests is
    // shown.
    scrPlanTests = new QScrollBar(Qt::Vertical, picPlanTests);
    scrPlanTests->setGeometry(428, 0, 17, 253);
    scrPlanTests->setRange(0, 0);
    scrPlanTests->setSingleStep(1);
    scrPlanTests->setPageStep(1);
    scrPlanTests->setEnabled(false);
    connect(scrPlanTests, &QScrollBar::valueChanged, this, [this] { ShowPlanTests(); });

    // At least one row always exists; row 0 is created here and kept hidden until a plan with
    // tests is shown.
    ensureRows(1);
    for (QWidget* w : { static_cast<QWidget*>(m_rows[0].lblPlanTest), static_cast<QWidget*>(m_rows[0].lblPlanErgebnis),
             static_cast<QWidget*>(m_rows[0].lblPlanDauer), static_cast<QWidget*>(m_rows[0].lblPlanStatus),
             static_cast<QWidget*>(m_rows[0].imgPlanHoch), static_cast<QWidget*>(m_rows[0].imgPlanRunter) })
        w->hide();
}

void PlanTab::buildProperties()
{
    imgTrainingPlanProperties = panel(m_page, QRect(720, 64, 217, 189));
    lblTxtPlanPropertiesHeader
        = heading(m_page, QStringLiteral("Properties of the training plan"), QRect(728, 69, 192, 17));
    lblTxtPlanWh = textLabel(m_page, QStringLiteral("Training repetition:"), QRect(728, 96, 159, 17));
    lblPlanWh = textLabel(m_page, QString(), QRect(744, 112, 61, 17));
    lblTxtPlanTestfolge = textLabel(m_page, QStringLiteral("Order to practice the tests:"), QRect(728, 136, 172, 17));
    lblPlanTestfolge = textLabel(m_page, QString(), QRect(744, 152, 120, 17));
    lblTxtPlanAnzBestehen = textLabel(m_page,
        QStringLiteral("Number how often a test has to be done successfully, so that it is trained more rarely:"),
        QRect(728, 180, 213, 55));
    lblTxtPlanAnzBestehen->setWordWrap(true);
    lblPlanAnzBestehen = textLabel(m_page, QString(), QRect(744, 228, 93, 17));

    // The order editor lies over lblPlanTestfolge and stays hidden until cmdPlanTestfolge_Click
    // opens it.
    cmbPlanTestfolge = new QComboBox(m_page);
    cmbPlanTestfolge->setEditable(true);
    cmbPlanTestfolge->setGeometry(744, 150, 116, 23);
    cmbPlanTestfolge->setFont(arial(9));
    cmbPlanTestfolge->addItems({ QStringLiteral("in order"), QStringLiteral("random") });
    cmbPlanTestfolge->setEditText(QStringLiteral("in order"));
    cmbPlanTestfolge->hide();
    // Focus can leave from the box or from its line edit, so both are watched; losing focus stores
    // the chosen order.
    cmbPlanTestfolge->installEventFilter(this);
    m_orderEdit = cmbPlanTestfolge->lineEdit();
    if (m_orderEdit)
        m_orderEdit->installEventFilter(this);

    imgTrainingTestProperties = panel(m_page, QRect(720, 275, 217, 117));
    lblTxtPlanPropertiesTitle
        = heading(m_page, QStringLiteral("Properties of the selected tests"), QRect(728, 280, 202, 17));
    lblTxtPlanTestKonfig = textLabel(m_page, QStringLiteral("Test configuration:"), QRect(728, 307, 104, 17));
    lblPlanTestKonfig = textLabel(m_page, QStringLiteral("Vor Testbeginn einstellbar."), QRect(744, 323, 147, 17));
    lblTxtPlanTestZiel = textLabel(m_page, QStringLiteral("Goal result:"), QRect(728, 347, 100, 17));
    lblPlanTestZiel = textLabel(m_page, QString(), QRect(744, 363, 69, 17));

    Image1 = panel(m_page, QRect(720, 416, 217, 113));
    lblTxtPlanStatusTitle = heading(m_page, QStringLiteral("Status"), QRect(728, 421, 200, 17));
    lblTxtPlanNextTime = textLabel(m_page, QStringLiteral("Next training date:"), QRect(728, 448, 143, 17));
    lblPlanNextTime = textLabel(m_page, QString(), QRect(744, 464, 182, 17));
    lblTxtPlanNextTest = textLabel(m_page, QStringLiteral("Next test:"), QRect(728, 488, 80, 17));
    lblPlanNextTest = textLabel(m_page, QString(), QRect(744, 504, 190, 17));

    // The property texts stay hidden until ShowPlanProperties has a plan; the panel pictures
    // behind them stay visible.
    for (QLabel* l : { lblTxtPlanPropertiesHeader, lblTxtPlanWh, lblPlanWh, lblTxtPlanTestfolge, lblPlanTestfolge,
             lblTxtPlanAnzBestehen, lblPlanAnzBestehen, lblTxtPlanPropertiesTitle, lblTxtPlanTestKonfig,
             lblPlanTestKonfig, lblTxtPlanTestZiel, lblPlanTestZiel, lblTxtPlanStatusTitle, lblTxtPlanNextTime,
             lblPlanNextTime, lblTxtPlanNextTest, lblPlanNextTest })
        l->hide();
}

void PlanTab::buildChart()
{
    picTrainingStatistics = panel(m_page, QRect(40, 368, 657, 225));
    // The heading is a child of the chart panel, so its geometry is relative to that panel.
    lblTxtPlanStatistiken = heading(picTrainingStatistics, QStringLiteral("Statistics"), QRect(8, 3, 200, 17));
    picStatistics3 = new ProgressChart(picTrainingStatistics);
    picStatistics3->setGeometry(1, 25, 654, 199);
    picStatistics3->setResultStore(&m_store);
    picStatistics3->setTestTable(&m_model.tests());
    // The info box has the page as parent, not the chart panel, so it is not clipped to the panel;
    // its position is in page coordinates.
    picStatistics3Popup = new ChartInfoBox(m_page);
    picStatistics3Popup->move(288, 448);
    picStatistics3->setInfoBox(picStatistics3Popup, picTrainingStatistics);
    // A run removed from the plan chart leaves the test lists' summaries to refresh.
    connect(picStatistics3, &ProgressChart::runRemoved, this, [this] {
        m_host.showTestResults();
    });
}

void PlanTab::ensureRows(int count)
{
    // The count is clamped to 1..MaxRows: a plan of 2 tests gets 2 rows, and one with more tests
    // than MaxRows gets MaxRows rows plus scrolling.
    count = std::clamp(count, 1, MaxRows);
    // Rows beyond the count go; row 0 always stays.
    while (int(m_rows.size()) > count) {
        const Row row = m_rows.back();
        m_rows.pop_back();
        for (QLabel* l : { row.lblPlanTest, row.lblPlanErgebnis, row.lblPlanDauer, row.lblPlanStatus, row.imgPlanHoch,
                 row.imgPlanRunter }) {
            l->hide();
            // Hiding removes the label from view at once; deleteLater waits for the event loop, so
            // a label is not destroyed while a call started by one of its own events is still
            // running.
            l->deleteLater();
        }
    }
    while (int(m_rows.size()) < count) {
        const int r = int(m_rows.size());
        // Rows are 16 pixels apart and 15 high, so row 2 starts at y 32 and its highlight covers y
        // 31 to 48.
        const int top = 16 * r;
        Row row;
        auto makeLabel = [&](QRect geometry, Qt::Alignment alignment, bool bold) {
            auto* l = new ClickLabel(picPlanTests);
            l->setTextFormat(Qt::PlainText);
            l->setFont(arial(9, bold));
            l->setAlignment(alignment | Qt::AlignVCenter);
            l->setGeometry(geometry);
            // The handler gets the row index, not a plan position; lblPlanTest_MouseDown maps it
            // through m_rowPositions. A press on any of the four text labels selects the row.
            l->onPress = [this, r] { lblPlanTest_MouseDown(r); };
            l->hide();
            return l;
        };
        row.lblPlanTest = makeLabel(QRect(3, top, 289, 15), Qt::AlignLeft, true);
        row.lblPlanErgebnis = makeLabel(QRect(192, top, 47, 15), Qt::AlignRight, false);
        row.lblPlanDauer = makeLabel(QRect(232, top, 47, 15), Qt::AlignRight, false);
        row.lblPlanStatus = makeLabel(QRect(284, top, 111, 15), Qt::AlignHCenter, false);
        // The arrows sit at x 392 and 408 and react on a completed click, not on the press.
        auto makeArrow = [&](int left, bool up) {
            auto* l = new ClickLabel(picPlanTests);
            l->setGeometry(left, top, 16, 16);
            l->setPixmap(arrowPicture(up));
            if (up)
                l->onClick = [this, r] { imgPlanHoch_Click(r); };
            else
                l->onClick = [this, r] { imgPlanRunter_Click(r); };
            l->hide();
            return l;
        };
        row.imgPlanHoch = makeArrow(392, true);
        row.imgPlanRunter = makeArrow(408, false);
        m_rows.push_back(row);
        setRowColour(r, false);
    }
    // Newly created labels are stacked above earlier children; raising the scroll bar keeps it on
    // top of them.
    scrPlanTests->raise();
}

void PlanTab::setRowColour(int r, bool highlighted)
{
    const QColor colour = highlighted ? highlightTextColour() : buttonTextColour();
    const Row& row = m_rows[std::size_t(r)];
    // Only the four text labels are recoloured; the arrows are pictures without text.
    for (QLabel* l : { row.lblPlanTest, row.lblPlanErgebnis, row.lblPlanDauer, row.lblPlanStatus })
        setTextColour(l, colour);
}

int PlanTab::selectedRow() const
{
    // Row r is the selected one when its label lies one pixel below the highlight, as markRow
    // places it: a highlight at y 15 gives row 1, whose label starts at 16.
    if (shpPlanTestSelect->isHidden())
        return -1;
    for (int r = 0; r < int(m_rows.size()); ++r)
        if (m_rows[std::size_t(r)].lblPlanTest->y() - 1 == shpPlanTestSelect->y())
            return r;
    return -1;
}

void PlanTab::loadTrainingPlans()
{
    const PlanFileLoad load = m_model.LoadTrainingPlans();
    // The model's load message is shown as a warning, and the lists are then rebuilt whether or
    // not loading reported a problem.
    if (!load.message.isEmpty())
        m_prompts->showMessage(load.message, QString(), PlanPrompts::Icon::Exclamation);
    // Selecting the first plan here sets CurrentPlanID, which the following line clears again;
    // meanOf fills it back in from the selected plan when a mean is needed.
    ShowPlanList(true);
    ShowPlanTests();
    ShowPlanProperties();
    // A run booked outside the plan tab belongs to no plan.
    m_model.CurrentPlanID.clear();
}

void PlanTab::ShowPlanList(bool SelectFirst)
{
    {
        // Blocking signals keeps clear and addItem from triggering lstPlaene_Click on a half-built
        // list. Afterwards no list entry is selected, though the model's CurrentPlanIndex is left
        // as it was.
        const QSignalBlocker blocker(lstPlaene);
        lstPlaene->clear();
        for (const TrainingPlan& plan : m_model.TrainingPlans)
            lstPlaene->addItem(plan.Name);
        lstPlaene->setCurrentRow(-1);
        lstPlaene->clearSelection();
    }
    // Menu button 16 shows only while at least one plan exists.
    SetButtonVisible(m_menu, 16, !m_model.TrainingPlans.empty());
    if (SelectFirst && lstPlaene->count() > 0) {
        {
            // Setting the current row under a blocker and then calling the click handler directly
            // runs it exactly once. Row 0 is the first name in sorted order, not necessarily
            // TrainingPlans[0].
            const QSignalBlocker blocker(lstPlaene);
            lstPlaene->setCurrentRow(0);
        }
        lstPlaene_Click();
    }
}

float PlanTab::meanOf(int16 testId)
{
    // An empty CurrentPlanID is taken from the selected plan before means are read.
    if (m_model.CurrentPlanID.isEmpty())
        if (const TrainingPlan* plan = m_model.selectedPlan())
            m_model.CurrentPlanID = plan->PlanID;
    // Ids at or beyond the test table's count give 0 instead of a stored mean.
    if (testId >= m_model.tests().TestCount())
        return 0.0f;
    return PlanTestMeanResult(m_store, testId, m_model.CurrentPlanID);
}

int16 PlanTab::GetTestIdByResultRank(int Position)
{
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan)
        return -1;
    // Every call computes the means of all the plan's tests, so ShowPlanTests, calling it once per
    // row in result order, reads rows times tests means.
    std::vector<float> means;
    for (const PlanTest& t : plan->Tests)
        means.push_back(meanOf(t.TestID));
    const std::vector<int> order = PositionsByResult(means);
    // Out-of-range ranks and a missing plan both give -1, which ShowPlanTests then matches to no
    // position and leaves the row unfilled.
    if (Position < 0 || Position >= int(order.size()))
        return -1;
    return plan->Tests[std::size_t(order[std::size_t(Position)])].TestID;
}

void PlanTab::fillRow(int r, int position)
{
    // Callers guarantee a selected plan and a valid position; ShowPlanTests checks both before
    // calling.
    const TrainingPlan* plan = m_model.selectedPlan();
    const PlanTest& t = plan->Tests[std::size_t(position)];
    const Row& row = m_rows[std::size_t(r)];
    row.lblPlanTest->setText(m_model.tests().name(t.TestID));
    // A test id the table does not know still gets its name from the table but no result or time.
    if (t.TestID < m_model.tests().TestCount()) {
        row.lblPlanErgebnis->setText(MeanResultText(meanOf(t.TestID), RegionalDecimalSeparator()));
        row.lblPlanDauer->setText(TotalTimeText(PlanTestTotalTime(m_store, t.TestID, m_model.CurrentPlanID)));
    } else {
        row.lblPlanErgebnis->clear();
        row.lblPlanDauer->clear();
    }
    row.lblPlanStatus->setText(PassStatusText(t.PassesLeft));
}

void PlanTab::ShowPlanTests()
{
    // The chart, highlight and all rows are cleared first, so every return below leaves no stale
    // row or chart.
    picStatistics3->ClearStatisticsChart();
    shpPlanTestSelect->hide();
    for (int r = 0; r < int(m_rows.size()); ++r) {
        setRowColour(r, false);
        const Row& row = m_rows[std::size_t(r)];
        for (QLabel* l : { row.lblPlanTest, row.lblPlanErgebnis, row.lblPlanDauer, row.lblPlanStatus,
                 row.imgPlanHoch, row.imgPlanRunter })
            l->hide();
    }
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan || plan->Tests.empty()) {
        // With no plan or an empty plan every row maps to no position and nothing gets selected.
        m_rowPositions.assign(m_rows.size(), -1);
        scrPlanTests->setMaximum(0);
        scrPlanTests->setEnabled(false);
        return;
    }
    const int n = int(plan->Tests.size());
    ensureRows(n);
    m_rowPositions.assign(m_rows.size(), -1);

    const int v = scrPlanTests->value();
    const bool byResults = cmbPlanTestsSortierung->currentText() == kSortedByResults;
    // In plan order row r shows position value + r: with value 2, row 0 shows position 2. In
    // result order row r shows the test ranked value + r, found by its id at the first position
    // that holds it.
    for (int r = 0; r < int(m_rows.size()); ++r) {
        int position = v + r;
        if (byResults) {
            const int16 id = GetTestIdByResultRank(v + r);
            position = -1;
            for (int p = 0; p < n && position < 0; ++p)
                if (plan->Tests[std::size_t(p)].TestID == id)
                    position = p;
        }
        if (position < 0 || position >= n)
            continue; // a refresh for the lowered scroll value fills it
        fillRow(r, position);
        m_rowPositions[std::size_t(r)] = position;
    }
    // Every row is shown, including rows this pass left unfilled.
    for (const Row& row : m_rows)
        for (QLabel* l : { row.lblPlanTest, row.lblPlanErgebnis, row.lblPlanDauer, row.lblPlanStatus,
                 row.imgPlanHoch, row.imgPlanRunter })
            l->show();

    // Lowering the maximum below the value moves the value, whose change runs a whole
    // refresh for it; that refresh selects a row, so this one then selects none.
    if (n > MaxRows) {
        // The maximum lets the last test reach the last row: with MaxRows + 3 tests the maximum is
        // 3, and value 3 shows positions 3 through n - 1.
        scrPlanTests->setMaximum(n - MaxRows);
        scrPlanTests->setEnabled(true);
    } else {
        scrPlanTests->setMaximum(0);
        scrPlanTests->setEnabled(false);
    }
    const QString sort = cmbPlanTestsSortierung->currentText();
    // The arrow handlers take the scroll value plus the row as a plan position, which holds only
    // in plan order, so the arrows show only there or when the box is empty.
    const bool arrows = sort == kSortedByOrder || sort.isEmpty();
    for (const Row& row : m_rows) {
        row.imgPlanHoch->setVisible(arrows);
        row.imgPlanRunter->setVisible(arrows);
    }
    if (shpPlanTestSelect->isHidden())
        lblPlanTest_MouseDown(0);
}

void PlanTab::markRow(int r)
{
    for (int i = 0; i < int(m_rows.size()); ++i)
        setRowColour(i, false);
    if (r < 0 || r >= int(m_rows.size())) {
        shpPlanTestSelect->hide();
        return;
    }
    // The highlight sits one pixel above the row label, the offset selectedRow relies on.
    shpPlanTestSelect->move(0, m_rows[std::size_t(r)].lblPlanTest->y() - 1);
    shpPlanTestSelect->show();
    setRowColour(r, true);
    // Lowering keeps the highlight beneath the row labels inside the box, so their text stays
    // readable on it.
    shpPlanTestSelect->lower();
}

void PlanTab::drawPlanChart()
{
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan)
        return;
    std::vector<int16> ids;
    // Knowledge tests are left out of the chart; all others of the plan are drawn with the plan's
    // id.
    for (const PlanTest& t : plan->Tests)
        if (!m_model.tests().isKnowledge(t.TestID))
            ids.push_back(t.TestID);
    picStatistics3->DrawStatisticsChart(ids, plan->PlanID, true);
}

void PlanTab::lblPlanTest_MouseDown(int Index)
{
    if (Index < 0 || Index >= int(m_rows.size()))
        return;
    markRow(Index);
    // A row that shows no test still gets marked, but CurrentPlanTestIndex keeps its earlier
    // value.
    const int position = Index < int(m_rowPositions.size()) ? m_rowPositions[std::size_t(Index)] : -1;
    if (position >= 0)
        m_model.CurrentPlanTestIndex = int16(position);
    ShowPlanProperties();
    drawPlanChart();
}

void PlanTab::selectPlanTestAt(int position)
{
    // Selects the row showing the given plan position, going through the same path as a press on
    // it.
    for (int r = 0; r < int(m_rowPositions.size()); ++r) {
        if (m_rowPositions[std::size_t(r)] == position) {
            lblPlanTest_MouseDown(r);
            return;
        }
    }
    // No row shows it (the list is scrolled elsewhere): it is selected all the same.
    markRow(-1);
    m_model.CurrentPlanTestIndex = int16(position);
    ShowPlanProperties();
    drawPlanChart();
}

void PlanTab::imgPlanHoch_Click(int Index)
{
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan || plan->Tests.empty())
        return;
    // The plan position of the row, valid only in plan order, where the arrows are shown.
    const int k = scrPlanTests->value() + Index;
    const int last = plan->lastTestIndex();
    if (k < 0 || k > last)
        return;
    // The first test's up arrow calls MovePlanTest with the last position and 0 and selects the
    // last position; with four tests that is MovePlanTest(3, 0) and a selection at 3. Any other
    // position k passes k - 1 and k and selects k - 1.
    if (k == 0) {
        m_model.MovePlanTest(last, 0);
        selectPlanTestAt(last);
    } else {
        m_model.MovePlanTest(k - 1, k);
        selectPlanTestAt(k - 1);
    }
}

void PlanTab::imgPlanRunter_Click(int Index)
{
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan || plan->Tests.empty())
        return;
    const int k = scrPlanTests->value() + Index;
    const int last = plan->lastTestIndex();
    if (k < 0 || k > last)
        return;
    // The last test's down arrow makes the same MovePlanTest(last, 0) call and selects position 0;
    // any other position k passes k and k + 1 and selects k + 1.
    if (k == last) {
        m_model.MovePlanTest(last, 0);
        selectPlanTestAt(0);
    } else {
        m_model.MovePlanTest(k, k + 1);
        selectPlanTestAt(k + 1);
    }
}

void PlanTab::cmbPlanTestsSortierung_Click()
{
    // The grid is redrawn in the newly chosen order while the scroll value stays.
    ShowPlanTests();
}

void PlanTab::lstPlaene_Click()
{
    // An open order editor is closed first, so its choice is stored for the plan selected until
    // now, before CurrentPlanIndex changes.
    if (!cmbPlanTestfolge->isHidden())
        cmdPlanTestfolge_Click();
    QListWidgetItem* item = lstPlaene->currentItem();
    const QString text = item && item->isSelected() ? item->text() : QString();
    if (item && item->isSelected()) {
        // The selected name is looked up in TrainingPlans to get the plan's index; the selected
        // test is reset to the first and CurrentPlanID follows the plan.
        for (int i = 0; i < int(m_model.TrainingPlans.size()); ++i) {
            if (m_model.TrainingPlans[std::size_t(i)].Name == text) {
                m_model.CurrentPlanIndex = int16(i);
                m_model.CurrentPlanTestIndex = 0;
                m_model.CurrentPlanID = m_model.TrainingPlans[std::size_t(i)].PlanID;
                ShowPlanTests();
            }
        }
    }
    // The properties are redrawn even when no entry is selected, which hides them.
    ShowPlanProperties();
}

void PlanTab::selectPlanInList(const QString& name)
{
    // A name missing from the list changes nothing. A found row is made current under a blocker,
    // which also selects it, and then one explicit click runs.
    for (int i = 0; i < lstPlaene->count(); ++i) {
        if (lstPlaene->item(i)->text() == name) {
            {
                const QSignalBlocker blocker(lstPlaene);
                lstPlaene->setCurrentRow(i);
            }
            lstPlaene_Click();
            return;
        }
    }
}

void PlanTab::ShowPlanProperties()
{
    // planPart belongs to the plan and testPart to its selected test; each part is shown or hidden
    // as a whole.
    QLabel* planPart[] = { lblTxtPlanPropertiesHeader, lblTxtPlanWh, lblPlanWh, lblTxtPlanTestfolge,
        lblPlanTestfolge, lblTxtPlanAnzBestehen, lblPlanAnzBestehen, lblTxtPlanStatusTitle, lblTxtPlanNextTime,
        lblPlanNextTime, lblTxtPlanNextTest, lblPlanNextTest };
    QLabel* testPart[]
        = { lblTxtPlanPropertiesTitle, lblTxtPlanTestKonfig, lblPlanTestKonfig, lblTxtPlanTestZiel, lblPlanTestZiel };

    const TrainingPlan* plan = m_model.selectedPlan();
    // Without a plan all texts are hidden, menu buttons 17 to 23 are hidden and button 9 is
    // disabled.
    if (m_model.TrainingPlans.empty() || !plan) {
        for (QLabel* l : planPart)
            l->hide();
        for (QLabel* l : testPart)
            l->hide();
        for (int16 id : { 19, 20, 21, 17, 18, 23, 22 })
            SetButtonVisible(m_menu, id, false);
        SetButtonEnabled(m_menu, 9, false);
        return;
    }

    // adjustSize fits the label to its new text.
    lblPlanWh->setText(IsScheduleActive(plan->Schedule) ? QStringLiteral("by schedule") : QStringLiteral("on demand"));
    lblPlanWh->adjustSize();
    lblPlanTestfolge->setText(plan->RandomOrder ? QStringLiteral("random") : QStringLiteral("in order"));
    lblPlanNextTime->setText(NextTrainingDateCaption(*plan));
    if (plan->RandomOrder) {
        lblPlanNextTest->setText(QStringLiteral("(random)"));
    } else {
        // Only in-order plans name their next test. A position the plan lacks, or a negative id,
        // leaves the text empty.
        const int j = m_model.GetNextPlanTestInOrder();
        const bool named = j >= 0 && plan->hasTest(j) && plan->Tests[std::size_t(j)].TestID >= 0;
        lblPlanNextTest->setText(named ? m_model.tests().name(plan->Tests[std::size_t(j)].TestID) : QString());
    }
    lblPlanAnzBestehen->setText(QString::number(plan->PassesRequired) + QStringLiteral(" times"));

    for (QLabel* l : planPart)
        l->show();
    // Button 22 is left out here; it depends on the selected test and is set below.
    for (int16 id : { 19, 20, 21, 17, 18, 23 })
        SetButtonVisible(m_menu, id, true);

    const PlanTest* test = plan->hasTest(m_model.CurrentPlanTestIndex)
        ? &plan->Tests[std::size_t(m_model.CurrentPlanTestIndex)]
        : nullptr;
    // Without a selected test the test part, buttons 22 and 18 are hidden and button 9 is
    // disabled, while the plan part stays shown.
    if (plan->Tests.empty() || !test) {
        for (QLabel* l : testPart)
            l->hide();
        SetButtonVisible(m_menu, 22, false);
        SetButtonVisible(m_menu, 18, false);
        SetButtonEnabled(m_menu, 9, false);
        return;
    }
    // Knowledge tests have no goal result: the goal caption and button 22 are hidden and the goal
    // value is emptied.
    const bool knowledge = m_model.tests().isKnowledge(test->TestID);
    lblPlanTestZiel->setText(
        knowledge ? QString() : OneDecimalText(double(test->Target), RegionalDecimalSeparator()) + QStringLiteral(" %"));
    lblPlanTestZiel->adjustSize();
    lblTxtPlanTestZiel->setVisible(!knowledge);
    SetButtonVisible(m_menu, 22, !knowledge);
    for (QLabel* l : { lblTxtPlanPropertiesTitle, lblTxtPlanTestKonfig, lblPlanTestKonfig, lblPlanTestZiel })
        l->show();
    SetButtonVisible(m_menu, 18, true);
    SetButtonEnabled(m_menu, 9, true);
}

void PlanTab::setMainWindowEnabled(bool enabled)
{
    m_menu->setEnabled(enabled);
}

bool PlanTab::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the press before the list does, so isSelected still tells whether the item
    // was selected before this press.
    if (watched == m_listViewport && event->type() == QEvent::MouseButtonPress) {
        QListWidgetItem* item = lstPlaene->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        m_pressedSelectedItem = item && item->isSelected() ? item : nullptr;
    }
    if ((watched == cmbPlanTestfolge || watched == m_orderEdit) && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the box's own list is no loss of focus; a box that is already closed
        // (the order was just stored) stays closed.
        if (reason != Qt::PopupFocusReason && !cmbPlanTestfolge->isHidden())
            cmdPlanTestfolge_Click();
    }
    // The base result is returned, so every filtered event still reaches its target.
    return QObject::eventFilter(watched, event);
}

void PlanTab::save()
{
    m_model.SaveTrainingPlans();
}

QString PlanTab::askPlanName(const QString& prompt, const QString& title, const QString& defaultText, int skipIndex)
{
    // Asks until the answer is empty, which means cancel and is returned as is, or passes
    // CheckPlanName. skipIndex is the plan index left out of the check, -1 when no plan is left
    // out.
    for (;;) {
        const QString answer = m_prompts->inputBox(prompt, title, defaultText);
        if (answer.isEmpty())
            return answer;
        const PlanNameCheck check = m_model.CheckPlanName(answer, skipIndex);
        if (check == PlanNameCheck::Ok)
            return answer;
        // After each rejection the model's message is shown and the prompt reopens with the
        // original default, not the rejected answer.
        m_prompts->showMessage(PlanModel::PlanNameMessage(check), QString(), PlanPrompts::Icon::Exclamation);
    }
}

void PlanTab::openPlanDialog(QWidget* dialog)
{
    // The dialog is kept so the destructor can delete it; only PlanDialog widgets are opened.
    m_dialog = dialog;
    if (auto* d = qobject_cast<PlanDialog*>(dialog))
        d->open();
}

void PlanTab::cmdPlanTrainieren_Click()
{
    if (m_resume)
        m_resume();
}

void PlanTab::cmdPlanNeu_Click()
{
    // A new plan is added, the list rebuilt without selecting anything, the new plan selected by
    // name, which fills the grid, and only then saved.
    const QString name = askPlanName(QStringLiteral("Please enter a name for the new training plan."),
        QStringLiteral("New training plan"), QString(), -1);
    if (name.isEmpty())
        return;
    m_model.NewPlan(name);
    ShowPlanList(false);
    ShowPlanProperties();
    selectPlanInList(name);
    save();
}

void PlanTab::cmdPlanEntfernen_Click()
{
    // Nothing happens without a selected list entry. Whatever the answer, the model's selected
    // plan is then selected again by name.
    if (lstPlaene->selectedItems().isEmpty())
        return;
    if (m_prompts->askYesNo(QStringLiteral("Are you sure to delete this training plan?"), QString(), true))
        m_model.DeletePlan(m_model.CurrentPlanIndex);
    if (const TrainingPlan* plan = m_model.selectedPlan())
        selectPlanInList(plan->Name);
}

void PlanTab::cmdPlanLeeren_Click()
{
    // The plan is saved and the grid and properties redrawn whether or not EmptyPlan reports
    // success.
    if (m_model.EmptyPlan(m_model.CurrentPlanIndex)) {
        // The emptied plan has a new id; its rows count the runs under that id.
        if (const TrainingPlan* plan = m_model.selectedPlan())
            m_model.CurrentPlanID = plan->PlanID;
    }
    save();
    ShowPlanTests();
    ShowPlanProperties();
}

void PlanTab::cmdPlanKopieren_Click()
{
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan)
        return;
    // The suggested name is the selected plan's name with "Copy of " in front; no plan is left out
    // of the name check.
    const QString name = askPlanName(QStringLiteral("Please enter the name for the copy."),
        QStringLiteral("copy training plan"), QStringLiteral("Copy of ") + plan->Name, -1);
    if (name.isEmpty())
        return;
    m_model.CopyPlan(name);
    ShowPlanList(false);
    ShowPlanProperties();
    selectPlanInList(name);
    save();
}

void PlanTab::cmdUmbenennen_Click()
{
    if (TrainingPlan* plan = m_model.selectedPlan()) {
        // The plan's own index is left out of the name check, so keeping its current name passes.
        // On cancel the name stays, but the list is still rebuilt, saved and reselected.
        const QString name = askPlanName(QStringLiteral("Please enter a new name for this training plan."),
            QStringLiteral("Rename training plan"), plan->Name, m_model.CurrentPlanIndex);
        if (!name.isEmpty())
            plan->Name = name;
    }
    ShowPlanList(false);
    ShowPlanProperties();
    save();
    if (const TrainingPlan* plan = m_model.selectedPlan())
        selectPlanInList(plan->Name);
}

void PlanTab::cmdPlanImportieren_Click()
{
    // Both file commands open the same dialog class with the menu window as opener and differ only
    // in the mode passed.
    auto* dialog = new frmTrainingFileDialog(m_menu, m_model, *m_prompts);
    dialog->setMode(0);
    openPlanDialog(dialog);
}

void PlanTab::cmdPlanExportieren_Click()
{
    auto* dialog = new frmTrainingFileDialog(m_menu, m_model, *m_prompts);
    dialog->setMode(1);
    openPlanDialog(dialog);
}

void PlanTab::cmdPlanTestNeu_Click()
{
    auto* dialog = new frmTrainingAddTest(m_menu, m_model, *m_prompts);
    // The add-test dialog is filled with the names the model offers as addable before it opens.
    dialog->fill(m_model.AddableTestNames());
    openPlanDialog(dialog);
}

void PlanTab::cmdPlanTestEntfernen_Click()
{
    const PlanTest* test = m_model.selectedPlanTest();
    if (!test)
        return;
    const QString question = QStringLiteral("Are you sure to delete the selected test ")
        + m_model.tests().name(test->TestID) + QStringLiteral("?");
    if (m_prompts->askYesNo(question, QString(), true)) {
        m_model.RemovePlanTest(m_model.CurrentPlanTestIndex);
    }
    // An emptied or missing plan hides button 18 and clears the grid; otherwise the test at the
    // model's CurrentPlanTestIndex is selected.
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan || plan->Tests.empty()) {
        SetButtonVisible(m_menu, 18, false);
        ShowPlanTests();
        ShowPlanProperties();
    } else {
        selectPlanTestAt(m_model.CurrentPlanTestIndex);
    }
}

void PlanTab::cmdPlanSchedule_Click()
{
    openPlanDialog(new frmTrainingSchedule(m_menu, m_model, *m_prompts));
}

void PlanTab::cmdPlanTerminAnpassen_Click()
{
    openPlanDialog(new frmTrainingScheduleFix(m_menu, m_model, *m_prompts));
}

void PlanTab::cmdPlanTestfolge_Click()
{
    // The first call opens the editor showing the current order; the next call, from the menu,
    // from a focus loss or from a list click, stores it.
    if (cmbPlanTestfolge->isHidden()) {
        cmbPlanTestfolge->setEditText(lblPlanTestfolge->text());
        cmbPlanTestfolge->show();
        cmbPlanTestfolge->raise();
        return;
    }
    if (TrainingPlan* plan = m_model.selectedPlan())
        plan->RandomOrder = cmbPlanTestfolge->currentText() == QStringLiteral("random");
    cmbPlanTestfolge->hide();
    ShowPlanProperties();
    save();
}

void PlanTab::cmdPlanAnzBestehen_Click()
{
    const TrainingPlan* plan = m_model.selectedPlan();
    if (!plan)
        return;
    const QString prompt = QStringLiteral(
        "How often has a training plan to be done successfully, so that it is trained more rarely?");
    const QString title = QStringLiteral("Training plan ") + plan->Name;
    const QString defaultText = QString::number(plan->PassesRequired);
    // An empty answer cancels with nothing changed; an answer PassesFromAnswer rejects reopens the
    // prompt silently with the old value.
    for (;;) {
        const QString answer = m_prompts->inputBox(prompt, title, defaultText);
        if (answer.isEmpty())
            return;
        if (const auto passes = PassesFromAnswer(answer)) {
            m_model.ChangePassesRequired(*passes);
            break;
        }
    }
    // The rows are redrawn as well because their status column shows each test's PassesLeft.
    ShowPlanTests();
    ShowPlanProperties();
    save();
}

void PlanTab::cmdPlanTestZiel_Click()
{
    const TrainingPlan* plan = m_model.selectedPlan();
    PlanTest* test = m_model.selectedPlanTest();
    if (!plan || !test)
        return;
    const QString prompt = QStringLiteral("What percent have to be gained to rate the test ")
        + m_model.tests().name(test->TestID) + QStringLiteral(" as passed?");
    const QString title = QStringLiteral("Training plan ") + plan->Name;
    const QString defaultText = NumberDefaultText(test->Target, RegionalDecimalSeparator());
    // Same loop as for the passes, with the target shown using the regional decimal separator.
    // Only the properties are redrawn, since no row shows the target.
    for (;;) {
        const QString answer = m_prompts->inputBox(prompt, title, defaultText);
        if (answer.isEmpty())
            return;
        if (const auto target = TargetFromAnswer(answer)) {
            test->Target = *target;
            break;
        }
    }
    ShowPlanProperties();
    save();
}

PlanTab* installPlanTab(PageHost& host)
{
    // Uses the program-wide plan model and result store, and lets the tab create its own prompts.
    return installPlanTab(host, planModel(), resultStore(), nullptr);
}

PlanTab* installPlanTab(PageHost& host, PlanModel& model, ResultStore& store, PlanTabPrompts* prompts)
{
    auto* tab = new PlanTab(host, model, store, prompts);
    model.setView(tab);
    // The tab's prompts are either those given or the ones it created.
    model.setPrompts(tab->prompts());
    // The host keeps the handlers after the tab may be gone; each checks the guard first, so a
    // deleted tab turns them into no-ops.
    QPointer<PlanTab> guard(tab);
    using Command = void (PlanTab::*)();
    // The host receives the handlers as a list in this order, so position in the array, not name,
    // decides which command each menu entry runs.
    static const Command commands[15] = { &PlanTab::cmdPlanTrainieren_Click, &PlanTab::cmdPlanNeu_Click,
        &PlanTab::cmdPlanEntfernen_Click, &PlanTab::cmdPlanLeeren_Click, &PlanTab::cmdPlanKopieren_Click,
        &PlanTab::cmdUmbenennen_Click, &PlanTab::cmdPlanImportieren_Click, &PlanTab::cmdPlanExportieren_Click,
        &PlanTab::cmdPlanTestNeu_Click, &PlanTab::cmdPlanTestEntfernen_Click, &PlanTab::cmdPlanSchedule_Click,
        &PlanTab::cmdPlanTestfolge_Click, &PlanTab::cmdPlanAnzBestehen_Click, &PlanTab::cmdPlanTestZiel_Click,
        &PlanTab::cmdPlanTerminAnpassen_Click };
    std::vector<std::function<void()>> handlers;
    for (const Command command : commands) {
        handlers.push_back([guard, command] {
            if (guard)
                (guard.data()->*command)();
        });
    }
    // The page-load handler reloads the plans each time the host calls it.
    host.setPlanPageHandlers(
        [guard] {
            if (guard)
                guard->loadTrainingPlans();
        },
        std::move(handlers));
    // The window may have opened on this tab before the tab existed.
    if (!host.page(3)->isHidden())
        tab->loadTrainingPlans();
    return tab;
}

} // namespace cv
