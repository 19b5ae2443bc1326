#pragma once
// The instruments concentration test's result window: right and wrong inputs, the
// average input duration, the progress chart (answer times in blue, the share of right
// answers in green) and the overall result.
#include "InsScoring.h"

#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modInS;
class InsChartView;

class frmInSAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmInSAuswertung(modInS& module);

    // The chart of a run and its largest answer time.
    void showChart(InsChartLines lines, const QString& maxSecondsText);
    // The instructor's view of a stored result: no chart.
    void SetResultValues(const QStringList& results) override;

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblEingabedauer = nullptr;
    QLabel* lblTxtTestverlauf = nullptr;
    InsChartView* picGraph = nullptr;
    QLabel* lblTxt100ProzentRichtig = nullptr;
    QLabel* lblTxt0ProzentRichtig = nullptr;
    QLabel* lblMaxEingabedauer = nullptr;
    QLabel* lblMinEingabedauer = nullptr;
    QLabel* lblGraphAC = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
