#pragma once
// The character tracking run window: the frame's countdown, clock and drawn buttons, and
// the ladder of levels. Each level shows a memory set after a 2 s blank; Space or a
// click goes on to the queries, which are answered yes (Y, Z, J, left button) or no (N,
// right button). Levels 9 to 16 speak their queries, 13 to 16 on two channels; the
// tracking levels run the arrow task beside them, steered by the arrow keys or the
// joystick.
#include "BtrScoring.h"
#include "BtrTasks.h"
#include "BtrTracking.h"

#include "families/common/RunWindowBase.h"

class QLabel;

namespace cv {

class modBTr;

// The tracking display: boundary lines at 50 and 690, the centre marks at 370 and the
// arrow as a wide bar, all white on dark grey.
class BtrTrackingView : public QWidget {
public:
    explicit BtrTrackingView(QWidget* parent);
    int position = BtrScaleCentre;

protected:
    void paintEvent(QPaintEvent*) override;
};


class frmBTr : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmBTr(modBTr& module);

    void Auswertung() { finishRun(); }
    // One step of the level: memory set, next query, or booking of an answer.
    void TestAblauf();
    void StarteTrackling();
    void StoppeTrackling();
    // Redraws the tracking display at the arrow's position.
    void CursorPositionieren();
    // Shuts the run window down without a result; the test ends and the main window
    // comes back.
    void TracklingFormEntladen();

    int stufe() const { return m_stufe; }
    int stufenSchritt() const { return m_stufe >= 1 && m_stufe <= 16 ? m_schritt[size_t(m_stufe - 1)] : -1; }
    const QString& angabe() const { return m_angabe; }
    const BtrQuery& abfrage() const { return m_abfrage; }
    const BtrLevelAnswers& answers() const { return m_answers; }
    bool trackingAktiv() const { return m_trackingAktiv; }
    bool akustikAbfrageLaeuft() const { return m_akustikLaeuft; }
    BtrTracking& tracking() { return m_tracking; }

    QWidget* picHintergrund = nullptr;
    QLabel* lblStufe = nullptr;
    QLabel* lblBuchstaben = nullptr;
    QLabel* lblGegeben = nullptr;
    QLabel* lblBemerkung = nullptr;
    BtrTrackingView* picTrackling = nullptr;
    RunTimer tmrStart;
    RunTimer tmrAngabe; // the memory set's 2 s blank
    RunTimer tmrAkustik;
    RunTimer tmrTrackling;
    RunTimer tmrGetJoystickData;
    RunTimer tmrTastendruck;
    RunTimer tmrBewegung; // the 40 ms steps of a key move

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    void onClockTick() override;
    RunOutcome scoreRun() override;
    bool stageDetailsPicture() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showMemorySet();
    void nextQuery();
    void answer(int antwort);
    void akustikTick();
    bool takesInput() const;

    modBTr& m_btr;
    int m_stufe = 0;
    int m_ersteStufe = 1;
    int m_letzteStufe = 16;
    int m_stufenDauer = 120;
    bool m_vokaleErlaubt = false;
    std::array<int, 16> m_schritt {};
    BtrLevelAnswers m_answers {};
    QString m_angabe;
    BtrQuery m_abfrage;
    bool m_trackingAktiv = false;
    bool m_akustikLaeuft = false;
    QString m_akustikBuchstaben;
    BtrStereo m_stereo;
    bool m_akustikStereo = false;
    int m_akustikIndex = 0;
    bool m_tastendruck = false;
    int m_bewegungSchritte = 0; // 3-pixel steps still to go, signed by direction
    BtrTracking m_tracking;
};

} // namespace cv
