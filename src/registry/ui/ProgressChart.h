#pragma once
// A chart picture: a picture box into which the progress chart of one or more tests is
// drawn, with the hover info box and the right-click menu that removes a run.
//
// Every chart picture keeps its own drawing arguments and its own point table, so the
// mouse over one picture only ever finds that picture's points. The program-wide
// "chart drawn last" (ChartPicture()) is kept as well, for the parts that redraw it
// after a settings change.
//
// Drawing is persistent: the chart is painted once into the picture's buffer, which the
// widget shows until the next drawing or clearing.
#include "core/Types.h"
#include "registry/ChartGeometry.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPainter;

namespace cv {

class ChartInfoBox;
class ResultStore;
class TestTable;

class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);
    ~ProgressChart() override;

    // Where the runs and the test names come from: resultStore() and testTable() unless
    // set. The horizontal axis follows mainSettings().StatisticsHorAxis at each drawing.
    void setResultStore(ResultStore* store);
    void setTestTable(const TestTable* table);

    // The box that shows the details of the point under the mouse, and the frame that
    // holds this picture (its parent widget unless set). Box and frame normally share
    // one parent, the page.
    void setInfoBox(ChartInfoBox* box, QWidget* frame = nullptr);

    // Draws the chart of the given tests (all runs when PlanID is empty, else only the
    // runs booked under it; with a legend when ShowLegend). Does nothing at all when
    // TestIDs is empty.
    void DrawStatisticsChart(const std::vector<int16>& TestIDs, const QString& PlanID, bool ShowLegend);
    // Clears the drawing and the point table; the drawing arguments stay.
    void ClearStatisticsChart();
    // Draws again with the arguments of the last drawing, if there was one.
    void redraw();

    // The arguments of this picture's last drawing.
    bool hasChart() const { return m_hasChart; }
    const std::vector<int16>& ChartTests() const { return m_tests; }
    const QString& ChartPlanID() const { return m_planId; }
    bool ChartShowLegend() const { return m_showLegend; }

    // The current drawing: its layout (with the point table) and the point the menu or
    // the info box refers to.
    const ChartLayout& layout() const { return m_layout; }
    int ChartSelectedPoint() const { return m_selectedPoint; }
    const QImage& image() const { return m_image; }

    // The mouse at (X, Y) in picture units: fills and places the info box for the points
    // under it, or hides the box.
    void ShowChartPointInfo(float X, float Y);
    // A right click at (X, Y): for each point under it, opens the popup menu at
    // globalPos. After a run has been removed the search ends.
    void FindChartPoint(float X, float Y, const QPoint& globalPos);
    // Removes the selected point's run from the store and draws the chart again.
    void mnuRemoveRun_Click();

    // Shows a menu at a global position and returns the chosen action (null: none).
    // The default runs the menu modally; tests choose without a menu loop.
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    void setMenuRunner(MenuRunner runner);

Q_SIGNALS:
    // A run was removed from the store and every chart showing its test was drawn
    // again. The main window refreshes its result summaries (ShowTestResults).
    void runRemoved(cv::int16 testId, cv::int16 run);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ResultStore& store() const;
    const TestTable& names() const;
    void resetBuffer();
    void clearTable();
    QWidget* frame() const;

    ResultStore* m_store = nullptr;
    const TestTable* m_names = nullptr;
    QPointer<ChartInfoBox> m_infoBox;
    QPointer<QWidget> m_frame;
    MenuRunner m_menuRunner;

    QImage m_image;

    bool m_hasChart = false;
    std::vector<int16> m_tests;
    QString m_planId;
    bool m_showLegend = false;

    ChartLayout m_layout;
    ChartHitIndex m_hitIndex;
    int m_selectedPoint = 0;
    bool m_infoBoxShown = false; // the box was shown for this drawing
    quint64 m_generation = 0;    // counts drawings and clearings
};

// Paints a laid-out chart (grid, axes, labels, points and their lines) onto a surface
// that has been cleared to the background.
void PaintChart(QPainter& painter, const ChartLayout& layout);

// The chart picture drawn last, or null when none has been drawn (or it was destroyed).
ProgressChart* ChartPicture();
// Draws the chart drawn last again with its own arguments (after a settings change).
void RedrawChartPicture();

} // namespace cv
