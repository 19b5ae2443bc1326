#pragma once
// The visual memory run window: four item boxes, each with its number cell, on a white
// panel. Every round (the round timer's period) shows new items; from the third round on
// the right-hand boxes ask the numbers of two earlier items, which the candidate types
// on the keyboard (digits, Return to confirm, Backspace, Delete or the keypad's decimal
// point to clear).
#include "VimRounds.h"

#include "families/common/RunWindowBase.h"

#include <QImage>

#include <array>
#include <memory>

class QLabel;

namespace cv {

class modViM;

class frmViM : public RunWindowBase {
    Q_OBJECT
public:
    explicit frmViM(modViM& module);
    ~frmViM() override;

    // The evaluation: ends the run (once), scores the answers, hands the outcome on.
    void Auswertung() { finishRun(); }
    // Puts an item picture into box `index` (0 to 3).
    void Bild(int index, const VimPicture& picture);
    // One round: new items and, from the third round on, two questions.
    void TestAblauf();
    void tmrWeiter_Timer();
    void tmrTasten_Timer();
    // One typed key for the question box whose answer is expected.
    void Taste(QChar zeichen);

    const VimRun* run() const { return m_run.get(); }
    const QImage& picture(int index) const { return m_pictures[std::size_t(index)]; }

    QWidget* picHintergrund = nullptr;
    std::array<QWidget*, 4> picBild {};
    std::array<QLabel*, 4> lblZahl {};
    RunTimer tmrWeiter;
    RunTimer tmrTasten;

protected:
    void layoutTasks() override;
    bool stageDetailsPicture() override;
    void onRunStarted() override;
    RunOutcome scoreRun() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showRound();
    void showNumbers();

    modViM& m_vim;
    std::unique_ptr<VimRun> m_run;
    std::array<QImage, 4> m_pictures;
};

} // namespace cv
