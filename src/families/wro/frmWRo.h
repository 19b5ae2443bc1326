#pragma once
// The cube rotation run window: on a dark screen the start face and the rotation
// commands, shown as words or spoken, paced by the Next button or by a timer, then six
// answer buttons around the centre, one for each face of the cube. An answer is followed
// by a pause of 2 seconds and counted when the next round starts.
#include "WroRounds.h"
#include "WroScoring.h"

#include "families/common/RunWindowBase.h"

#include <QList>

class QLabel;
class QPushButton;
class QToolButton;

namespace cv {

class modWRo;

// The wire-frame cube of an answer button, 80 x 80, the face `index` marked with an X.
QPixmap WroCubePicture(int index);

class frmWRo : public RunWindowBase {
    Q_OBJECT
public:
    static constexpr QSize AreaSize { 800, 600 };
    static constexpr int AnswerPauseMs = 2000;
    static constexpr int TextGapMs = 300;
    static constexpr int StartWordMs = 2750;
    static constexpr int WordMs = 1000;

    explicit frmWRo(modWRo& module);

    void AbfrageGenerieren();
    void AkustischeWiedergabe(const QString& name);
    void cmdWeiter_Click();
    void cmdEingabe_Click(int index);
    void tmrWartezeit_Timer();
    void tmrAkustisch_Timer();
    void Auswertung() { finishRun(); }

    const WroRounds& rounds() const { return m_rounds; }
    bool spokenCommands() const { return m_spoken; }
    bool automaticCommands() const { return m_automatic; }

    QWidget* picHintergrund = nullptr;
    QLabel* lblText = nullptr;
    QPushButton* cmdWeiter = nullptr;
    QList<QToolButton*> cmdEingabe;
    RunTimer tmrAkustisch;
    RunTimer tmrWartezeit;
    // The empty gap between two shown steps, and the pause after an answer.
    RunTimer tmrLuecke;
    RunTimer tmrAntwortpause;

protected:
    void layoutTasks() override;
    void onRunStarted() override;
    bool stageDetailsPicture() override;
    RunOutcome scoreRun() override;

private:
    int waitMs() const;
    void showAnswers(bool visible);

    modWRo& m_wro;
    WroRounds m_rounds;
    bool m_spoken = true;
    bool m_automatic = false;
    float m_waitSeconds = 2.5f;
};

} // namespace cv
