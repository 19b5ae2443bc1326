#pragma once
// The a/b/q run window: the letter sheet centred on a light grey screen, the frame's
// countdown, clock and drawn buttons, and the evaluation Auswerten.
#include "AbqSheet.h"
#include "AbqSheetView.h"

#include "families/common/RunWindowBase.h"

namespace cv {

class modABQ;

class frmABQ : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmABQ(modABQ& module);

    // The evaluation: ends the run (once), colours the sheet and hands the outcome on.
    void Auswerten() { finishRun(); }
    // A click on cell `index` toggles its mark.
    void lblBuchstabe_Click(int index);

    const AbqSheet& sheet() const { return m_sheet; }
    const AbqTargets& Zielbuchstaben() const { return m_targets; }
    AbqSheetView* picHintergrund = nullptr;

protected:
    void layoutTasks() override;
    RunOutcome scoreRun() override;

private:
    modABQ& m_abq;
    AbqSheet m_sheet;
    AbqTargets m_targets;
};

} // namespace cv
