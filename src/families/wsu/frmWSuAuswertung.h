#pragma once
// The dice arithmetic test's result window: average dice, right and wrong answers,
// answers per minute, the overall result and the chart of right answers per minute.
#include "WsuScoring.h"

#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modWSu;

// picGraph: one blue line per minute, in twips of the 4575 x 1455 area.
class WsuGraph : public QWidget {
    Q_OBJECT
public:
    static constexpr double WidthTwips = 4575;
    static constexpr double HeightTwips = 1455;
    explicit WsuGraph(QWidget* parent);
    void setLines(std::vector<QLineF> lines);
    const std::vector<QLineF>& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<QLineF> m_lines;
};

class frmWSuAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmWSuAuswertung(modWSu& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtWuerfelanzahl = nullptr;
    QLabel* lblWuerfelanzahl = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtEingabenProMinute = nullptr;
    QLabel* lblEingabenProMinute = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
    QGroupBox* fraTxtZeitlicherVerlauf = nullptr;
    QLabel* lblMaxEingaben = nullptr;
    WsuGraph* picGraph = nullptr;
    QLabel* lblGraphAC = nullptr;

protected:
    // After a run also the chart of the run window's minutes; in the instructor's view
    // the notice that no chart can be shown.
    void setResultLabels(const QStringList& results) override;

private:
    modWSu& m_wsu;
};

} // namespace cv
