#pragma once
// The aircraft positioning run window: the row of a start arrow, turn symbols and a
// target arrow across the middle of the screen, the four answer buttons below it, and
// the frame's countdown, clock and drawn buttons. Every answer brings the next task.
#include "FptTasks.h"

#include "families/common/RunWindowBase.h"

#include <QList>

class QLabel;
class QPushButton;

namespace cv {

class modFPT;

// The white arrow or symbol pictures with a dark outline, 75 x 44.
QPixmap FptArrowPicture(FptArrow arrow);
QPixmap FptTurnPicture(FptTurn turn);

class frmFPT : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr QSize PictureSize { 75, 44 };
    static constexpr QSize ButtonSize { 100, 50 };

    explicit frmFPT(modFPT& module);

    void GeneriereAufgabe();
    void cmdEingabe_Click(int index);
    void Auswertung() { finishRun(); }

    const FptTask& task() const { return m_task; }
    const FptCounters& counters() const { return m_counters; }
    int rotationCount() const { return m_rotations; }

    QList<QLabel*> imgZeichen;
    QList<QPushButton*> cmdEingabe;

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    bool stageDetailsPicture() override;
    RunOutcome scoreRun() override;

private:
    void showTask();

    modFPT& m_fpt;
    FptTask m_task;
    FptCounters m_counters;
    int m_rotations = 0;
};

} // namespace cv
