#pragma once
// The word-problem test's run window. Its task view shows one generated problem at a
// time with up to five answer boxes, answered with Enter; "Cancel" (or Esc) ends the run
// and turns the window into its review view: the result line and the list of the run's
// tasks, filtered by all, right or wrong, with the selected task's solutions and inputs.
// "Restart" opens the settings again for a new run in this window, "End" closes it. A
// participant's run lasts the seconds the instructor sent. Loaded while no test runs,
// the window is the instructor's view of a participant's stored result.
#include "TaGenerator.h"
#include "TaStore.h"

#include "families/common/RunWindowBase.h"
#include "registry/TestFamily.h"

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace cv {

class modWisTextaufgaben;

class frmWisTextaufgaben : public RunWindowBase, public TestResultWindow {
    Q_OBJECT
public:
    explicit frmWisTextaufgaben(modWisTextaufgaben& module);
    ~frmWisTextaufgaben() override;

    void showOutcome(const RunOutcome& outcome) override;
    // The instructor's view of a stored result: element 0 the overall result, then the
    // result details cut at "|".
    QWidget* window() override { return this; }
    void SetResultValues(const QStringList& results) override;

    const TaSolvedTasks& store() const { return m_store; }
    // The task on screen; none before the first task or after the end of the run.
    const TaTask* task() const { return m_task ? &*m_task : nullptr; }

    QWidget* picHintergrund = nullptr;
    QLabel* lblCVTitle1 = nullptr;
    QLabel* lblCVTitle2 = nullptr;
    QPushButton* cmdBeenden = nullptr; // "Cancel"
    QPushButton* cmdSchliessen = nullptr; // "End"
    QPushButton* cmdNeu = nullptr; // "Restart"
    QLabel* lblTextFrage = nullptr;
    QLabel* lblFrage = nullptr;
    QLabel* lblTextAntwort = nullptr;
    std::array<QLabel*, 5> lblAntworttextVor {};
    std::array<QLineEdit*, 5> txtAntwort {};
    std::array<QLabel*, 5> lblAntworttextNach {};
    QWidget* picWarten = nullptr;
    QLabel* lblWartenText = nullptr;
    QLabel* lblLsgTextErgebnis = nullptr;
    QLabel* lblLsgErgebnis = nullptr;
    QLabel* lblLsgTextAufgaben = nullptr;
    std::array<QRadioButton*, 3> optLsgAufgabeAnzeigen {};
    std::array<QLabel*, 3> lblLsgAufgabeAnzeigen {};
    QListWidget* lstLsgAufgaben = nullptr;
    QLabel* lblLsgTextFrage = nullptr;
    QLabel* lblLsgFrage = nullptr;
    QLabel* lblLsgTextAntwort = nullptr;
    std::array<QLabel*, 5> lblLsgAntwort {};
    QLabel* lblLsgTextEingabe = nullptr;
    std::array<QLabel*, 5> lblLsgEingabe {};

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitle();
    void buildTaskView();
    void buildReview();
    void setEnglishTexts();

    void Initialisieren();
    void AufgabeAuswaehlen();
    void EingabefelderPositionieren();
    void AntwortAuswerten();
    // 0 the task view, 1 the review view; any other hides both.
    void AnzeigeModusSetzen(int modus);
    void optLsgAufgabeAnzeigen_Click(int index);
    void lstLsgAufgaben_Click();
    void cmdNeu_Click();
    void cmdSchliessen_Click();
    QChar decimalPoint() const;

    modWisTextaufgaben& m_ta;
    std::unique_ptr<TaGenerator> m_generator;
    std::optional<TaTask> m_task;
    TaSolvedTasks m_store;
    bool m_resultView = false;
    QWidget* m_logo = nullptr;
    QLabel* m_mark = nullptr;
    std::array<QWidget*, 2> m_bands {};
};

} // namespace cv
