#pragma once
// The triangle test's run window: the light grey playing field with the attention
// banner, the two rule captions, the triangle and its three answer buttons, the frame's
// countdown, clock and drawn buttons, and the evaluation TestAuswertung. The rule blocks
// and the judging are DetRun's; this window owns the timers, shows what the run says and
// times each answer with the module's monotonic clock.
#include "DetTriangles.h"

#include "families/common/RunWindowBase.h"

#include <QPixmap>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace cv {

class modDET;
class MonotonicClock;

class frmDET : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr QSize PlayingField { 705, 505 };

    explicit frmDET(modDET& module);

    // The evaluation: ends the run (once), scores it and hands the outcome on.
    void TestAuswertung() { finishRun(); }
    // A rule block begins with the attention banner.
    void Achtung();

    void tmrAchtung_Timer();
    void tmrAnzeigedauer_Timer();
    void tmrMaxAnzeigezeit_Timer();
    void tmrNeueRegeln_Timer();
    void cmdOben_Click();
    void cmdRechts_Click();
    void cmdUnten_Click();

    const DetRun& run() const { return m_run; }

    QWidget* picHintergrund = nullptr;
    std::array<QLabel*, 2> lblAufgabe {};
    QLabel* lblAchtung = nullptr;
    QLabel* imgDreieck = nullptr; // imgDreieck(0), the display image
    QPushButton* cmdOben = nullptr;
    QPushButton* cmdRechts = nullptr;
    QPushButton* cmdUnten = nullptr;
    RunTimer tmrAchtung;
    RunTimer tmrAnzeigedauer;
    RunTimer tmrMaxAnzeigezeit;
    RunTimer tmrNeueRegeln;

protected:
    void layoutTasks() override;
    // Rules drawn, one answer given, the next triangle with its answer buttons.
    bool stageDetailsPicture() override;
    void onRunStarted() override { Achtung(); }
    RunOutcome scoreRun() override;

private:
    void Aufgabenstellung();
    void EingabeVerarbeiten(DetInput input);
    void DreieckGenerieren();
    bool takesInput() const;
    // The answer time of the triangle on show: from the moment it was painted to now.
    qint64 shownForMs() const;
    void trianglePainted();

    modDET& m_det;
    DetRun m_run;
    std::shared_ptr<MonotonicClock> m_clock;
    qint64 m_shownAt = 0;
    bool m_awaitingPaint = false; // shown, not painted yet: m_shownAt is the show
};

} // namespace cv
