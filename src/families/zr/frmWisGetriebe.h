#pragma once
// The gear-train test's run window: the drawn gear train on the left, the answer panel of
// the task's type on the right, "Exit" and "Re-start" in the title band, and the result
// panel that ends a run. Tasks follow one another without a time limit; a participant's
// run lasts the seconds the instructor sent.
#include "ZrGears.h"

#include "families/common/RunWindowBase.h"

#include <QImage>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace cv {

class modWisGetriebe;

// The drawing area: shows the picture the task was drawn into.
class GearPicture : public QWidget {
public:
    explicit GearPicture(QWidget* parent);
    QImage& image() { return m_image; }
    void clear();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_image;
};

class frmWisGetriebe : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmWisGetriebe(modWisGetriebe& module);
    ~frmWisGetriebe() override;

    void showOutcome(const RunOutcome& outcome) override;

    // The current task; none before the first one or when none could be made.
    const zr::GearTask* task() const { return m_task ? &*m_task : nullptr; }
    // Whether a task is being made (the wait hint shows while it takes longer than a
    // slice).
    bool generating() const { return m_generating; }
    int richtigAnzahl() const { return m_richtig; }
    int falschAnzahl() const { return m_falsch; }
    // The enabled task types of the run, ascending.
    const std::vector<int16>& aufgabenTypen() const { return m_typen; }

    QWidget* picHintergrund = nullptr;
    QLabel* lblCVTitle1 = nullptr;
    QLabel* lblCVTitle2 = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QPushButton* cmdNeuStarten = nullptr;
    GearPicture* picScreen = nullptr;
    QWidget* picAufgabenstellung = nullptr;
    QLabel* lblTextAufgabe = nullptr;
    QPushButton* cmdAufgabeGenerieren = nullptr;
    std::array<QWidget*, 6> picAufgabe {};
    std::array<QLabel*, 6> lblAufgabe {};
    std::array<QLabel*, 6> lblLoesung {};
    QPushButton* cmdAufgabe1Links = nullptr;
    QPushButton* cmdAufgabe1Rechts = nullptr;
    std::vector<QCheckBox*> chkRad;
    QPushButton* cmdAufgabe2OK = nullptr;
    QPushButton* cmdAufgabe3Schneller = nullptr;
    QPushButton* cmdAufgabe3Langsamer = nullptr;
    QPushButton* cmdAufgabe3Gleich = nullptr;
    QLabel* lblAufgabe3Geschwindigkeiten = nullptr;
    QListWidget* lstAufgabe3Geschwindigkeiten = nullptr;
    std::array<QPushButton*, 16> cmdAufgabe4 {};
    std::vector<QPushButton*> cmdAufgabe5;
    QWidget* picWarten = nullptr;
    QLabel* lblWartenText = nullptr;
    QWidget* picAuswertung = nullptr;
    QLabel* lblRichtigAnz = nullptr;
    QLabel* lblFalschAnz = nullptr;
    QLabel* lblRichtigProz = nullptr;
    QLabel* lblFalschProz = nullptr;
    QPushButton* cmdAuswertungOK = nullptr;

protected:
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTitle();
    void buildTaskPanel();
    void buildResultPanel();
    QPushButton* answerButton(QWidget* parent, const QRect& place, const QString& caption);

    void TestStarten();
    void GeneriereAufgabe();
    void continueGeneration(int generation);
    void taskReady();
    void Hinweis(bool anzeigen);
    void resetAnswerPanels();
    void setUpWheelBoxes();
    void setUpWheelButtons();
    void drawTask();
    void EingabeAuswerten(const QString& wert);
    void exitClicked();
    void restartClicked();
    void nextClicked();
    void resultOkClicked();

    modWisGetriebe& m_zr;
    std::unique_ptr<zr::GearGenerator> m_generator;
    std::optional<zr::GearTask> m_task;
    std::vector<int16> m_typen;
    int m_richtig = 0;
    int m_falsch = 0;
    bool m_beendenGedrueckt = false;
    bool m_generating = false;
    int m_generation = 0; // counts the tasks begun; a slice of an older one does nothing
};

} // namespace cv
