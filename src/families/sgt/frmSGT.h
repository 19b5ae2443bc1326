#pragma once
// The symbols memory run window: the white display area with the round's instruction,
// one symbol at a time and the Yes/No answer buttons, the frame's countdown, clock and
// drawn buttons. The sequence is a chain of single-shot timers: instruction, blanks,
// display time, answer time; every step looks at the run's ended flag first.
#include "SgtRun.h"

#include "families/common/RunWindowBase.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace cv {

class modSGT;

class frmSGT : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmSGT(modSGT& module);

    // The next step of the symbol sequence.
    void TestAblauf();
    void TestAuswertung() { finishRun(); }
    void tmrDisplay_Timer();
    void tmrInput_Timer();
    // A mouse press of Yes (0) or No (1), whichever mouse button.
    void cmdInput_MouseDown(int index);

    const SgtRun& run() const { return m_run; }
    // The symbol on show, none between symbols.
    bool symbolShown() const;

    QWidget* picHintergrund = nullptr;
    QLabel* imgSymbol = nullptr;
    QLabel* lblBefehl = nullptr;
    std::array<QPushButton*, 2> cmdInput {};
    RunTimer tmrDisplay;
    RunTimer tmrInput;
    RunTimer tmrWait;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wait(int ms, std::function<void()> then);
    void showNextSymbol();

    modSGT& m_sgt;
    SgtRun m_run;
    std::function<void()> m_afterWait;
};

} // namespace cv
