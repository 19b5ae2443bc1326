/*
 * Lays out, paints and handles the mouse for one progress chart widget. DrawStatisticsChart stores
 * its arguments and asks LayoutChart for a layout from the result store and test table. It then
 * builds a ChartHitIndex over the layout's points and paints them once into m_image through
 * PaintChart; paintEvent only copies that buffer. Mouse moves fill the info box from the points
 * under the cursor, and a right click opens the popup menu for each point, leading to
 * mnuRemoveRun_Click. Two statics are shared by all pictures: the registry of live charts and the
 * chart drawn last. m_generation lets code waiting in a menu loop see that the point table
 * changed.
 */
#include "ProgressChart.h"

#include "ChartInfoBox.h"
#include "frmPopupMenus.h"

#include "core/DrawnButtonStyle.h"
#include "core/MainSettings.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "registry/TimeStamps.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace cv {

namespace {

// Every live chart picture, so that a removal can bring the others up to date.
std::vector<ProgressChart*>& liveCharts()
{
    // The constructor adds each picture and the destructor removes it, so the registry holds only
    // existing widgets.
    static std::vector<ProgressChart*> charts;
    return charts;
}

QPointer<ProgressChart>& lastDrawn()
{
    // QPointer turns null by itself when the widget is destroyed, which is why ChartPicture() can
    // answer null.
    static QPointer<ProgressChart> chart;
    return chart;
}

QColor toColor(const ChartRgb& c)
{
    return QColor(c.red, c.green, c.blue);
}

QFont labelFont(bool bold)
{
    QFont f(drawnButtonFontFamily(QStringLiteral("Arial")));
    f.setPixelSize(fontPixelsForPoints(chart_metrics::LabelPoints));
    f.setBold(bold);
    return f;
}

// A filled point of the chart in a colour, centred in its image.
QImage pointDisc(const QColor& colour)
{
    // The image side is 2 * half + 1, so the disc's centre falls on pixel (half, half); a radius
    // of 2.5 would give half 3 and a 7 x 7 image.
    const int half = int(chart_metrics::PointRadius) + 1;
    QImage disc(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawEllipse(QPointF(half, half), chart_metrics::PointRadius, chart_metrics::PointRadius);
    return disc;
}

QAction* runMenuModally(QMenu* menu, const QPoint& globalPos)
{
    // exec runs a nested event loop until the menu closes and returns null when it is dismissed.
    return menu->exec(globalPos);
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent)
    : QWidget(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toColor(ChartBackground));
    setPalette(pal);
    // Move events arrive without a button held, which the hover info box needs.
    setMouseTracking(true);
    // paintEvent fills its whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resetBuffer();
    liveCharts().push_back(this);
}

ProgressChart::~ProgressChart()
{
    auto& charts = liveCharts();
    charts.erase(std::remove(charts.begin(), charts.end(), this), charts.end());
}

void ProgressChart::setResultStore(ResultStore* store)
{
    m_store = store;
}

void ProgressChart::setTestTable(const TestTable* table)
{
    m_names = table;
}

void ProgressChart::setInfoBox(ChartInfoBox* box, QWidget* frame)
{
    m_infoBox = box;
    m_frame = frame;
}

void ProgressChart::setMenuRunner(MenuRunner runner)
{
    m_menuRunner = std::move(runner);
}

ResultStore& ProgressChart::store() const
{
    // The fallback is taken on every call, so setting null later goes back to the program-wide
    // store.
    return m_store ? *m_store : resultStore();
}

const TestTable& ProgressChart::names() const
{
    return m_names ? *m_names : testTable();
}

QWidget* ProgressChart::frame() const
{
    // A destroyed frame makes the QPointer null, and the parent widget is used instead.
    return m_frame ? m_frame.data() : parentWidget();
}

void ProgressChart::resetBuffer()
{
    // expandedTo keeps a zero-sized widget from getting a null image.
    m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(toColor(ChartBackground));
}

void ProgressChart::clearTable()
{
    m_layout = ChartLayout();
    m_hitIndex = ChartHitIndex();
    // Zero, not -1: with an empty table mnuRemoveRun_Click still rejects it, since 0 is not below
    // a size of 0.
    m_selectedPoint = 0;
    m_infoBoxShown = false;
    // Any menu loop waiting in FindChartPoint compares against this counter to notice that the
    // table it chose from is gone.
    ++m_generation;
}

void ProgressChart::ClearStatisticsChart()
{
    resetBuffer();
    clearTable();
    update();
}

void ProgressChart::DrawStatisticsChart(const std::vector<int16>& TestIDs, const QString& PlanID, bool ShowLegend)
{
    // Returning before the clear keeps the previous drawing and its arguments.
    if (TestIDs.empty())
        return;
    ClearStatisticsChart();
    m_hasChart = true;
    m_tests = TestIDs;
    m_planId = PlanID;
    m_showLegend = ShowLegend;
    // mnuRemoveRun_Click restores this pointer after its follow-up redraws of other pictures.
    lastDrawn() = this;

    ChartRequest request;
    request.width = width();
    request.height = height();
    request.tests = m_tests;
    request.planId = m_planId;
    request.showLegend = m_showLegend;
    request.horAxis = mainSettings().StatisticsHorAxis;
    // Taken from timeSource(), so a FixedTimeSource fixes "now" for the layout.
    request.now = timeSource().currentDateTime();
    m_layout = LayoutChart(request, store(), names());
    // Hit lookups return indices into m_layout.points, so the index must be rebuilt with every
    // layout.
    m_hitIndex = ChartHitIndex(m_layout.points);

    QPainter painter(&m_image);
    PaintChart(painter, m_layout);
    painter.end();
    update();
}

void ProgressChart::redraw()
{
    if (m_hasChart)
        DrawStatisticsChart(m_tests, m_planId, m_showLegend);
}

void ProgressChart::ShowChartPointInfo(float X, float Y)
{
    ChartInfoBox* box = m_infoBox;
    if (!box)
        return;
    // Emptied on every move, so the box lists only the points under the current position.
    box->clear();
    const std::vector<int> hits = m_hitIndex.pointsUnder(X, Y);
    if (hits.empty()) {
        box->hide();
        return;
    }
    for (int p : hits)
        box->addLines(ChartPointInfoLines(m_layout, m_layout.points[std::size_t(p)], m_tests, store(), names()));

    // Placed for the last point under the mouse, in the coordinates of the frame's
    // parent (the page), then carried over to the box's parent if that is another one.
    QWidget* holder = frame();
    QPoint chartPos = pos();
    QPoint framePos;
    QSize frameSize = size();
    QWidget* page = parentWidget();
    if (holder) {
        // mapTo works only when the frame is an ancestor of this picture; otherwise the position
        // in its own parent is used.
        chartPos = holder->isAncestorOf(this) ? mapTo(holder, QPoint(0, 0)) : pos();
        framePos = holder->pos();
        frameSize = holder->size();
        page = holder->parentWidget();
    }
    QPoint at = ChartInfoBoxPos(framePos, frameSize, chartPos, box->size(), X, Y);
    // When the box has another parent, the point goes through global coordinates into that
    // parent's coordinates.
    if (page && box->parentWidget() && box->parentWidget() != page)
        at = box->parentWidget()->mapFromGlobal(page->mapToGlobal(at));
    box->move(at);
    box->show();
    box->raise();
    // The last hit is the one the box was placed for.
    m_selectedPoint = hits.back();
    m_infoBoxShown = true;
}

void ProgressChart::FindChartPoint(float X, float Y, const QPoint& globalPos)
{
    const std::vector<int> hits = m_hitIndex.pointsUnder(X, Y);
    if (hits.empty())
        return;
    QMenu* menu = popupMenus().mnuStatisticsPopUp;
    QAction* remove = popupMenus().mnuRemoveRun;
    const MenuRunner& runMenu = m_menuRunner ? m_menuRunner : MenuRunner(runMenuModally);
    QPointer<ProgressChart> self(this);
    // One menu per point under the cursor, in hit order; dismissing it (null) or choosing another
    // action moves on to the next point.
    for (int p : hits) {
        const quint64 generation = m_generation;
        // Set before the menu opens, so a removal acts on the point this menu was opened for.
        m_selectedPoint = p;
        QAction* chosen = runMenu(menu, globalPos);
        // The menu lets events through: the picture may be gone, or drawn again with a
        // new point table, and then the point chosen from no longer exists.
        if (!self || m_generation != generation)
            return;
        if (chosen == remove) {
            mnuRemoveRun_Click();
            return;
        }
    }
}

void ProgressChart::mnuRemoveRun_Click()
{
    // Guards against a table that was cleared or shrank since the point was chosen.
    if (m_selectedPoint < 0 || m_selectedPoint >= int(m_layout.points.size()))
        return;
    const ChartPoint point = m_layout.points[std::size_t(m_selectedPoint)];
    // point.test indexes this picture's m_tests, not the test id space.
    if (point.test < 0 || point.test >= int(m_tests.size()))
        return;
    const int16 testId = m_tests[std::size_t(point.test)];
    const int16 run = int16(point.run);
    store().DeleteTestRun(testId, run);

    // The point the box describes no longer exists.
    if (m_infoBoxShown && m_infoBox)
        m_infoBox->hide();
    // This redraw also makes this picture the chart drawn last.
    redraw();
    // The later runs of the test have moved down by one: every other picture showing
    // the test is drawn again, so that none of them keeps points of shifted runs.
    const std::vector<ProgressChart*> charts = liveCharts();
    for (ProgressChart* chart : charts) {
        // A picture without points shows no run that could have shifted.
        if (chart == this || !chart->m_hasChart || chart->m_layout.points.empty())
            continue;
        // Compared by address: pictures reading another store hold other runs.
        if (&chart->store() != &store())
            continue;
        const auto& tests = chart->m_tests;
        if (std::find(tests.begin(), tests.end(), testId) == tests.end())
            continue;
        const QPointer<ProgressChart> last = lastDrawn();
        chart->redraw();
        lastDrawn() = last; // a follow-up redraw does not make it the chart drawn last
    }
    // Emitted only after every affected picture has been drawn again.
    Q_EMIT runRemoved(testId, run);
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill covers any area the buffer does not reach, as the opaque-paint attribute requires.
    p.fillRect(rect(), toColor(ChartBackground));
    p.drawImage(0, 0, m_image);
}

void ProgressChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_image.size() == size())
        return;
    // The drawing stays where it was; new room shows the background.
    QImage old = m_image;
    resetBuffer();
    QPainter p(&m_image);
    p.drawImage(0, 0, old);
}

void ProgressChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Widget coordinates are the picture units that the hit index uses.
    ShowChartPointInfo(float(at.x()), float(at.y()));
}

void ProgressChart::mousePressEvent(QMouseEvent* event)
{
    // Left and middle presses are ignored.
    if (event->button() != Qt::RightButton)
        return;
    const QPointF at = event->position();
    FindChartPoint(float(at.x()), float(at.y()), event->globalPosition().toPoint());
}

void PaintChart(QPainter& painter, const ChartLayout& layout)
{
    // A layout that was not drawn leaves the surface at its background.
    if (!layout.drawn)
        return;
    // save and restore leave the caller's pen, brush, font and hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    QPen dotted(Qt::black, 1, Qt::DotLine);
    painter.setPen(dotted);
    for (int y : layout.gridY)
        painter.drawLine(QPointF(layout.left, y), QPointF(layout.right, y));

    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(QPointF(layout.left, layout.bottom), QPointF(layout.right, layout.bottom));
    // The vertical axes reach 5 pixels beyond the top and the bottom.
    painter.drawLine(QPointF(layout.left, layout.top - 5), QPointF(layout.left, layout.bottom + 5));
    painter.drawLine(QPointF(layout.right, layout.top - 5), QPointF(layout.right, layout.bottom + 5));

    const QFont plain = labelFont(false);
    const QFont bold = labelFont(true);
    for (const ChartText& label : layout.labels) {
        painter.setFont(label.bold ? bold : plain);
        // A negative colour means black; any other value picks the test colour with that index.
        painter.setPen(label.colour < 0 ? QColor(Qt::black) : toColor(ChartTestColour(label.colour)));
        const QFontMetricsF fm(painter.font());
        // label.y is the top of the text; adding the ascent gives the baseline drawText expects.
        painter.drawText(QPointF(label.x, label.y + fm.ascent()), label.text);
    }

    // Test by test: the line through its points, then the points. Both are in the
    // test's colour, so a later test lies over an earlier one as a whole.
    QPolygonF line;
    std::size_t from = 0;
    // Groups runs of consecutive points with the same test, so each test's points are expected to
    // be adjacent in the table.
    while (from < layout.points.size()) {
        const int test = layout.points[from].test;
        std::size_t to = from;
        line.clear();
        while (to < layout.points.size() && layout.points[to].test == test) {
            line << QPointF(layout.points[to].x, layout.points[to].y);
            ++to;
        }
        const QColor colour = toColor(ChartTestColour(test));
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        // A single point gets no line.
        if (line.size() > 1)
            painter.drawPolyline(line);
        // A chart can hold tens of thousands of points: each is stamped from one disc
        // drawn once, at the nearest whole pixel.
        const QImage disc = pointDisc(colour);
        const int half = disc.width() / 2;
        for (const QPointF& at : std::as_const(line)) {
            // Points with non-finite coordinates, or coordinates of 1e6 or more in size, get no
            // disc, though they stay in the polyline.
            if (std::isfinite(at.x()) && std::isfinite(at.y()) && std::abs(at.x()) < 1e6 && std::abs(at.y()) < 1e6)
                painter.drawImage(QPoint(qRound(at.x()) - half, qRound(at.y()) - half), disc);
        }
        from = to;
    }
    painter.restore();
}

ProgressChart* ChartPicture()
{
    // Null when no picture has drawn yet or the last one was destroyed.
    return lastDrawn().data();
}

void RedrawChartPicture()
{
    // Does nothing when ChartPicture() is null.
    if (ProgressChart* chart = ChartPicture())
        chart->redraw();
}

} // namespace cv
