#pragma once
// The relative dot position run window: in the middle of a white screen an 800 x 600
// task area with an aircraft seen from above and one dot on a circle around it, and the
// input panel of the chosen mode (sorted buttons, clock buttons, a typed field or the
// keyboard). Every answer brings the next task at once. Its captions stay German.
#include "RptScoring.h"
#include "RptSettings.h"
#include "RptTasks.h"

#include "families/common/RunWindowBase.h"

#include <QList>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv {

class modRPT;

// The aircraft, black on white, 160 x 160, its nose `heading` degrees clockwise from
// straight up (a multiple of 5); drawn once per heading.
QPixmap RptAircraftPicture(int heading);

class frmRPT : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr QSize AreaSize { 800, 600 };
    static constexpr QSize AircraftSize { 160, 160 };
    static constexpr int DotSide = 25;

    explicit frmRPT(modRPT& module);

    void AufgabeGenerieren();
    void Eingabe(int zahl);
    void cmdEingabeFeld_Click();
    void tmrTastatur_Timer();
    void Auswertung() { finishRun(); }

    const RptTask& task() const { return m_task; }
    const RptCounters& counters() const { return m_counters; }
    int positionCount() const { return m_positions; }
    int inputMode() const { return m_mode; }

    QWidget* picHintergrund = nullptr;
    QLabel* picFlugzeug = nullptr;
    QWidget* shpPunkt = nullptr;
    QFrame* picEingabefeld12 = nullptr;
    QFrame* picEingabefeldUhr = nullptr;
    QFrame* picEingabefeldFeld = nullptr;
    QFrame* picEingabefeldTastatur = nullptr;
    QList<QPushButton*> cmdEingabe12; // answers 1 to 12
    QList<QPushButton*> cmdEingabeUhr;
    QLineEdit* txtEingabefeldFeld = nullptr;
    QPushButton* cmdEingabeFeld = nullptr;
    QLabel* lblEingabeTastatur = nullptr;
    RunTimer tmrTastatur;

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    bool stageDetailsPicture() override;
    RunOutcome scoreRun() override;

private:
    void AufgabeAnzeigen();

    modRPT& m_rpt;
    RptTask m_task;
    RptCounters m_counters;
    RptKeyboard m_keyboard;
    int m_positions = 12;
    int m_mode = SortedButtons;
    bool m_taskShown = false;
};

} // namespace cv
