#pragma once
// The dice folding test's run window: the white window with the task area, a cube net
// with its dots and five cubes painted in it, the five answer buttons, and the frame's
// countdown, clock and drawn buttons. Each answer is counted, the task is taken away,
// and after a pause of half a second the next one is shown; meanwhile the answer
// buttons are disabled and the window goes on taking events.
#include "PptTasks.h"

#include "families/common/RunWindowBase.h"

#include <array>
#include <optional>

class QPushButton;

namespace cv {

class modPPT;

// The task area: the net's squares and dots and the five cubes with their dots and
// numbers, painted from the task on show (nothing when none is).
class PptTaskView : public QWidget {
public:
    static constexpr QSize Size { 705, 505 };
    static constexpr int CubeSize = 82;

    explicit PptTaskView(QWidget* parent);

    void showTask(const PptTask& task);
    void clearTask();
    const std::optional<PptTask>& shownTask() const { return m_task; }
    // Top left corner of cube slot 0..4 in the area.
    static QPoint cubePlace(int slot) { return { 87 + 112 * slot, 375 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PptTask> m_task;
};

class frmPPT : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr int PauseBetweenTasksMs = 500;

    explicit frmPPT(modPPT& module);

    // Draws a task and shows it; the answer buttons come with the first one.
    void AufgabeGenerieren();
    // Takes the task on show away; the answer buttons stay as they are.
    void AufgabeEntfernen();
    // The answer for cube `index` (0..4).
    void cmdEingabe_Click(int index);
    // The end of the pause between two tasks.
    void tmrPause_Timer();

    int32 RightCount() const { return m_right; }
    int32 WrongCount() const { return m_wrong; }
    // The task being answered; empty before the first and between two tasks.
    const std::optional<PptTask>& task() const { return picHintergrund->shownTask(); }
    int CorrectDie() const { return m_correctDie; }

    PptTaskView* picHintergrund = nullptr;
    std::array<QPushButton*, 5> cmdEingabe {};
    RunTimer tmrPause;

protected:
    void layoutTasks() override;
    void onRunStarted() override { AufgabeGenerieren(); }
    RunOutcome scoreRun() override;
    bool stageDetailsPicture() override;

private:
    void setAnswerButtonsEnabled(bool enabled);

    modPPT& m_ppt;
    std::array<bool, PptNetTypes> m_allowedNets {};
    bool m_turnFrontFaces = false;
    bool m_showSolution = false;
    int32 m_right = 0;
    int32 m_wrong = 0;
    int m_correctDie = 0;
};

} // namespace cv
