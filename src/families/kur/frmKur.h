#pragma once
// The bend counting run window: the drawing area with the path and its arrowhead, the
// letter of the bends to count, a column of answer buttons 0..bends, and the frame's
// countdown, clock and drawn buttons. Every answer is judged and brings the next path.
#include "KurPath.h"
#include "KurScoring.h"

#include "families/common/RunWindowBase.h"

#include <QList>

class QLabel;
class QPushButton;

namespace cv {

class modKur;

// The drawing area: the path's segments, 3 pixels wide, and the arrowhead at its end.
class KurDrawing : public QWidget {
public:
    static constexpr int Side = 560;
    explicit KurDrawing(QWidget* parent);
    void setPath(const KurPath* path);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const KurPath* m_path = nullptr;
};

class frmKur : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr QSize PanelSize { 840, 640 };
    static constexpr QSize AnswerPanelSize { 161, 470 };

    explicit frmKur(modKur& module);

    void LinienGenerieren();
    void cmdEingabe_Click(int index);
    void TestAuswertung() { finishRun(); }

    const KurPath& path() const { return m_path; }
    const KurCounters& counters() const { return m_counters; }

    QWidget* picHintergrund = nullptr;
    KurDrawing* picDarstellung = nullptr;
    QLabel* lblKurvenart = nullptr;
    QWidget* picEingabefeld = nullptr;
    QList<QPushButton*> cmdEingabe;

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    bool stageDetailsPicture() override;
    RunOutcome scoreRun() override;

private:
    void createAnswerButtons(int count);

    modKur& m_kur;
    KurPath m_path;
    KurCounters m_counters;
    int m_bends = 0;
    KurBendKind m_kind = KurBendKind::Random;
};

} // namespace cv
