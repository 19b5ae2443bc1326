#pragma once
// The symbol addition test's result window: finished lines, tasks per line, right, wrong
// and unfinished tasks, and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modSAd;

class frmSAdAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmSAdAuswertung(modSAd& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtBearbeiteteZeilen = nullptr;
    QLabel* lblZeilen = nullptr;
    QLabel* lblTxtBearbeiteteAufgabenProZeile = nullptr;
    QLabel* lblAufgaben = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtNichtBearbeitet = nullptr;
    QLabel* lblNichtBearbeitet = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
