#pragma once
// The visual memory test's result window: duration, time per round and degree of
// difficulty; right, wrong and unanswered questions with their shares; the overall
// result. Esc does not close it.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modViM;

class frmViMAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmViMAuswertung(modViM& module);

    QLabel* lblTxtBearbeitungszeit = nullptr;
    QLabel* lblBearbeitungszeit = nullptr;
    QLabel* lblTxtZeitProDurchgang = nullptr;
    QLabel* lblDurchgang = nullptr;
    QLabel* lblBeschriftung1 = nullptr;
    QLabel* lblLevel = nullptr;
    QGroupBox* fraTxtEingaben = nullptr;
    QLabel* lblTxtRichtige = nullptr;
    QLabel* lblRichtige = nullptr;
    QLabel* lblTxtFalsche = nullptr;
    QLabel* lblFalsche = nullptr;
    QLabel* lblTxtKeine = nullptr;
    QLabel* lblKeine = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;

protected:
    void setResultLabels(const QStringList& results) override;

private:
    modViM& m_vim;
};

} // namespace cv
