#pragma once
// The mental arithmetic run window: after the frame's countdown it makes one chain
// problem after the other, shows it (or speaks it), takes the answer from the keyboard
// with a time limit per operation and an optional warning tone, and at the end turns
// into the review of every answered problem. Exit in the review closes the test.
#include "KreAnswers.h"
#include "KreProblems.h"
#include "KreSettings.h"

#include "families/common/RunWindowBase.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace cv {

class modKRe;

class frmKRe : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmKRe(modKRe& module);
    ~frmKRe() override;

    static constexpr int16 PauseId = 2001;
    static constexpr int16 ExitId = 2002;

    // The evaluation: ends the run (once) and shows the review.
    void Auswertung() { finishRun(); }
    void cmdBeenden_Click() override;
    // Enter in the answer box, or the input time running out.
    void answerEntered();

    const KreAnswers& answers() const { return m_answers; }
    const KreProblem& problem() const { return m_problem; }
    int viewMode() const { return m_viewMode; }

    QWidget* imgCV = nullptr;
    QLabel* lblCVTitle1 = nullptr;
    QLabel* lblCVTitle2 = nullptr;
    QLabel* lblCVTitle3 = nullptr;
    QLabel* lblAufgabe = nullptr;
    QLineEdit* txtEingabe = nullptr;
    QFrame* picWarten = nullptr;
    QLabel* lblWartenText = nullptr;
    QLabel* lblPunktVorStrich = nullptr;

    QLabel* lblLsgTextErgebnis = nullptr;
    QLabel* lblLsgErgebnis = nullptr;
    std::array<QRadioButton*, 3> optLsgAufgabeAnzeigen {};
    std::array<QLabel*, 3> lblLsgAufgabeAnzeigen {};
    QListWidget* lstLsgAufgaben = nullptr;
    QLabel* lblLsgTextFrage = nullptr;
    QLabel* lblLsgFrage = nullptr;
    QLabel* lblLsgTextAntwort = nullptr;
    QLabel* lblLsgAntwort = nullptr;
    QLabel* lblLsgTextEingabe = nullptr;
    QLabel* lblLsgEingabe = nullptr;

    RunTimer tmrEingabezeit;
    RunTimer tmrSignal;
    RunTimer tmrNeueAufgabe;
    // The warning tone's length: the window's timers stand still until it has ended.
    RunTimer tmrSignalEnde;

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void showOutcome(const RunOutcome& outcome) override;

private:
    void AufgabeGenerieren();
    void speakingDone();
    void openAnswerBox();
    void txtEingabe_Change();
    void tmrEingabezeit_Timer();
    void tmrSignal_Timer();
    void SetScreenMode(int mode);
    void showList(int filter);
    void lstLsgAufgaben_Click();
    void setMenuButtonsEnabled(bool enabled);

    modKRe& m_kre;
    KreSettings m_s;
    std::unique_ptr<KreGenerator> m_generator;
    KreProblem m_problem;
    KreAnswers m_answers;
    int m_inputTicks = 0;
    int m_viewMode = 0;
    QList<QWidget*> m_testLayout;
    QList<QWidget*> m_reviewLayout;
};

} // namespace cv
