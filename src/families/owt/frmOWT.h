#pragma once
// The optical perception test's run window: the grey screen with the 560 x 560 instrument
// area in its centre, the cover that hides the instruments and carries the round's
// message, the answer panel, and the frame's countdown, clock and drawn buttons.
//
// A round: the message on the cover (tmrWarten), the nine instruments uncovered for the
// display time (tmrAnzeigen), then four questions on the answer panel; the fourth answer
// arranges the next round.
#include "OwtInstrumentGeometry.h"
#include "OwtRounds.h"

#include "families/common/RunWindowBase.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace cv {

class modOWT;
class OwtInstrumentArea;

class frmOWT : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr int AreaSize = 560;

    explicit frmOWT(modOWT& module);

    // The evaluation: ends the run (once), scores it and hands the outcome on.
    void Auswertung() { finishRun(); }
    // Shows the round's message on the cover.
    void OWT_Textmeldung();
    // Prepares the next round: its instruments and the values that will be asked.
    void InstrumenteAnordnen();

    void tmrWarten_Timer();
    void tmrAnzeigen_Timer();
    void cmdAntwort_Click(int index);

    const OwtRoundPlan& round() const { return m_round; }
    int16 RightAnswers() const { return m_right; }
    int16 WrongAnswers() const { return m_wrong; }
    int16 QuestionIndex() const { return m_questionIndex; }
    // Frames the instrument area has painted with the instruments uncovered.
    int uncoveredPaints() const;

    QWidget* picHintergrund = nullptr;
    QWidget* picVerdeck = nullptr;
    QLabel* lblText = nullptr;
    QWidget* picAntwort = nullptr;
    QLabel* lblAbfrage = nullptr;
    std::array<QPushButton*, 9> cmdAntwort {};
    RunTimer tmrWarten;
    RunTimer tmrAnzeigen;

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    // A round of the default settings with its instruments uncovered.
    bool stageDetailsPicture() override;
    RunOutcome scoreRun() override;

private:
    void showQuestion();
    void arrangeRound(OwtArrangement& arrangement, RandomSource& source);

    modOWT& m_owt;
    OwtInstrumentArea* m_area = nullptr;
    std::unique_ptr<OwtArrangement> m_arrangement;
    OwtDigitOptions m_digits;
    OwtRoundPlan m_round;
    int16 m_questionIndex = 0;
    int16 m_right = 0;
    int16 m_wrong = 0;
    bool m_zeroPerInstrument = false;
};

} // namespace cv
