#pragma once
// The instrument coordination result window: the three deviation graphs (compass,
// altimeter, airspeed indicator) with the levels they cover, the instrument scores, the
// acoustic counts with their shares and the overall result.
#include "MicScoring.h"

#include "families/common/ResultWindowBase.h"

#include <array>

class QGroupBox;
class QLabel;

namespace cv {

class modMIC;

// The graph box: the bands and the segments of the three series.
class MicGraphView : public QWidget {
public:
    explicit MicGraphView(QWidget* parent);
    void setSeries(const MicSeries* heading, const MicSeries* altitude, const MicSeries* speed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<std::vector<QLineF>, 3> m_lines;
};

class frmMICAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmMICAuswertung(modMIC& module);

    // After a run: the graphs, level labels and scores of the run.
    void showRun(const MicResult& result, const MicSeries& heading, const MicSeries& altitude,
        const MicSeries& speed);
    void SetResultValues(const QStringList& results) override;

    MicGraphView* picGraph = nullptr;
    QLabel* lblKompassStufen = nullptr;
    QLabel* lblHoehenmesserStufen = nullptr;
    QLabel* lblFahrtmesserStufen = nullptr;
    QLabel* lblGraphAC = nullptr;
    QLabel* lblKompass = nullptr;
    QLabel* lblHoehenmesser = nullptr;
    QLabel* lblFahrtmesser = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblVerpasst = nullptr;
    QLabel* lblGesamt = nullptr;

protected:
    void setResultLabels(const QStringList& results) override;

private:
    bool m_haveRun = false;
    QStringList m_runTexts;
};

} // namespace cv
