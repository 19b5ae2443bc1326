#pragma once
// The dice arithmetic run window: the dark task area with two to five dice and their
// answer circles, the frame's countdown, clock and drawn buttons, and the evaluation
// Auswertung with the per-minute counts of right answers.
#include "WsuArt.h"
#include "WsuScoring.h"
#include "WsuTasks.h"

#include "families/common/ClickLabel.h"
#include "families/common/RunWindowBase.h"

#include <QLabel>

#include <array>
#include <vector>

namespace cv {

class modWSu;

// An answer circle: the ring from a mouse button's press to its release.
class WsuCircle : public ClickLabel {
    Q_OBJECT
public:
    explicit WsuCircle(QWidget* parent);
    void setLook(WsuCircleLook look);
    WsuCircleLook look() const { return m_look; }

private:
    WsuCircleLook m_look = WsuCircleLook::Normal;
};

class frmWSu : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmWSu(modWSu& module);

    void Auswertung() { finishRun(); }
    // Applies the dice-count policy, lays out and shows the next task.
    void GeneriereAufgabe();
    void imgButton_Click(int index);

    const WsuTask& task() const { return m_task; }
    int richtigeEingaben() const { return m_richtig; }
    int falscheEingaben() const { return m_falsch; }
    int wuerfelGesamt() const { return m_wuerfelGesamt; }
    int testminuten() const { return m_testminuten; }
    const std::vector<int>& richtigeProMinute() const { return m_proMinute; }

    QWidget* picHintergrund = nullptr;
    std::array<QLabel*, WsuMaxDice> imgWuerfel {};
    std::array<WsuCircle*, WsuMaxDice + 1> imgButton {};

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;

private:
    void showTask();

    modWSu& m_wsu;
    WsuPolicy m_policy = WsuPolicy::Fixed;
    int m_anzahl = 2; // the dice of the current task
    WsuTask m_task;
    int m_richtig = 0;
    int m_falsch = 0;
    int m_wuerfelGesamt = 0;
    int m_testminuten = 0;
    std::vector<int> m_proMinute = std::vector<int>(WsuMinuteSlots, 0);
};

} // namespace cv
